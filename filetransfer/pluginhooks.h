// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class IUser;
class QWidget;

// Where the plugin hands work to its windows, the folder walk, antivirus discovery and the
// sessions. Each has a default that does nothing visible; tests and later parts replace them.
struct PluginHooks final {
    // The modal send-files chooser for these recipients; returns the picked paths ("/" form).
    std::function<QStringList(const QStringList &recipients)> chooseFiles = [](const QStringList &) {
        return QStringList();
    };
    // Walks the folders among paths with progress, then sends to the recipients.
    std::function<void(const QString &baseFolder, const QStringList &recipients, const QStringList &paths)>
        indexFolders = [](const QString &, const QStringList &, const QStringList &) {};
    // Cancels and deletes every folder walk still open (at shutdown).
    std::function<void()> cancelIndexing = [] {};
    // Makes the settings window; null when there is none.
    std::function<QWidget *()> createSettingsDialog = [] { return static_cast<QWidget *>(nullptr); };
    // The discovered antivirus product's name; empty when none was found.
    std::function<QString()> antivirusProductName = [] { return QString(); };
    // Whether that product has signatures to scan with; without them nothing is scanned.
    std::function<bool()> antivirusHasSignatures = [] { return true; };
    // Starts a sending session with partner; the default asks the session registry.
    std::function<void(const IUser &partner, const QString &targetFolder, const std::vector<FileInfo> &entries,
                       int32_t totalFilesCount, uint64_t totalSize)>
        startSending;
};
