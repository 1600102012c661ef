// SPDX-License-Identifier: MIT
#pragma once

#include <string>

class IPluginHost;
namespace qelvan {
class XmlNode;
}

// The settings of "config.ini". Reading and writing never fail visibly: what cannot be
// read keeps its default.
struct FileTransferSettingsData final {
    bool sendAutoClose = false;
    bool receiveAutoClose = false;
    bool keepLastSavePath = true;
    bool explorerIntegration = false;
    std::string defaultSaveFolder; // UTF-8, library form
    bool scanOnComplete = true;
    bool scanExternalTool = false;
    std::string usedAvFilePath;
    std::string usedAvNameCmdName;

    // Reads the keys from a "config" document; the managed-installation rules apply.
    void readFrom(qelvan::XmlNode &document, bool managed);
    // The "config" document in its written order.
    void writeTo(qelvan::XmlNode &document) const;

    // "config.ini" in the host's data folder, library form.
    static std::string configPath(IPluginHost *host);
    // A boolean text: "1", "true" or "yes" in any case.
    static bool isTrue(const std::string &text);
};
