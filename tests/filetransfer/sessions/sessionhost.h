// SPDX-License-Identifier: MIT
#pragma once

#include "testhost.h"

#include "pluginapi/ipluginhost.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// A host for whole transfers. Like TestHost it records what the plugin asks of it, but
// under a lock, since a connection is opened on the session's own thread, and it lets the
// test decide what openModuleConnection returns.
class SessionHost final : public IPluginHost
{
public:
    // One document handed to sendPluginMessage: the addressee and the document text as given.
    struct Message {
        std::string userId;
        std::string document;
    };
    // The arguments of postChatEvent; the module name is not kept.
    struct ChatEvent {
        std::string text;
        std::string userId;
        std::string sessionId;
        int kind = 0;
    };
    // What postEvent keeps of an IChatEvent; the flag set in createEvent is not part of it.
    struct Event {
        uint64_t partnerId = 0;
        std::string text;
        std::string sessionId;
    };
    // A copy of a Note's data, taken when it is shown. actions is the mask from setActions, and
    // actionIds holds the ids added one by one, in order.
    struct Notification {
        std::string sessionId;
        std::string userId;
        std::u16string description;
        unsigned actions = 0;
        std::vector<unsigned> actionIds;
    };
    // The arguments of one openModuleConnection call, with nulls turned into empty strings.
    struct ConnectRequest {
        std::string partnerId;
        std::string partnerKey;
        std::string sessionId;
    };
    using Connector = std::function<qelvan::IModuleConnection *(const ConnectRequest &request)>;

    const char16_t *applicationName() override { return appName.c_str(); }
    bool allowClose(QCloseEvent *) override { return true; }
    bool currentUser(IUser *user) override;
    // Returns a pointer into loginKey, which stays valid only until loginKey is reassigned.
    const char *loginSessionKey() override { return loginKey.c_str(); }
    bool findUser(IUser *user, const char *userId) override;
    bool sendPluginMessage(const char *userId, const char *document) override;
    qelvan::IModuleConnection *openModuleConnection(const char *partnerId, const char *partnerKey,
                                                    const char *sessionId) override;
    void playSound(const char *name, int, int) override;
    void postChatEvent(const char *text, const char *userId, const char *sessionId, int kind,
                       const char *moduleName) override;
    bool isManaged() override { return false; }
    const char *documentsFolder() override { return documents.c_str(); }
    const char *pluginDataFolder() override { return dataFolder.c_str(); }
    // No pictures are provided; the call always reports failure.
    bool userPicture(const char *, IImage *, int, int) override { return false; }
    void showNotice(const char *text, int length) override;
    const char *skinResource(const char *) override { return nullptr; }
    void dropFilesOnUsers(const char *const *, int, const char *const *, int, const char *) override {}
    void chooseUsers(const char *, IUser **, int, int, bool, int) override {}
    bool showNotification(INotification *notification) override;
    INotification *createNotification() override;
    void releaseNotification(INotification *notification) override;
    void removeNotification(const char *sessionId) override;
    bool postRecord(IRecord *) override { return true; }
    // Records are made and freed, but postRecord discards them, so this host keeps no record
    // traffic.
    IRecord *createRecord() override { return new TestRecord; }
    void releaseRecord(IRecord *record) override { delete record; }
    void markConversationSeen(const char *) override {}
    bool postEvent(IChatEvent *event) override;
    IChatEvent *createEvent(uint64_t partnerId, const char *text, int flag) override;
    void releaseEvent(IChatEvent *event) override { delete event; }
    IImage *createImage() override { return new TestImage; }
    void releaseImage(IImage *image) override { delete image; }
    void openLink(const char *, IVariable *) override {}
    void formatTitleName(IVariable *) override {}
    void formatDisplayName(IVariable *, int) override {}

    // Status defaults to 1; tests set a user's userStatus to 0 to report that user offline.
    TestUser &addUser(const std::string &id, const std::u16string &name, unsigned status = 1);
    // Must be set before the plugin opens its connection, otherwise openModuleConnection returns
    // null.
    void setConnector(Connector connector);

    // Copies of what was recorded so far.
    std::vector<Message> messages() const;
    std::vector<std::string> notices() const;
    std::vector<ChatEvent> chatEvents() const;
    std::vector<Event> events() const;
    std::vector<Notification> notifications() const;
    std::vector<std::string> removedNotifications() const;
    std::vector<std::string> sounds() const;
    std::vector<ConnectRequest> connectRequests() const;
    // True if any shown notice equals text exactly.
    bool hasNotice(const std::string &text) const;

    std::u16string appName = u"Tavrin";
    // Our own login key. Tests expect it as login_session_key in our responses, and a refusal
    // carrying it is ignored on the receiving side.
    std::string loginKey = "mykey";
    // Strings handed out by documentsFolder and pluginDataFolder; they are empty until set.
    std::string documents;
    std::string dataFolder;
    // The logged-in user, with id "1" and name "Me", returned by currentUser and by findUser for
    // that id.
    TestUser self{"1", u"Me"};
    // Other users by id, filled through addUser. The map is public, so a test can change a user's
    // fields directly.
    std::map<std::string, TestUser> users;

private:
    class Note;

    // Mutable so the const getters can lock. It guards the connector and every recording vector
    // below, which the plugin may append to from the session's thread.
    mutable std::mutex lock;
    // Empty until setConnector is called.
    Connector connector;
    std::vector<Message> sent;
    std::vector<std::string> shownNotices;
    std::vector<ChatEvent> postedChatEvents;
    std::vector<Event> postedEvents;
    std::vector<Notification> shownNotifications;
    std::vector<std::string> removed;
    std::vector<std::string> played;
    std::vector<ConnectRequest> connects;
};
