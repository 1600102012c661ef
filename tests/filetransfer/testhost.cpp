// SPDX-License-Identifier: MIT
#include "testhost.h"

#include "pluginapi/ivariable.h"

#include <cstring>

void TestUser::assign(const IUser *other)
{
    userId = other->id();
    name = other->displayName();
    userStatus = other->status();
    userKind = other->kind();
    loginName = other->login();
}

void TestImage::setImage(const void *bits, int width, int height)
{
    w = width;
    h = height;
    const auto *bytes = static_cast<const unsigned char *>(bits);
    pixels.assign(bytes, bytes + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
}

void TestRenderSink::setText(const char *value, int length)
{
    ++calls;
    text = length < 0 ? std::string(value) : std::string(value, static_cast<size_t>(length));
}

bool TestHost::currentUser(IUser *user)
{
    user->assign(&self);
    return true;
}

bool TestHost::findUser(IUser *user, const char *userId)
{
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
    messages.push_back({userId ? userId : "", document ? document : ""});
    return true;
}

void TestHost::postChatEvent(const char *text, const char *userId, const char *sessionId, int kind,
                             const char *moduleName)
{
    chatEvents.push_back({text, userId, sessionId, kind, moduleName});
}

void TestHost::chooseUsers(const char *token, IUser **, int, int, bool, int)
{
    chooseTokens.push_back(token ? token : "");
}

bool TestHost::showNotification(INotification *notification)
{
    if (auto *shown = dynamic_cast<TestNotification *>(notification))
        shownNotifications.push_back(*shown);
    return true;
}

bool TestHost::postEvent(IChatEvent *event)
{
    if (auto *posted = dynamic_cast<TestChatEvent *>(event))
        postedEvents.push_back(*posted);
    return true;
}

IChatEvent *TestHost::createEvent(uint64_t partnerId, const char *text, int flag)
{
    auto *event = new TestChatEvent;
    event->partner = partnerId;
    event->body = text ? text : "";
    event->eventFlag = flag;
    return event;
}

void TestHost::openLink(const char *link, IVariable *result)
{
    openedLinks.push_back(link ? link : "");
    openLinkResultWasEmpty = result && std::strlen(result->value()) == 0;
}

TestUser &TestHost::addUser(const std::string &id, const std::u16string &name, unsigned status, unsigned kind)
{
    TestUser &user = users[id];
    user = TestUser(id, name, status, kind);
    return user;
}

bool TestHost::userPicture(const char *userId, IImage *image, int flags1, int flags2)
{
    pictureRequests.push_back(std::string(userId ? userId : "") + ' ' + std::to_string(flags1) + ' '
                              + std::to_string(flags2));
    if (!image || picture.pixels.empty())
        return false;
    image->setImage(picture.pixels.data(), picture.w, picture.h);
    return true;
}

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
