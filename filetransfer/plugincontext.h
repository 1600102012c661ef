// SPDX-License-Identifier: MIT
#pragma once

#include "antivir/antivirusinfo.h"
#include "filetransfersettingsdata.h"
#include "pluginhooks.h"
#include "resumerecords.h"
#include "savedpaths.h"
#include "sessions/sessionregistry.h"
#include "transferengine/fileinfo.h"
#include "userobj.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

class IPluginHost;
class PluginImpl;

// The plugin's state while a host is connected. One instance, made by PluginImpl::setHost
// and reached everywhere through instance(). Lives on the user-interface thread.
class PluginContext final
{
public:
    PluginContext(PluginImpl *plugin, IPluginHost *host);
    ~PluginContext();
    PluginContext(const PluginContext &) = delete;
    PluginContext &operator=(const PluginContext &) = delete;

    // The one context, or null before setHost and after shutdown.
    static PluginContext *instance();

    void setHost(IPluginHost *newHost);
    void onLogin();
    void onLogout();
    // Removes the translator, loads the catalogue of locale and installs it again. A right-to-left
    // catalogue turns the application's layout around; any other restores the direction it had.
    void setLanguage(const QString &locale);
    void showSettings();

    // Sends paths ("/" form) to the recipients' ids, asking for whichever is missing.
    void send(const QStringList &recipients, const QStringList &paths);

    // Reads "config.ini" with the managed-installation rules, then updates the desktop entry.
    void loadSettings();
    // Writes "config.ini", then updates the desktop entry.
    void saveSettings();
    // Whether received files are to be scanned.
    bool isScanConfigured() const;
    // The "send to" entries of a desktop session follow explorerIntegration.
    void updateSendToShortcut();

    // The product name for titles, empty without a host.
    QString applicationName() const;

    // Hooks are declared first so that they outlive everything that may call them.
    PluginHooks hooks;
    IPluginHost *host = nullptr;
    PluginImpl *plugin = nullptr;
    UserObj currentUser;
    FileTransferSettingsData settings;
    AntivirusInfo antivirusInfo;
    // Before the sessions: their connection threads write it until they end.
    ResumeRecords resumeRecords;
    SessionRegistry sessions{*this};
    SavedPaths savedPaths;
    bool loggedIn = false;
    QString lastSavePath;
    QPointer<QWidget> settingsDialog;
    QStringList pendingUsers;
    QStringList pendingPaths;
    QHash<QString, QStringList> pendingChoices;
    QTranslator translator;
    // The application's direction before a right-to-left catalogue changed it.
    std::optional<Qt::LayoutDirection> hostLayoutDirection;

private:
    // The paths that exist; the others are named to the user in a box.
    static QStringList withoutMissing(const QStringList &paths);
    // Lets the user pick whom to send the pending paths to; the choice comes back by token.
    void askForRecipients();
    // Starts a transfer to each pending user the host knows and sees online.
    void startSending(const QString &baseFolder, const std::vector<FileInfo> &entries, uint64_t totalSize);
    void applyLayoutDirection(bool rightToLeft, Qt::LayoutDirection current);
};
