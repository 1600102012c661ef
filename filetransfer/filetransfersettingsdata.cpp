// SPDX-License-Identifier: MIT
#include "filetransfersettingsdata.h"

#include "pathconvert.h"

#include "lib_qelvan/xmlnode.h"
#include "pluginapi/ipluginhost.h"

#include <QString>

bool FileTransferSettingsData::isTrue(const std::string &text)
{
    const QString value = QString::fromStdString(text);
    // The text is decoded from UTF-8 and compared without case. Anything else, such as "0",
    // "false", "no" or "on", reads as false.
    return value.compare(QLatin1String("1"), Qt::CaseInsensitive) == 0
        || value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || value.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
}

void FileTransferSettingsData::readFrom(qelvan::XmlNode &document, bool managed)
{
    // Only non-empty text overwrites a field, so a missing or empty key keeps the field's default.
    // For example, keepLastSavePath stays true.
    const auto readBool = [&document](const char *key, bool &field) {
        const std::string &text = document.child(key)->value();
        if (!text.empty())
            field = isTrue(text);
    };
    readBool("send_auto_close", sendAutoClose);
    readBool("receive_auto_close", receiveAutoClose);
    readBool("keep_last_save_path", keepLastSavePath);
    // String keys are taken as they are, even when empty, so a missing key clears the folder.
    defaultSaveFolder = document.child("default_save_folder")->value();
    // This applies after the file's value has been read, so on a managed installation config.ini
    // cannot turn keepLastSavePath back on.
    if (managed)
        keepLastSavePath = false;
    readBool("scan_on_complete", scanOnComplete);
    readBool("scan_external_tool", scanExternalTool);
    usedAvFilePath = document.child("used_av_file_path")->value();
    usedAvNameCmdName = document.child("used_av_name_cmd_name")->value();
    readBool("explorer_integration", explorerIntegration);
}

void FileTransferSettingsData::writeTo(qelvan::XmlNode &document) const
{
    document.setName("config");
    // Clearing first lets the same document be rewritten without duplicated keys. The key order
    // here differs from the field order of the struct.
    document.clearChildren();
    document.addChild("send_auto_close")->setValue(sendAutoClose);
    document.addChild("receive_auto_close")->setValue(receiveAutoClose);
    document.addChild("default_save_folder")->setValue(defaultSaveFolder);
    document.addChild("keep_last_save_path")->setValue(keepLastSavePath);
    document.addChild("scan_on_complete")->setValue(scanOnComplete);
    document.addChild("scan_external_tool")->setValue(scanExternalTool);
    document.addChild("used_av_file_path")->setValue(usedAvFilePath);
    document.addChild("used_av_name_cmd_name")->setValue(usedAvNameCmdName);
    document.addChild("explorer_integration")->setValue(explorerIntegration);
}

std::string FileTransferSettingsData::configPath(IPluginHost *host)
{
    // A null host or a null folder gives an empty folder, so the result is "\config.ini".
    const char *folder = host ? host->pluginDataFolder() : nullptr;
    return pathconvert::toLibraryPath(QString::fromUtf8(folder ? folder : "")) + "\\config.ini";
}
