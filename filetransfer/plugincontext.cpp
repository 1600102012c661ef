// SPDX-License-Identifier: MIT
#include "plugincontext.h"

#include "messageboxes.h"
#include "pathconvert.h"
#include "sendtointegration.h"
#include "transferengine/fileinfo.h"
#include "ui/filedirdialog.h"
#include "ui/filetransfersettings.h"
#include "ui/processingfilesdialog.h"

#include "lib_qelvan/filesystem.h"
#include "lib_qelvan/xmlnode.h"
#include "pluginapi/ipluginhost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>

namespace {

// Set by the constructor and cleared by the destructor, so instance() is null outside one
// context's lifetime.
PluginContext *globalContext = nullptr;

bool isManaged(IPluginHost *host)
{
    return host && host->isManaged();
}

// A null folder from the host becomes an empty string, which the callers treat as "no folder".
QString hostFolder(const char *folder)
{
    return QString::fromUtf8(folder ? folder : "");
}

// With no host or no data folder this is empty, and ResumeRecords then neither reads nor writes a
// file.
QString resumeRecordsFile(IPluginHost *host)
{
    const QString folder = hostFolder(host ? host->pluginDataFolder() : nullptr);
    if (folder.isEmpty())
        return QString();
    // The folder is converted to library form and back to Qt form before the file name is added.
    return pathconvert::toQtPath(pathconvert::toLibraryPath(folder)) + QStringLiteral("/partials.dat");
}

// Any one folder among the paths sends the whole request through the folder walk instead of
// describeFiles.
bool containsFolder(const QStringList &paths)
{
    return std::any_of(paths.cbegin(), paths.cend(), [](const QString &path) { return QFileInfo(path).isDir(); });
}

// The entries of plain files as the engine lists them, and their summed size.
std::vector<FileInfo> describeFiles(const QStringList &paths, uint64_t &totalSize)
{
    std::vector<FileInfo> entries;
    entries.reserve(static_cast<size_t>(paths.size()));
    for (const QString &path : paths) {
        const QFileInfo info(path);
        const int64_t size = info.size();
        // Every entry gets the absolute path, the bare file name, the size and the modification
        // time in seconds; the last argument is always false here.
        entries.emplace_back(pathconvert::toLibraryPath(info.absoluteFilePath()),
                             pathconvert::toLibraryPath(info.fileName()), size,
                             info.lastModified().toSecsSinceEpoch(), false);
        // A size of 3 and one of 5 add 8 to whatever totalSize held on entry.
        totalSize += static_cast<uint64_t>(size);
    }
    return entries;
}

} // namespace

// The constructor replaces each default hook with the real window, dialog or registry, and then
// registers itself as the single instance.
PluginContext::PluginContext(PluginImpl *plugin, IPluginHost *host) : host(host), plugin(plugin), savedPaths(host)
{
    // The hook's partner is passed to the registry by address; the registry gets the same entries
    // and totals for every partner.
    hooks.startSending = [this](const IUser &partner, const QString &targetFolder,
                                const std::vector<FileInfo> &entries, int32_t totalFilesCount, uint64_t totalSize) {
        sessions.startSending(&partner, targetFolder, entries, totalFilesCount, totalSize);
    };
    // Over the window the send was started from, as its child.
    hooks.chooseFiles = [](const QStringList &recipients) {
        return FileDirDialog::chooseFiles(recipients, QApplication::activeWindow());
    };
    hooks.indexFolders = [](const QString &baseFolder, const QStringList &recipients, const QStringList &paths) {
        // No parent and no ownership are taken here; cancelIndexing reaches any walk still open
        // through ProcessingFilesDialog::cancelAll.
        auto *dialog = new ProcessingFilesDialog(baseFolder, recipients);
        dialog->indexPaths(paths);
    };
    hooks.cancelIndexing = [] { ProcessingFilesDialog::cancelAll(); };
    // A new window is made each time this is called; showSettings calls it only while the previous
    // window no longer exists.
    hooks.createSettingsDialog = [] { return static_cast<QWidget *>(new FileTransferSettings()); };
    hooks.antivirusProductName = [this] { return antivirusInfo.displayName(); };
    hooks.antivirusHasSignatures = [this] { return antivirusInfo.hasSignatures(); };
    globalContext = this;
    // The file depends on the host's data folder, so it is re-pointed here, on setHost and on
    // login.
    resumeRecords.setFile(resumeRecordsFile(host));
    // Known before the antivirus settings are ever opened, so received files can be scanned.
    antivirusInfo.requestQuery();
}

PluginContext::~PluginContext()
{
    loggedIn = false;
    // Sessions are ended before any member is torn down, because their threads still reach
    // resumeRecords and the other members.
    sessions.destroyAll();
    if (hooks.cancelIndexing)
        hooks.cancelIndexing();
    // Deleting through the QPointer does nothing once the window has already gone.
    delete settingsDialog.data();
    host = nullptr;
    plugin = nullptr;
    savedPaths.setHost(nullptr);
    // The host keeps running after shut-down, in its own direction.
    const Qt::LayoutDirection current = QGuiApplication::layoutDirection();
    QCoreApplication::removeTranslator(&translator);
    applyLayoutDirection(false, current);
    // Cleared last, so that calls made during tear-down still find the context.
    globalContext = nullptr;
}

PluginContext *PluginContext::instance()
{
    return globalContext;
}

// setFile also drops the cached resume entries, so the next access reads the new host's file.
void PluginContext::setHost(IPluginHost *newHost)
{
    host = newHost;
    savedPaths.setHost(newHost);
    resumeRecords.setFile(resumeRecordsFile(newHost));
}

void PluginContext::onLogin()
{
    // The host fills currentUser, which canSendTo compares against to keep users from sending to
    // themselves.
    if (host)
        host->currentUser(&currentUser);
    loggedIn = true;
    loadSettings();
    // Paths saved before do not carry over to the new login.
    savedPaths.clearPaths();
    resumeRecords.setFile(resumeRecordsFile(host));
}

void PluginContext::onLogout()
{
    // The window is deleted and the pointer nulled, so the next showSettings builds a new window
    // for the next login.
    delete settingsDialog.data();
    settingsDialog = nullptr;
    loggedIn = false;
    lastSavePath.clear();
    // Recipient choices still open are dropped, so a picker that answers after logout finds no
    // stored paths.
    pendingChoices.clear();
    savedPaths.clearPaths();
}

void PluginContext::setLanguage(const QString &locale)
{
    // Taken first: Qt works the direction out again whenever a translator comes or goes.
    const Qt::LayoutDirection current = QGuiApplication::layoutDirection();
    QCoreApplication::removeTranslator(&translator);
    // A failed load leaves the translator empty: the untranslated texts show.
    const bool loaded = translator.load(QStringLiteral(":/filetransfer/translations/filetransfer_") + locale);
    QCoreApplication::installTranslator(&translator);
    applyLayoutDirection(loaded && QLocale(locale).textDirection() == Qt::RightToLeft, current);
}

// If the host is left-to-right and setLanguage("ar") loads a right-to-left catalogue, LeftToRight
// is saved and RightToLeft set; a later "he" keeps the saved value; a later "fr" restores
// LeftToRight and clears it.
void PluginContext::applyLayoutDirection(bool rightToLeft, Qt::LayoutDirection current)
{
    if (rightToLeft) {
        // Only the first switch remembers, so that the host's direction is what comes back.
        if (!hostLayoutDirection)
            hostLayoutDirection = current;
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    } else {
        // Without a saved direction, the one taken before the translator change is put back.
        QGuiApplication::setLayoutDirection(hostLayoutDirection.value_or(current));
        hostLayoutDirection.reset();
    }
}

void PluginContext::showSettings()
{
    // The QPointer nulls itself when the window is deleted, so a closed and deleted window is
    // built again here.
    if (!settingsDialog && hooks.createSettingsDialog)
        settingsDialog = hooks.createSettingsDialog();
    // The default hook returns null, and then nothing is shown.
    if (!settingsDialog)
        return;
    settingsDialog->show();
    settingsDialog->raise();
    settingsDialog->activateWindow();
}

QString PluginContext::applicationName() const
{
    // The host's UTF-16 name is copied into a QString here.
    const char16_t *name = host ? host->applicationName() : nullptr;
    return name ? QString::fromUtf16(name) : QString();
}

// A path that is gone would go out in the request and fail only at the partner: it is named
// to the user and left out before anything is sent.
QStringList PluginContext::withoutMissing(const QStringList &paths)
{
    QStringList present;
    QStringList missing;
    for (const QString &path : paths)
        (QFileInfo::exists(path) ? present : missing).append(path);
    if (!missing.isEmpty()) {
        MessageBoxes::warning(QCoreApplication::translate("ProcessingFilesDialog", "File transfer"),
                              QCoreApplication::translate("QObject", "These files or folders do not exist and are not sent:")
                                  + QLatin1Char('\n') + missing.join(QLatin1Char('\n')));
    }
    return present;
}

// Four cases: paths given but all missing, stop (the box has already been shown); recipients but
// no paths, ask for files; no recipients, ask for users and keep the paths by token; both present,
// send.
void PluginContext::send(const QStringList &recipients, const QStringList &paths)
{
    pendingUsers = recipients;
    pendingPaths = withoutMissing(paths);
    // Only a request that named paths stops here; an empty request goes on to the choosers.
    if (!paths.isEmpty() && pendingPaths.isEmpty())
        return;

    if (!pendingUsers.isEmpty() && pendingPaths.isEmpty()) {
        // The chosen paths are not checked again with withoutMissing.
        pendingPaths = hooks.chooseFiles ? hooks.chooseFiles(pendingUsers) : QStringList();
        if (pendingPaths.isEmpty())
            return;
    }

    // The recipient picker answers through PluginImpl::onUsersChosen, which calls send again with
    // the kept paths.
    if (pendingUsers.isEmpty()) {
        askForRecipients();
        return;
    }

    // The base folder is the canonical form of the first path's parent folder, for example
    // "/home/a/docs" for "/home/a/docs/x.txt"; canonicalFilePath gives an empty string if that
    // folder does not exist.
    const QString baseFolder = QFileInfo(QFileInfo(pendingPaths.first()).absolutePath()).canonicalFilePath();
    // The folder walk sends by itself when it ends, so nothing else is sent from here.
    if (containsFolder(pendingPaths)) {
        if (hooks.indexFolders)
            hooks.indexFolders(baseFolder, pendingUsers, pendingPaths);
        return;
    }
    uint64_t totalSize = 0;
    const std::vector<FileInfo> entries = describeFiles(pendingPaths, totalSize);
    startSending(baseFolder, entries, totalSize);
}

void PluginContext::askForRecipients()
{
    // The token is a new session id, so the answer from the picker matches exactly one
    // pendingChoices entry.
    const std::string token = sessions.newSessionId();
    pendingChoices.insert(QString::fromStdString(token), pendingPaths);
    if (host)
        host->chooseUsers(token.c_str(), nullptr, 0, 3, true, 0);
}

void PluginContext::startSending(const QString &baseFolder, const std::vector<FileInfo> &entries, uint64_t totalSize)
{
    // Recipients the host does not know, or sees as offline, are skipped without a message.
    for (const QString &recipient : qAsConst(pendingUsers)) {
        UserObj user;
        const std::string id = recipient.toStdString();
        if (!host || !host->findUser(&user, id.c_str()) || user.isOffline())
            continue;
        if (hooks.startSending)
            hooks.startSending(user, baseFolder, entries, static_cast<int32_t>(entries.size()), totalSize);
    }
}

void PluginContext::loadSettings()
{
    const bool managed = isManaged(host);
    // On an unmanaged installation explorer integration is switched on before the file is read, so
    // it stays on unless readFrom sets it otherwise.
    if (!managed)
        settings.explorerIntegration = true;

    qelvan::XmlNode document;
    document.load(FileTransferSettingsData::configPath(host));
    settings.readFrom(document, managed);

    // The desktop entry follows the setting as it was just read, before the default folder is
    // filled in.
    updateSendToShortcut();

    // A managed installation always uses the host's documents folder, whatever the file holds.
    if (settings.defaultSaveFolder.empty() || managed) {
        // The path is in library form, hence the backslash separator before "Received Files".
        settings.defaultSaveFolder = pathconvert::toLibraryPath(hostFolder(host ? host->documentsFolder() : nullptr))
            + "\\Received Files";
    }
    // The folder is created at load time, so received files have somewhere to go.
    const QString folder = QDir(pathconvert::toQtPath(settings.defaultSaveFolder)).absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
}

void PluginContext::saveSettings()
{
    qelvan::XmlNode document;
    settings.writeTo(document);
    // The host's plugin data folder is created if it is missing before the document is saved.
    const QString folder = QDir(pathconvert::toQtPath(pathconvert::toLibraryPath(
                                    hostFolder(host ? host->pluginDataFolder() : nullptr))))
                               .absolutePath();
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    document.save(FileTransferSettingsData::configPath(host), false);
    // The desktop entry is updated after the save, so it follows the explorerIntegration value
    // that was just written.
    updateSendToShortcut();
}

bool PluginContext::isScanConfigured() const
{
    // When scanning is off, nothing else matters.
    if (!settings.scanOnComplete)
        return false;
    // The built-in scan needs a named product with signatures; each hook is tested first because a
    // std::function can be empty.
    if (!settings.scanExternalTool)
        return hooks.antivirusProductName && !hooks.antivirusProductName().isEmpty() && hooks.antivirusHasSignatures
               && hooks.antivirusHasSignatures();
    // An external tool needs both its file path and its command name set.
    return !settings.usedAvFilePath.empty() && !settings.usedAvNameCmdName.empty();
}

void PluginContext::updateSendToShortcut()
{
    // Headless clients and test runs leave the user's desktop alone.
    if (!host || !host->hasDesktopSession())
        return;
    // The entry points at the running executable's own path.
    SendToIntegration::update(settings.explorerIntegration, applicationName(), QCoreApplication::applicationFilePath());
}
