// SPDX-License-Identifier: MIT
#pragma once

#include "hostuser.h"
#include "roster.h"

#include "pluginapi/ipluginhost.h"
#include "pluginapi/plainnotification.h"

#include <QByteArray>
#include <QHash>
#include <QLibrary>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <string>

class HostTransport;
class IPlugin;

// One logged-in user of the stand-in chat client: loads the plugin, offers it the host's
// services and carries its messages and data connections to the other hosts of the roster.
// Lives on the user-interface thread; the operations the plugin calls from its connection
// threads (events, notices, data connections) are safe there too.
class PluginHost final : public QObject, public IPluginHost
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PluginHost)

public:
    struct Options {
        QString pluginPath;
        QString profileFolder; // holds "data" (the plugin's) and "Documents"
        QString language = QStringLiteral("en");
        bool desktopSession = false; // a window for a person, not a headless run
    };

    // The transport carries this login's documents and data connections; it outlives the host.
    PluginHost(const Roster &roster, QByteArray userId, QByteArray loginKey, HostTransport *transport, Options options,
               QObject *parent = nullptr);
    ~PluginHost() override;

    // Loads the plugin, logs the user in and starts listening; false with a reason.
    bool start(QString &error);
    // Logs out and shuts the plugin down; the library stays loaded until the process ends.
    void stop();

    IPlugin *plugin() const { return loaded; }
    const Roster &roster() const { return rosterData; }
    const QByteArray &userId() const { return ownUserId; }
    HostTransport *transport() const { return network; }
    quint16 port() const;
    // Fills user from the roster with the status as this host sees it.
    bool fillUser(HostUser &user, const QByteArray &id) const;
    bool isOnline(const QByteArray &id) const;
    // Sends paths to the users through the plugin, as a drop by the own user.
    void sendFiles(const QStringList &userIds, const QStringList &paths);
    // What the plugin renders for a stored event.
    QString render(const std::string &text, bool fromPartner, uint64_t partnerId);
    // Sends a plain conversation message from the person to the user.
    void sendChat(const QByteArray &userId, const QString &text);
    // Answers an open contact picker.
    void answerChooseUsers(const QByteArray &token, const QStringList &userIds);
    // Drops the text of a document a partner may not send; true when it may pass.
    static bool partnerMayDeliver(const QByteArray &document);

    // IPluginHost
    const char16_t *applicationName() override { return u"Tavrin"; }
    bool allowClose(QCloseEvent *) override { return true; }
    bool currentUser(IUser *user) override;
    const char *loginSessionKey() override { return ownLoginKey.constData(); }
    bool findUser(IUser *user, const char *userId) override;
    bool sendPluginMessage(const char *userId, const char *document) override;
    qelvan::IModuleConnection *openModuleConnection(const char *partnerId, const char *partnerLoginKey,
                                                    const char *sessionId) override;
    void playSound(const char *, int, int) override {}
    void postChatEvent(const char *text, const char *userId, const char *sessionId, int kind,
                       const char *moduleName) override;
    bool isManaged() override { return false; }
    const char *documentsFolder() override { return documents.constData(); }
    const char *pluginDataFolder() override { return dataFolder.constData(); }
    bool userPicture(const char *userId, IImage *image, int flags1, int flags2) override;
    void showNotice(const char *text, int length) override;
    const char *skinResource(const char *name) override;
    void dropFilesOnUsers(const char *const *userIds, int userCount, const char *const *paths, int pathCount,
                          const char *extra) override;
    void chooseUsers(const char *token, IUser **preselected, int preselectedCount, int mode, bool multiple,
                     int flags) override;
    bool showNotification(INotification *notification) override;
    INotification *createNotification() override;
    void releaseNotification(INotification *notification) override;
    void removeNotification(const char *sessionId) override;
    bool postRecord(IRecord *record) override;
    IRecord *createRecord() override;
    void releaseRecord(IRecord *record) override;
    void markConversationSeen(const char *) override {}
    bool postEvent(IChatEvent *event) override;
    IChatEvent *createEvent(uint64_t partnerId, const char *text, int flag) override;
    void releaseEvent(IChatEvent *event) override;
    IImage *createImage() override;
    void releaseImage(IImage *image) override;
    void openLink(const char *link, IVariable *result) override;
    void formatTitleName(IVariable *) override {}
    void formatDisplayName(IVariable *name, int maxLength) override;
    bool hasDesktopSession() override { return options.desktopSession; }

signals:
    void noticeShown(const QString &text);
    // A plain conversation text the plugin posted (kind and module as given).
    void chatPosted(const QByteArray &userId, const QByteArray &sessionId, const QString &text);
    // A stored event, own or the partner's; render it with render().
    void eventStored(const QByteArray &partnerId, const QByteArray &sessionId, const std::string &text, bool fromPartner);
    void notificationShown(const PlainNotification &notification);
    void notificationRemoved(const QByteArray &sessionId);
    void documentSent(const QByteArray &userId, const QByteArray &document);
    void documentReceived(const QByteArray &fromUserId, const QByteArray &document);
    void presenceChanged(const QByteArray &userId, bool online);
    // The network added, renamed or removed the contact (present says which).
    void contactChanged(const QByteArray &userId, bool present);
    void chooseUsersRequested(const QByteArray &token);
    void linkOpened(const QString &link);
    void partnerDocumentDropped(const QByteArray &fromUserId);
    void partnerDocumentRefused(const QByteArray &fromUserId, int size);
    // A plain conversation message, the person's own or the partner's.
    void chatMessage(const QByteArray &userId, const QString &text, bool fromPartner);

private:
    // Runs work on the user-interface thread: at once when already there.
    void onUiThread(std::function<void()> work);
    void onLinkChanged(const QByteArray &loginKey);
    // Tells the plugin and the window when the user's online state differs from the last report.
    void reportPresence(const Roster::User &user);
    void onContactChanged(const QByteArray &userId);
    // The roster's owner of a login that sent something, while the plugin runs.
    const Roster::User *sender(const QByteArray &loginKey) const;
    void onDocument(const QByteArray &loginKey, const QByteArray &document);
    void onChat(const QByteArray &loginKey, const QString &text);
    void onEvent(const QByteArray &loginKey, const QByteArray &text, const QByteArray &sessionId);
    void onDataConnection(const QByteArray &fromUserId, qelvan::IModuleConnection *connection);
    void deliver(IUser *from, const QByteArray &document);
    bool drawSkin();

    const Roster &rosterData;
    QByteArray ownUserId;
    QByteArray ownLoginKey;
    Options options;
    QByteArray documents;
    QByteArray dataFolder;
    QString skinFolder;
    QLibrary library;
    IPlugin *loaded = nullptr;
    HostTransport *network = nullptr;
    QHash<QByteArray, bool> reportedOnline; // user id -> last status given to the plugin
    mutable std::mutex skinLock;
    std::string skinPath;
    bool running = false;
};
