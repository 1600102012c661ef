// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/ichatevent.h"
#include "pluginapi/iimage.h"
#include "pluginapi/imoduleconnection.h"
#include "pluginapi/inotification.h"
#include "pluginapi/ipluginhost.h"
#include "pluginapi/irecord.h"
#include "pluginapi/irendersink.h"
#include "pluginapi/irendersource.h"
#include "pluginapi/iuser.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A contact of the test host; every field public.
class TestUser final : public IUser
{
public:
    TestUser() = default;
    TestUser(std::string id, std::u16string name, unsigned status = 1, unsigned kind = 0)
        : userId(std::move(id)), name(std::move(name)), userStatus(status), userKind(kind)
    {
    }

    void assign(const IUser *other) override;
    bool isNull() const override { return userId.empty(); }
    bool isOffline() const override { return userStatus == 0; }
    bool isConnected() const override { return userStatus != 0; }
    bool isOnline() const override { return userStatus == 1; }
    bool isAway() const override { return userStatus == 2; }
    bool isBusy() const override { return userStatus == 3; }
    bool hasStatusMessage() const override { return !statusMessage.empty(); }
    unsigned status() const override { return userStatus; }
    const char16_t *statusText() const override { return statusMessage.c_str(); }
    const char *id() const override { return userId.c_str(); }
    const char16_t *displayName() const override { return name.c_str(); }
    const char *login() const override { return loginName.c_str(); }
    const char16_t *firstName() const override { return first.c_str(); }
    const char16_t *lastName() const override { return last.c_str(); }
    const char16_t *detail1() const override { return u"d1"; }
    const char16_t *detail2() const override { return u"d2"; }
    const char16_t *detail3() const override { return u"d3"; }
    const char16_t *detail4() const override { return u"d4"; }
    const char16_t *detail5() const override { return u"d5"; }
    const char *listItem(int i) const override
    {
        return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<size_t>(i)].c_str() : nullptr;
    }
    int listCount() const override { return static_cast<int>(items.size()); }
    const char16_t *extraText() const override { return u""; }
    unsigned kind() const override { return userKind; }
    const char *tag() const override { return userTag.empty() ? nullptr : userTag.c_str(); }

    std::string userId;
    std::u16string name;
    unsigned userStatus = 1;
    unsigned userKind = 0;
    std::string loginName;
    std::u16string first;
    std::u16string last;
    std::u16string statusMessage;
    std::vector<std::string> items;
    std::string userTag;
};

class TestImage final : public IImage
{
public:
    void setImage(const void *bits, int width, int height) override;
    const void *bits() const override { return pixels.empty() ? nullptr : pixels.data(); }
    int width() const override { return w; }
    int height() const override { return h; }

    std::vector<unsigned char> pixels;
    int w = 0;
    int h = 0;
};

class TestNotification final : public INotification
{
public:
    void setSessionId(const char *id) override { session = id ? id : ""; }
    const char *sessionId() const override { return session.c_str(); }
    void setUserId(const char *id) override { user = id ? id : ""; }
    const char *userId() const override { return user.c_str(); }
    void setDescription(const char16_t *text) override { description = text ? text : u""; }
    void setActions(unsigned mask) override { actions = mask; }
    void addAction(unsigned actionId, const char16_t *label, const char16_t *text) override
    {
        actionList.push_back({actionId, label ? label : u"", text ? text : u""});
    }

    struct Action {
        unsigned id = 0;
        std::u16string label;
        std::u16string description;
    };
    std::vector<Action> actionList;
    std::string session;
    std::string user;
    std::u16string description;
    unsigned actions = 0;
};

class TestChatEvent final : public IChatEvent
{
public:
    uint64_t partnerId() const override { return partner; }
    const char *text() const override { return body.c_str(); }
    int flag() const override { return eventFlag; }
    void setSessionId(const char *id) override { session = id ? id : ""; }
    const char *sessionId() const override { return session.c_str(); }

    uint64_t partner = 0;
    std::string body;
    int eventFlag = 0;
    std::string session;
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

class TestRenderSource final : public IRenderSource
{
public:
    TestRenderSource(std::string text, bool fromPartner, uint64_t partner)
        : text(std::move(text)), fromPartner(fromPartner), partner(partner)
    {
    }
    bool isFromPartner() const override { return fromPartner; }
    uint64_t partnerId() const override { return partner; }
    const char *storedText() const override { return text.c_str(); }

    std::string text;
    bool fromPartner = false;
    uint64_t partner = 0;
};

class TestRenderSink final : public IRenderSink
{
public:
    void setText(const char *text, int length) override;

    int calls = 0;
    std::string text;
};

// An in-memory host that records every call the plugin makes.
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

    const char16_t *applicationName() override { return appName.c_str(); }
    bool allowClose(QCloseEvent *) override { return allowClosing; }
    bool currentUser(IUser *user) override;
    const char *loginSessionKey() override { return loginKey.c_str(); }
    bool findUser(IUser *user, const char *userId) override;
    bool sendPluginMessage(const char *userId, const char *document) override;
    qelvan::IModuleConnection *openModuleConnection(const char *, const char *, const char *) override
    {
        return nullptr;
    }
    void playSound(const char *name, int, int) override { sounds.push_back(name ? name : ""); }
    void postChatEvent(const char *text, const char *userId, const char *sessionId, int kind,
                       const char *moduleName) override;
    bool isManaged() override { return managed; }
    bool hasDesktopSession() override { return desktopSession; }
    const char *documentsFolder() override { return documents.c_str(); }
    const char *pluginDataFolder() override { return dataFolder.c_str(); }
    bool userPicture(const char *userId, IImage *image, int flags1, int flags2) override;
    void showNotice(const char *text, int length) override { notices.emplace_back(text, static_cast<size_t>(length)); }
    const char *skinResource(const char *) override { return nullptr; }
    void dropFilesOnUsers(const char *const *userIds, int userCount, const char *const *paths, int pathCount,
                          const char *extra) override;
    void chooseUsers(const char *token, IUser **, int, int mode, bool multiple, int) override;
    bool showNotification(INotification *notification) override;
    INotification *createNotification() override { return new TestNotification; }
    void releaseNotification(INotification *notification) override { delete notification; }
    void removeNotification(const char *sessionId) override { removedNotifications.push_back(sessionId); }
    bool postRecord(IRecord *) override { return true; }
    IRecord *createRecord() override { return new TestRecord; }
    void releaseRecord(IRecord *record) override { delete record; }
    void markConversationSeen(const char *userId) override { seenConversations.push_back(userId ? userId : ""); }
    bool postEvent(IChatEvent *event) override;
    IChatEvent *createEvent(uint64_t partnerId, const char *text, int flag) override;
    void releaseEvent(IChatEvent *event) override { delete event; }
    IImage *createImage() override
    {
        ++liveImages;
        return new TestImage;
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

    std::vector<Message> messages;
    std::vector<ChatEvent> chatEvents;
    std::vector<std::string> notices;
    std::vector<std::string> sounds;
    std::vector<std::string> chooseTokens;
    std::vector<std::string> removedNotifications;
    std::vector<std::string> openedLinks;
    std::vector<TestNotification> shownNotifications; // copies, as shown
    std::vector<TestChatEvent> postedEvents;          // copies, as posted
    bool openLinkResultWasEmpty = true;
    int findUserCalls = 0;

    // Pictures and drops, for the request dialog.
    struct Drop {
        std::vector<std::string> userIds;
        std::vector<std::string> paths;
        std::string extra;
    };
    TestImage picture;                        // what userPicture fills in; empty by default
    std::vector<std::string> pictureRequests; // "<user id> <flags1> <flags2>"
    int liveImages = 0;                       // created and not yet released
    std::vector<Drop> drops;
    std::vector<std::string> seenConversations;
    std::vector<int> displayNameLengths;
};
