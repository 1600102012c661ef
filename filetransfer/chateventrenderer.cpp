// SPDX-License-Identifier: MIT
#include "chateventrenderer.h"

#include "controlmessages.h"
#include "pathconvert.h"
#include "savedpaths.h"
#include "transferengine/ftutility.h"
#include "userobj.h"

#include "bytetext.h"
#include "pluginapi/ipluginhost.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace {

std::vector<std::string> splitFields(const std::string &text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        fields.push_back(trimmedBytes(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return fields;
}

int64_t kindOf(const std::string &field)
{
    return ControlMessages::toSigned(field);
}

} // namespace

QString ChatEventRenderer::encodeBrackets(const QString &text)
{
    QString encoded = text;
    encoded.replace(QLatin1Char('['), QChar(0x02));
    encoded.replace(QLatin1Char(']'), QChar(0x03));
    return encoded;
}

bool ChatEventRenderer::isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':'));
}

std::optional<std::string> ChatEventRenderer::render(const Input &input) const
{
    const std::string &stored = input.storedText;
    if (stored.empty() || stored[0] != ':')
        return stored;

    UserObj user;
    if (host) {
        const std::string id = std::to_string(input.partnerId);
        if (!host->findUser(&user, id.c_str()))
            user.clear();
    }
    // The partner chooses their own name: it must not bring markup either.
    const QString name = encodeBrackets(QString::fromUtf16(user.displayName()));

    const std::vector<std::string> fields = splitFields(stored.substr(1));
    int64_t kind = 0;
    int64_t count = 0;
    uint64_t size = 0;
    QString names;
    QString links;
    switch (fields.size()) {
    case 1:
        return std::nullopt;
    case 2:
        kind = kindOf(fields[0]);
        break;
    case 6: {
        kind = kindOf(fields[0]);
        count = ControlMessages::toSigned(fields[2]);
        size = ControlMessages::toUnsigned(fields[3]);
        const std::string &key = fields[4];
        const QString rawNames = QString::fromStdString(fields[5]);
        names = encodeBrackets(rawNames);
        names.replace(QLatin1Char(':'), QLatin1String("[br]"));
        std::string folder;
        if (!key.empty() && savedPaths)
            folder = savedPaths->lookupPath(key);
        if (!folder.empty()) {
            QString folderPath = pathconvert::toQtPath(folder);
            // Links open files on this side; only a bare file name may be joined to our folder.
            if (count == 1 && isPlainFileName(rawNames)) {
                QString filePath = folderPath;
                if (!filePath.endsWith(QLatin1Char('/')))
                    filePath += QLatin1Char('/');
                filePath += rawNames;
                links += QStringLiteral("[furl=%1]%2[/furl][br]")
                             .arg(encodeBrackets(filePath), QCoreApplication::translate("QObject", "Open the file"));
            }
            links += QStringLiteral("[furl=%1]%2[/furl]")
                         .arg(encodeBrackets(folderPath), QCoreApplication::translate("QObject", "Open the directory"));
        }
        break;
    }
    default:
        break;
    }

    const QString sizeText = FTUtility::formatSize(size);
    if (input.fromPartner) {
        switch (kind) {
        case 1: kind = 2; break;
        case 3: kind = 4; break;
        case 5: kind = 6; break;
        case 6: kind = 5; break;
        case 7: kind = 8; break;
        case 8: kind = 7; break;
        default: break;
        }
    } else {
        if (kind == 2)
            kind = 1;
        else if (kind == 4)
            kind = 3;
    }

    const QString countText = QString::number(count);
    QString text;
    switch (kind) {
    case 1:
        text = QCoreApplication::translate("QObject", "%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5").arg(name, countText, sizeText, names, links);
        break;
    case 2:
        text = QCoreApplication::translate("QObject", "%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5").arg(name, countText, sizeText, names, links);
        break;
    case 3:
        text = QCoreApplication::translate("QObject", "%1 has received your file (%2):[br]%3[br]%4").arg(name, names, sizeText, links);
        break;
    case 4:
        text = QCoreApplication::translate("QObject", "%1 has sent you a file (%2):[br]%3[br]%4").arg(name, names, sizeText, links);
        break;
    case 5:
        text = QCoreApplication::translate("QObject", "%1 rejected the file transfer").arg(name);
        break;
    case 6:
        text = QCoreApplication::translate("QObject", "You rejected the file transfer");
        break;
    case 7:
        text = QCoreApplication::translate("QObject", "%1 canceled the transfer").arg(name);
        break;
    case 8:
        text = QCoreApplication::translate("QObject", "You canceled the transfer");
        break;
    default:
        break;
    }
    return text.toStdString();
}
