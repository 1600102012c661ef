// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/imoduleconnection.h"
#include "pluginapi/ipluginhost.h"
#include "pluginapi/irecord.h"
#include "pluginapi/irendersink.h"
#include "pluginapi/plainchatevent.h"
#include "pluginapi/plainimage.h"
#include "pluginapi/plainnotification.h"
#include "pluginapi/plainrendersource.h"
#include "pluginapi/plainuser.h"

#include "recordedlist.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A contact of the test host; every field public, online unless told otherwise, with details
// the plugin's copies must carry over.
class TestUser final : public PlainUser
{
public:
    TestUser() : TestUser(std::string(), std::u16string()) {}
    TestUser(std::string id, std::u16string shownName, unsigned status = 1, unsigned kind = 0)
    {
        userId = std::move(id);
        name = std::move(shownName);
        userStatus = status;
        userKind = kind;
        details[0] = u"d1";
        details[1] = u"d2";
        details[2] = u"d3";
        details[3] = u"d4";
        details[4] = u"d5";
    }
};

class TestRecord final : public IRecord
{
public:
    void setUserId(const char *) override {}
    void setSessionId(const char *) override {}
    void setText(const char *) override {}
};

// A data connection that only remembers being closed.
class TestConnection final : public qelvan::IModuleConnection
{
public:
    const char *sessionId() const override { return session.c_str(); }
    const char *remoteVersion() const override { return version.c_str(); }
    void send(const void *, int, int) override {}
    int receive(int) override { return 0; }
    bool waitForMessage(int) override { return false; }
    void wake() override {}
    const void *receivedData() const override { return nullptr; }
    bool isUsable() const override { return !closed; }
    void close() override { ++closeCount; closed = true; }
    const char *peerFingerprint() const override { return fingerprint.c_str(); }

    std::string session = "s";
    std::string version = "3.0";
    std::string fingerprint;
    bool closed = false;
    int closeCount = 0;
};

class TestRenderSink final : public IRenderSink
{
public:
    void setText(const char *text, int length) override;

    int calls = 0;
    std::string text;
};

// An in-memory host that records every call the plugin makes. The plugin's session threads
// call it too (a connection is opened on the session's own thread): the lists they record into
// are RecordedLists, and the test decides through a Connector what openModuleConnection returns.
class TestHost final : public IPluginHost
{
public:
    struct Message {
        std::string userId;
        std::string document;
    };
    struct ChatEvent {
        std::string text;
        std::string userId;
        std::string sessionId;
        int kind = 0;
        std::string moduleName;
    };
    struct Event {
        uint64_t partnerId = 0;
        std::string text;
        std::string sessionId;
    };
    // A shown notification with the ids of its actions.
    struct Notification {
        std::string sessionId;
        std::string userId;
        std::u16string description;
        unsigned actions = 0;
        std::vector<unsigned> actionIds;
    };
    struct ConnectRequest {
        std::string partnerId;
        std::string partnerKey;
        std::string sessionId;
    };
    using Connector = std::function<qelvan::IModuleConnection *(const ConnectRequest &request)>;

    const char16_t *applicationName() override { return appName.c_str(); }
    bool allowClose(QCloseEvent *) override { return allowClosing; }
    bool currentUser(IUser *user) override;
    const char *loginSessionKey() override { return loginKey.c_str(); }
    bool findUser(IUser *user, const char *userId) override;
    bool sendPluginMessage(const char *userId, const char *document) override;
    qelvan::IModuleConnection *openModuleConnection(const char *partnerId, const char *partnerKey,
                                                    const char *sessionId) override;
    void playSound(const char *name, int, int) override { sounds.add(name ? name : ""); }
    void postChatEvent(const char *text, const char *userId, const char *sessionId, int kind,
                       const char *moduleName) override;
    bool isManaged() override { return managed; }
    bool hasDesktopSession() override { return desktopSession; }
    const char *documentsFolder() override { return documents.c_str(); }
    const char *pluginDataFolder() override { return dataFolder.c_str(); }
    bool userPicture(const char *userId, IImage *image, int flags1, int flags2) override;
    void showNotice(const char *text, int length) override { notices.add(std::string(text, static_cast<size_t>(length))); }
    const char *skinResource(const char *) override { return nullptr; }
    void dropFilesOnUsers(const char *const *userIds, int userCount, const char *const *paths, int pathCount,
                          const char *extra) override;
    void chooseUsers(const char *token, IUser **, int, int mode, bool multiple, int) override;
    bool showNotification(INotification *notification) override;
    INotification *createNotification() override { return new PlainNotification; }
    void releaseNotification(INotification *notification) override { delete notification; }
    void removeNotification(const char *sessionId) override { removedNotifications.add(sessionId ? sessionId : ""); }
    bool postRecord(IRecord *) override { return true; }
    IRecord *createRecord() override { return new TestRecord; }
    void releaseRecord(IRecord *record) override { delete record; }
    void markConversationSeen(const char *userId) override { seenConversations.push_back(userId ? userId : ""); }
    bool postEvent(IChatEvent *event) override;
    IChatEvent *createEvent(uint64_t partnerId, const char *text, int flag) override
    {
        return new PlainChatEvent(partnerId, text, flag);
    }
    void releaseEvent(IChatEvent *event) override { delete event; }
    IImage *createImage() override
    {
        ++liveImages;
        return new PlainImage;
    }
    void releaseImage(IImage *image) override
    {
        --liveImages;
        delete image;
    }
    void openLink(const char *link, IVariable *result) override;
    void formatTitleName(IVariable *) override {}
    void formatDisplayName(IVariable *, int maxLength) override { displayNameLengths.push_back(maxLength); }

    // Adds a contact the host knows.
    TestUser &addUser(const std::string &id, const std::u16string &name, unsigned status = 1, unsigned kind = 0);
    // What openModuleConnection answers from now on; without one it answers null.
    void setConnector(Connector connector);

    // The notifications shown so far, with their action ids.
    std::vector<Notification> notifications() const;
    bool hasNotice(const std::string &text) const;

    std::u16string appName = u"Tavrin";
    std::string loginKey = "key1";
    std::string documents;
    std::string dataFolder;
    bool managed = false;
    bool desktopSession = false;
    // What allowClose answers.
    bool allowClosing = true;
    TestUser self{"me", u"Me"};
    std::map<std::string, TestUser> users;

    RecordedList<Message> messages;
    RecordedList<ChatEvent> chatEvents;
    RecordedList<std::string> notices;
    RecordedList<std::string> sounds;
    RecordedList<std::string> removedNotifications;
    RecordedList<PlainNotification> shownNotifications; // copies, as shown
    RecordedList<Event> events;                        // as posted
    RecordedList<ConnectRequest> connectRequests;
    std::vector<std::string> chooseTokens;
    std::vector<std::string> openedLinks;
    bool openLinkResultWasEmpty = true;
    int findUserCalls = 0;

    // Pictures and drops, for the request dialog.
    struct Drop {
        std::vector<std::string> userIds;
        std::vector<std::string> paths;
        std::string extra;
    };
    PlainImage picture;                       // what userPicture fills in; empty by default
    std::vector<std::string> pictureRequests; // "<user id> <flags1> <flags2>"
    int liveImages = 0;                       // created and not yet released
    std::vector<Drop> drops;
    std::vector<std::string> seenConversations;
    std::vector<int> displayNameLengths;

private:
    // Guards users and the connector, which the session threads reach through findUser and
    // openModuleConnection.
    mutable std::mutex lock;
    Connector connector;
};
