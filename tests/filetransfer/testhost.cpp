// SPDX-License-Identifier: MIT
#include "testhost.h"

#include "pluginapi/ivariable.h"

#include <algorithm>
#include <cstring>

// A negative length means value is null-terminated; otherwise exactly length bytes are copied.
// Each call is counted.
void TestRenderSink::setText(const char *value, int length)
{
    ++calls;
    text = length < 0 ? std::string(value) : std::string(value, static_cast<size_t>(length));
}

// Always succeeds and fills user from the host's own contact.
bool TestHost::currentUser(IUser *user)
{
    user->assign(&self);
    return true;
}

// Takes the lock because session threads call this as well. The call is counted even when userId
// is null. The host's own contact is matched before the users map, and an unknown id returns false
// without touching user.
bool TestHost::findUser(IUser *user, const char *userId)
{
    std::lock_guard<std::mutex> guard(lock);
    ++findUserCalls;
    if (!userId)
        return false;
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

bool TestHost::sendPluginMessage(const char *userId, const char *document)
{
    // Null pointers are stored as empty strings, so a recorded message always holds two strings.
    messages.add({userId ? userId : "", document ? document : ""});
    return true;
}

// The request is recorded before the connector is consulted. The connector is copied under the
// lock and called after the lock is released, so a connector may itself call findUser or
// setConnector without deadlocking. With no connector set, the answer is null.
qelvan::IModuleConnection *TestHost::openModuleConnection(const char *partnerId, const char *partnerKey,
                                                          const char *sessionId)
{
    ConnectRequest request{partnerId ? partnerId : "", partnerKey ? partnerKey : "", sessionId ? sessionId : ""};
    connectRequests.add(request);
    Connector current;
    {
        std::lock_guard<std::mutex> guard(lock);
        current = connector;
    }
    return current ? current(request) : nullptr;
}

void TestHost::setConnector(Connector newConnector)
{
    std::lock_guard<std::mutex> guard(lock);
    connector = std::move(newConnector);
}

void TestHost::postChatEvent(const char *text, const char *userId, const char *sessionId, int kind,
                             const char *moduleName)
{
    chatEvents.add({text ? text : "", userId ? userId : "", sessionId ? sessionId : "", kind,
                    moduleName ? moduleName : ""});
}

// Only the token is recorded; the other arguments are ignored.
void TestHost::chooseUsers(const char *token, IUser **, int, int, bool, int)
{
    chooseTokens.push_back(token ? token : "");
}

// Only a PlainNotification is copied into the record. Any other notification type is dropped, yet
// the call still reports success.
bool TestHost::showNotification(INotification *notification)
{
    if (auto *shown = dynamic_cast<PlainNotification *>(notification))
        shownNotifications.add(*shown);
    return true;
}

// Turns each recorded notification into a Notification, reducing its actions to their ids in the
// order they were shown.
std::vector<TestHost::Notification> TestHost::notifications() const
{
    std::vector<Notification> shown;
    for (const PlainNotification &note : shownNotifications()) {
        Notification copy{note.session, note.user, note.description, note.actionMask, {}};
        for (const PlainNotification::Action &action : note.actions)
            copy.actionIds.push_back(action.id);
        shown.push_back(std::move(copy));
    }
    return shown;
}

bool TestHost::hasNotice(const std::string &text) const
{
    const std::vector<std::string> shown = notices();
    return std::find(shown.begin(), shown.end(), text) != shown.end();
}

// The event's partner id, text and session id are recorded exactly as posted.
bool TestHost::postEvent(IChatEvent *event)
{
    events.add({event->partnerId(), event->text(), event->sessionId()});
    return true;
}

void TestHost::openLink(const char *link, IVariable *result)
{
    openedLinks.push_back(link ? link : "");
    // Records whether the result variable's value was empty at the moment of the call; a null
    // result records false.
    openLinkResultWasEmpty = result && std::strlen(result->value()) == 0;
}

// Adding an id that already exists replaces that contact. The returned reference points into the
// std::map, whose nodes do not move when other contacts are added.
TestUser &TestHost::addUser(const std::string &id, const std::u16string &name, unsigned status, unsigned kind)
{
    std::lock_guard<std::mutex> guard(lock);
    TestUser &user = users[id];
    user = TestUser(id, name, status, kind);
    return user;
}

bool TestHost::userPicture(const char *userId, IImage *image, int flags1, int flags2)
{
    // The request is recorded as "<id> <flags1> <flags2>" even when it then fails. It fails when
    // there is no image or when the stored picture has no pixels.
    pictureRequests.push_back(std::string(userId ? userId : "") + ' ' + std::to_string(flags1) + ' '
                              + std::to_string(flags2));
    if (!image || picture.pixels.empty())
        return false;
    image->setImage(picture.pixels.data(), picture.w, picture.h);
    return true;
}

// Copies both pointer arrays into strings, userCount and pathCount entries long; a null extra is
// stored as empty.
void TestHost::dropFilesOnUsers(const char *const *userIds, int userCount, const char *const *paths, int pathCount,
                                const char *extra)
{
    Drop drop;
    for (int i = 0; i < userCount; ++i)
        drop.userIds.push_back(userIds[i]);
    for (int i = 0; i < pathCount; ++i)
        drop.paths.push_back(paths[i]);
    drop.extra = extra ? extra : "";
    drops.push_back(drop);
}
