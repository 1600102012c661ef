// SPDX-License-Identifier: MIT
#include "sessionhost.h"

#include <algorithm>

// A notification that keeps its action ids.
class SessionHost::Note final : public INotification
{
public:
    // Null ids and texts are stored as empty strings, so each getter returns a valid C string and
    // the recorded Notification never holds a null.
    void setSessionId(const char *id) override { data.sessionId = id ? id : ""; }
    const char *sessionId() const override { return data.sessionId.c_str(); }
    void setUserId(const char *id) override { data.userId = id ? id : ""; }
    const char *userId() const override { return data.userId.c_str(); }
    void setDescription(const char16_t *text) override { data.description = text ? text : u""; }
    void setActions(unsigned mask) override { data.actions = mask; }
    // Only the action id is kept and both texts are dropped, so tests can check which actions were
    // offered and in what order, but not their labels.
    void addAction(unsigned actionId, const char16_t *, const char16_t *) override { data.actionIds.push_back(actionId); }

    // Filled by the setters above and copied whole by showNotification; the Note itself is freed
    // through releaseNotification.
    Notification data;
};

bool SessionHost::currentUser(IUser *user)
{
    // Always reports success, filling user from the self member.
    user->assign(&self);
    return true;
}

bool SessionHost::findUser(IUser *user, const char *userId)
{
    std::lock_guard<std::mutex> guard(lock);
    // A null id finds nobody rather than being compared as a string.
    if (!userId)
        return false;
    // Self is checked first, so an entry in users with the same id as self is never returned.
    if (self.userId == userId) {
        user->assign(&self);
        return true;
    }
    const auto found = users.find(userId);
    if (found == users.end())
        return false;
    user->assign(&found->second);
    return true;
}

bool SessionHost::sendPluginMessage(const char *userId, const char *document)
{
    std::lock_guard<std::mutex> guard(lock);
    // Nothing is delivered anywhere: the document is only recorded, with null arguments stored as
    // empty strings, and the call reports success.
    sent.push_back({userId ? userId : "", document ? document : ""});
    return true;
}

qelvan::IModuleConnection *SessionHost::openModuleConnection(const char *partnerId, const char *partnerKey,
                                                             const char *sessionId)
{
    // The request is recorded even when no connector is set, so tests can count attempts that got
    // no connection.
    ConnectRequest request{partnerId ? partnerId : "", partnerKey ? partnerKey : "", sessionId ? sessionId : ""};
    Connector current;
    {
        std::lock_guard<std::mutex> guard(lock);
        connects.push_back(request);
        // The connector is copied under the lock and called after the lock is released. It may run
        // on the session's thread while setConnector runs on another, and it can call back into
        // the host without deadlocking on the non-recursive mutex.
        current = connector;
    }
    // With no connector set, the plugin gets null, which is how a test makes the connection fail.
    return current ? current(request) : nullptr;
}

void SessionHost::playSound(const char *name, int, int)
{
    std::lock_guard<std::mutex> guard(lock);
    played.push_back(name ? name : "");
}

void SessionHost::postChatEvent(const char *text, const char *userId, const char *sessionId, int kind, const char *)
{
    std::lock_guard<std::mutex> guard(lock);
    postedChatEvents.push_back({text ? text : "", userId ? userId : "", sessionId ? sessionId : "", kind});
}

void SessionHost::showNotice(const char *text, int length)
{
    std::lock_guard<std::mutex> guard(lock);
    // Built from the pointer and the length, so the text need not end in a null character.
    shownNotices.emplace_back(text, static_cast<size_t>(length));
}

bool SessionHost::showNotification(INotification *notification)
{
    std::lock_guard<std::mutex> guard(lock);
    // The cast holds only for notifications made by createNotification. The Note's data is copied,
    // so the plugin may release the notification afterwards.
    shownNotifications.push_back(static_cast<Note *>(notification)->data);
    return true;
}

INotification *SessionHost::createNotification()
{
    return new Note;
}

void SessionHost::releaseNotification(INotification *notification)
{
    delete notification;
}

void SessionHost::removeNotification(const char *sessionId)
{
    std::lock_guard<std::mutex> guard(lock);
    removed.push_back(sessionId ? sessionId : "");
}

bool SessionHost::postEvent(IChatEvent *event)
{
    std::lock_guard<std::mutex> guard(lock);
    // Only the partner id, text and session id are kept; the flag given to createEvent is not.
    postedEvents.push_back({event->partnerId(), event->text(), event->sessionId()});
    return true;
}

IChatEvent *SessionHost::createEvent(uint64_t partnerId, const char *text, int flag)
{
    auto *event = new TestChatEvent;
    event->partner = partnerId;
    event->body = text ? text : "";
    event->eventFlag = flag;
    return event;
}

TestUser &SessionHost::addUser(const std::string &id, const std::u16string &name, unsigned status)
{
    std::lock_guard<std::mutex> guard(lock);
    // operator[] either creates the user or overwrites an existing one with the same id. The
    // returned reference stays valid after later insertions because std::map never moves its
    // nodes.
    TestUser &user = users[id];
    user.userId = id;
    user.name = name;
    user.userStatus = status;
    return user;
}

void SessionHost::setConnector(Connector newConnector)
{
    std::lock_guard<std::mutex> guard(lock);
    connector = std::move(newConnector);
}

std::vector<SessionHost::Message> SessionHost::messages() const
{
    std::lock_guard<std::mutex> guard(lock);
    // Returned by value, so a caller inspects a snapshot without holding the lock while the
    // session thread keeps appending.
    return sent;
}

std::vector<std::string> SessionHost::notices() const
{
    std::lock_guard<std::mutex> guard(lock);
    return shownNotices;
}

std::vector<SessionHost::ChatEvent> SessionHost::chatEvents() const
{
    std::lock_guard<std::mutex> guard(lock);
    return postedChatEvents;
}

std::vector<SessionHost::Event> SessionHost::events() const
{
    std::lock_guard<std::mutex> guard(lock);
    return postedEvents;
}

std::vector<SessionHost::Notification> SessionHost::notifications() const
{
    std::lock_guard<std::mutex> guard(lock);
    return shownNotifications;
}

std::vector<std::string> SessionHost::removedNotifications() const
{
    std::lock_guard<std::mutex> guard(lock);
    return removed;
}

std::vector<std::string> SessionHost::sounds() const
{
    std::lock_guard<std::mutex> guard(lock);
    return played;
}

std::vector<SessionHost::ConnectRequest> SessionHost::connectRequests() const
{
    std::lock_guard<std::mutex> guard(lock);
    return connects;
}

bool SessionHost::hasNotice(const std::string &text) const
{
    std::lock_guard<std::mutex> guard(lock);
    // Only a whole notice that equals text counts; a notice that merely contains it does not.
    return std::find(shownNotices.begin(), shownNotices.end(), text) != shownNotices.end();
}
