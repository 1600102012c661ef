// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include "pluginimpl.h"

#include "pluginapi/ichatevent.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTranslator>

// Tests here drive the plugin only through its host-facing methods and watch the fixture's
// recorded hooks, message boxes and test host.
class PluginImplTest : public PluginFixture
{
protected:
    // The user logs in; the host knows one contact, bob, who is online.
    void loginWithBob()
    {
        plugin->onLogin();
        host.addUser("bob", u"Bob");
    }
};

TEST_F(PluginImplTest, AnswersTheHostsQueries)
{
    EXPECT_STREQ(plugin->interfaceVersion(), "3.0");
    EXPECT_STREQ(plugin->moduleName(), "file_transfer");
    EXPECT_STREQ(plugin->version(), "3.0");
    // The host identifies the plugin by this number, so it must stay fixed.
    EXPECT_EQ(plugin->typeCode(), 32568);
    EXPECT_TRUE(plugin->supportsMultipleUsers());
    EXPECT_EQ(QString::fromUtf16(plugin->menuTitle()), QStringLiteral("File Transfer"));
    EXPECT_EQ(QString::fromUtf16(plugin->actionTitle()), QStringLiteral("Send Files"));
    EXPECT_EQ(QString::fromUtf16(plugin->description()), QStringLiteral("File Transfer Plugin"));
}

TEST_F(PluginImplTest, IconsComeFromTheCompiledInImage)
{
    EXPECT_FALSE(plugin->fillIcon1(nullptr));
    PlainImage image;
    ASSERT_TRUE(plugin->fillIcon1(&image));
    EXPECT_GT(image.w, 0);
    EXPECT_GT(image.h, 0);
    // Four bytes per pixel, so a 16 by 16 icon would need 16 * 16 * 4 = 1024 bytes.
    EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.w * image.h * 4));
    PlainImage second;
    EXPECT_TRUE(plugin->fillIcon3(&second));
    // The third icon has the same pixels as the first one.
    EXPECT_EQ(second.pixels, image.pixels);
}

TEST_F(PluginImplTest, SettingTheHostTwiceKeepsTheContext)
{
    // The context is process-wide; a second setHost only repoints its host and keeps both the
    // instance and its plugin pointer.
    PluginContext *first = PluginContext::instance();
    TestHost other;
    plugin->setHost(&other);
    EXPECT_EQ(PluginContext::instance(), first);
    EXPECT_EQ(first->host, &other);
    EXPECT_EQ(static_cast<IPlugin *>(first->plugin), plugin);
}

TEST_F(PluginImplTest, EnglishCatalogueIsCompiledIn)
{
    QTranslator probe;
    // Loading from the resource path proves the English catalogue is built in, whatever the plugin
    // itself does.
    EXPECT_TRUE(probe.load(QStringLiteral(":/filetransfer/translations/filetransfer_en")));
    plugin->setLanguage("en");
    EXPECT_FALSE(context().translator.filePath().isEmpty());
    // An unknown language leaves the translator empty, and the titles fall back to their English
    // source text.
    plugin->setLanguage("xx");
    EXPECT_TRUE(context().translator.isEmpty());
    EXPECT_EQ(QString::fromUtf16(plugin->actionTitle()), QStringLiteral("Send Files"));
}

// status 0 is offline, 1 online and 2 away, going by the case names; kind 0 is the only kind that
// is accepted.
struct CanSendCase {
    const char *name;
    const char *id;
    unsigned status;
    unsigned kind;
    bool disabled;
    // The context in which the host asks; with the plugin disabled, only contexts 5 and 9 still
    // answer true.
    int context;
    bool expected;
};

class CanSendTo : public PluginFixture, public ::testing::WithParamInterface<CanSendCase>
{
};

TEST_P(CanSendTo, Answers)
{
    // Login sets the current user to "me", which is what makes the Oneself case refuse.
    plugin->onLogin();
    plugin->setDisabled(GetParam().disabled);
    TestUser user(GetParam().id, u"U", GetParam().status, GetParam().kind);
    EXPECT_EQ(plugin->canSendTo(&user, GetParam().context), GetParam().expected);
}

// Each case name becomes the test name's suffix, so names must be unique and contain only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    PluginImplTest, CanSendTo,
    ::testing::Values(CanSendCase{"Online", "bob", 1, 0, false, 1, true},
                      CanSendCase{"Away", "bob", 2, 0, false, 1, true},
                      CanSendCase{"Offline", "bob", 0, 0, false, 1, false},
                      CanSendCase{"KindOne", "bob", 1, 1, false, 1, false},
                      CanSendCase{"OtherKind", "bob", 1, 2, false, 1, false},
                      CanSendCase{"Oneself", "me", 1, 0, false, 1, false},
                      CanSendCase{"DisabledContext", "bob", 1, 0, true, 1, false},
                      CanSendCase{"DisabledContextFive", "bob", 1, 0, true, 5, true},
                      CanSendCase{"DisabledContextNine", "bob", 1, 0, true, 9, true}),
    [](const ::testing::TestParamInfo<CanSendCase> &info) { return std::string(info.param.name); });

// With no login and no user, the answer depends only on whether the plugin is disabled.
TEST_F(PluginImplTest, NullUserCanBeSentToWhenAvailable)
{
    EXPECT_TRUE(plugin->canSendTo(nullptr, 1));
    plugin->setDisabled(true);
    EXPECT_FALSE(plugin->canSendTo(nullptr, 1));
}

// Only the first count entries are looked at, and any one receiver among them is enough. A count
// of 0 sees nobody, so the answer is false even though an online user is in the array.
TEST_F(PluginImplTest, CanSendToAnyNeedsOneReceiver)
{
    plugin->onLogin();
    TestUser offline("a", u"A", 0);
    TestUser online("b", u"B", 1);
    IUser *none[] = {&offline};
    IUser *some[] = {&offline, &online};
    EXPECT_FALSE(plugin->canSendToAny(none, 1, 1));
    EXPECT_TRUE(plugin->canSendToAny(some, 2, 1));
    EXPECT_FALSE(plugin->canSendToAny(some, 0, 1));
    plugin->setDisabled(true);
    EXPECT_FALSE(plugin->canSendToAny(some, 2, 1));
}

// Self, an offline user and a kind-1 user are each dropped before the chooser or any message box
// is reached.
TEST_F(PluginImplTest, SendToOneselfOfflineOrKindOneDoesNothing)
{
    plugin->onLogin();
    TestUser offline("bob", u"Bob", 0);
    TestUser special("bob", u"Bob", 1, 1);
    plugin->sendTo(&host.self, 1);
    plugin->sendTo(&offline, 1);
    plugin->sendTo(&special, 1);
    EXPECT_TRUE(chooserCalls.empty());
    EXPECT_TRUE(boxes.empty());
}

// While disabled, context 5 still opens the chooser without a message. Context 1 shows one
// information box and does not open the chooser, so the count stays at 1.
TEST_F(PluginImplTest, SendToWhileDisabledExplainsOutsideContextsFiveAndNine)
{
    plugin->onLogin();
    TestUser bob("bob", u"Bob");
    plugin->setDisabled(true);
    plugin->sendTo(&bob, 5); // still offered there
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(chooserCalls.size(), 1u);
    plugin->sendTo(&bob, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Tavrin"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("This plugin is disabled. Contact your administrator for more details."));
    EXPECT_EQ(chooserCalls.size(), 1u);
}

// The chooser is given the partner ids, and the one chosen 5-byte file becomes a single sending to
// that partner.
TEST_F(PluginImplTest, SendToOpensTheChooserForThatUser)
{
    loginWithBob();
    const QString file = makeFile(QStringLiteral("one.bin"), "12345");
    chooserResult = QStringList{file};
    plugin->sendTo(&host.users.at("bob"), 1);
    ASSERT_EQ(chooserCalls.size(), 1u);
    EXPECT_EQ(chooserCalls[0], QStringList{QStringLiteral("bob")});
    ASSERT_EQ(sendings.size(), 1u);
    const Sending &sending = sendings[0];
    EXPECT_EQ(sending.partnerId, "bob");
    // The target folder is the canonical path of the folder holding the chosen file, here the test
    // folder.
    EXPECT_EQ(sending.targetFolder, QFileInfo(dir.path()).canonicalFilePath());
    EXPECT_EQ(sending.totalFilesCount, 1);
    EXPECT_EQ(sending.totalSize, 5u);
    ASSERT_EQ(sending.entries.size(), 1u);
    EXPECT_EQ(sending.entries[0].relativePath, "one.bin");
    // The local path is absolute with backslashes, so "/t/d/one.bin" becomes "\t\d\one.bin"; the
    // relative path is taken against the target folder.
    EXPECT_EQ(sending.entries[0].localPath, (QFileInfo(file).absoluteFilePath().replace('/', '\\')).toStdString());
    EXPECT_EQ(sending.entries[0].size, 5);
    // Modification time is compared in whole seconds since the epoch.
    EXPECT_EQ(sending.entries[0].modifiedTime, QFileInfo(file).lastModified().toSecsSinceEpoch());
}

// The chooser gets everyone who can receive, in array order, including zed whom the host does not
// know. Offline and self are left out. Sendings go only to users the host knows.
TEST_F(PluginImplTest, SendToManySkipsWhoCannotReceiveOrIsUnknown)
{
    loginWithBob();
    host.addUser("carol", u"Carol");
    TestUser stranger("zed", u"Zed");
    TestUser offline("off", u"Off", 0);
    chooserResult = QStringList{makeFile(QStringLiteral("a"), "1"), makeFile(QStringLiteral("b"), "22")};
    IUser *users[] = {&host.users.at("bob"), &offline, &stranger, &host.self, &host.users.at("carol")};
    plugin->sendToMany(users, 5, 1);
    ASSERT_EQ(chooserCalls.size(), 1u);
    EXPECT_EQ(chooserCalls[0], (QStringList{QStringLiteral("bob"), QStringLiteral("zed"), QStringLiteral("carol")}));
    ASSERT_EQ(sendings.size(), 2u); // zed is not known to the host
    EXPECT_EQ(sendings[0].partnerId, "bob");
    EXPECT_EQ(sendings[1].partnerId, "carol");
    // Two files of 1 and 2 bytes: a count of 2 and a total of 1 + 2 = 3 bytes.
    EXPECT_EQ(sendings[1].totalFilesCount, 2);
    EXPECT_EQ(sendings[1].totalSize, 3u);
}

// chooserResult is left empty, so the chooser returns nothing.
TEST_F(PluginImplTest, EmptyChoiceSendsNothing)
{
    loginWithBob();
    plugin->sendTo(&host.users.at("bob"), 1);
    EXPECT_EQ(chooserCalls.size(), 1u);
    EXPECT_TRUE(sendings.empty());
}

// If a folder is among the chosen paths, the whole list goes to indexFolders and nothing is sent
// directly. The base is their common parent "top", and the paths are passed on unchanged.
TEST_F(PluginImplTest, FoldersGoToTheFolderWalk)
{
    loginWithBob();
    const QString file = makeFile(QStringLiteral("top/a.txt"), "a");
    QDir().mkpath(path(QStringLiteral("top/sub")));
    chooserResult = QStringList{file, path(QStringLiteral("top/sub"))};
    plugin->sendTo(&host.users.at("bob"), 1);
    EXPECT_TRUE(sendings.empty());
    ASSERT_EQ(indexings.size(), 1u);
    EXPECT_EQ(indexings[0].baseFolder, QFileInfo(path(QStringLiteral("top"))).canonicalFilePath());
    EXPECT_EQ(indexings[0].recipients, QStringList{QStringLiteral("bob")});
    EXPECT_EQ(indexings[0].paths, chooserResult);
}

// A send with no recipients asks the host to choose users and leaves a token for the pending
// paths.
TEST_F(PluginImplTest, ChosenUsersReceiveThePendingPaths)
{
    loginWithBob();
    const QString file = makeFile(QStringLiteral("a.txt"), "abc");
    context().send({}, {file});
    ASSERT_EQ(host.chooseTokens.size(), 1u);
    const std::string token = host.chooseTokens[0];
    // rfind at position 0 returns 0 only when the token starts with this prefix.
    EXPECT_EQ(token.rfind("me_key1_", 0), 0u);

    TestUser offline("off", u"Off", 0);
    IUser *users[] = {&offline, &host.users.at("bob")};
    // The pending paths go to the chosen users who can receive, here bob only. No chooser is
    // opened, and the token's entry is removed.
    plugin->onUsersChosen(users, 2, token.c_str());
    EXPECT_TRUE(chooserCalls.empty());
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].partnerId, "bob");
    EXPECT_TRUE(context().pendingChoices.isEmpty());
}

// An unknown token has no pending paths, so the file chooser opens instead. Because chooserResult
// is empty, nothing is sent.
TEST_F(PluginImplTest, UnknownTokenOpensTheChooserAndSendsNothingWithoutPaths)
{
    loginWithBob();
    IUser *users[] = {&host.users.at("bob")};
    plugin->onUsersChosen(users, 1, "no-such-token");
    EXPECT_EQ(chooserCalls.size(), 1u);
    EXPECT_TRUE(sendings.empty());
}

// Mended: a path that did not exist went out in the request and broke the transfer. Drops,
// the send-to entry and the host's own orders all come this way.
TEST_F(PluginImplTest, MissingPathsAreNamedAndNeverRequested)
{
    // The box names only the missing path, and the present file is still sent on its own.
    loginWithBob();
    const QString present = makeFile(QStringLiteral("here.txt"), "here");
    const QString missing = path(QStringLiteral("gone.txt"));
    context().send({QStringLiteral("bob")}, {present, missing});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(missing)) << boxes[0].text.toStdString();
    EXPECT_FALSE(boxes[0].text.contains(present));
    ASSERT_EQ(sendings.size(), 1u);
    ASSERT_EQ(sendings[0].entries.size(), 1u);
    EXPECT_EQ(sendings[0].entries[0].relativePath, "here.txt");

    // With only the missing path, the box still appears, but there is no sending and no chooser.
    context().send({QStringLiteral("bob")}, {missing});
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(sendings.size(), 1u) << "nothing left: nothing is sent";
    EXPECT_TRUE(chooserCalls.empty()) << "and no chooser stands in for the missing paths";
}

// Each send without recipients gets its own token. Cancelling drops the first, and an empty choice
// (null, 0) drops the second.
TEST_F(PluginImplTest, CancelledOrEmptyChoiceForgetsTheToken)
{
    plugin->onLogin();
    context().send({}, {makeFile(QStringLiteral("a"), "1")});
    context().send({}, {makeFile(QStringLiteral("b"), "1")});
    ASSERT_EQ(host.chooseTokens.size(), 2u);
    EXPECT_NE(host.chooseTokens[0], host.chooseTokens[1]);
    plugin->onUsersChoiceCancelled(host.chooseTokens[0].c_str());
    plugin->onUsersChosen(nullptr, 0, host.chooseTokens[1].c_str());
    EXPECT_TRUE(context().pendingChoices.isEmpty());
    EXPECT_TRUE(sendings.empty());
    EXPECT_TRUE(chooserCalls.empty());
}

TEST_F(PluginImplTest, LinksOfKindFiveAreOpenedByTheHost)
{
    // Only kind 5 is opened, and just its first length bytes: 10 of this string give "/tmp/x.txt".
    // Kind 4 is ignored, and an empty kind-5 link opens nothing.
    plugin->onLinkActivated(5, "/tmp/x.txtGARBAGE", 10);
    plugin->onLinkActivated(4, "/tmp/y", 6);
    plugin->onLinkActivated(5, "", 0);
    ASSERT_EQ(host.openedLinks.size(), 1u);
    EXPECT_EQ(host.openedLinks[0], "/tmp/x.txt");
    EXPECT_TRUE(host.openLinkResultWasEmpty);
}

// A connection whose version "2.0" differs from the plugin's "3.0" is closed exactly once.
TEST_F(PluginImplTest, IncomingConnectionOfAnotherVersionIsClosed)
{
    TestUser bob("bob", u"Bob");
    TestConnection old;
    old.version = "2.0";
    plugin->onIncomingConnection(&bob, &old);
    EXPECT_EQ(old.closeCount, 1);
    // A null connection must be ignored without a crash.
    plugin->onIncomingConnection(&bob, nullptr);
}

TEST_F(PluginImplTest, SettingsWindowIsMadeOnceAndDroppedAtLogout)
{
    plugin->onLogin();
    int made = 0;
    // The hook is replaced after login, so this test counts every dialog the plugin creates.
    context().hooks.createSettingsDialog = [&made] {
        ++made;
        return new QWidget;
    };
    plugin->showSettings();
    // The second call reuses the window that already exists rather than creating another.
    plugin->showSettings();
    EXPECT_EQ(made, 1);
    ASSERT_NE(context().settingsDialog, nullptr);
    EXPECT_TRUE(context().settingsDialog->isVisible());
    // Logout deletes the settings window, clears the pointer and marks the plugin as logged out.
    plugin->onLogout();
    EXPECT_EQ(context().settingsDialog, nullptr);
    EXPECT_FALSE(context().loggedIn);
}

TEST_F(PluginImplTest, LoginFillsTheUserAndLogoutDropsPerLoginState)
{
    plugin->onLogin();
    EXPECT_STREQ(context().currentUser.id(), "me");
    EXPECT_TRUE(context().loggedIn);
    context().lastSavePath = QStringLiteral("/x");
    // A send without recipients leaves a pending choice, so logout has one to drop.
    context().send({}, {QStringLiteral("/y")});
    // This lookup loads the saved paths, so logout can be seen to unload them.
    EXPECT_EQ(context().savedPaths.lookupPath("k"), "");
    EXPECT_TRUE(context().savedPaths.isLoaded());
    plugin->onLogout();
    EXPECT_TRUE(context().lastSavePath.isEmpty());
    EXPECT_TRUE(context().pendingChoices.isEmpty());
    EXPECT_FALSE(context().savedPaths.isLoaded());
}

// Session ids that match no session, null items and user changes are passed in; the test only
// requires that none of them crash.
TEST_F(PluginImplTest, HostItemsWithoutSessionsAreHarmless)
{
    PlainChatEvent event;
    event.eventFlag = 1;
    event.session = "none";
    PlainNotification notification;
    notification.session = "none";
    plugin->onEventActivated(&event);
    plugin->onEventActivated(nullptr);
    plugin->onNotificationClicked(&notification, 0);
    plugin->onNotificationAction(&notification, 1);
    plugin->onNotificationAction(nullptr, 1);
    TestUser bob("bob", u"Bob");
    plugin->onUserStatusChanged(&bob);
    plugin->onUserStatusChanged(nullptr);
    plugin->onUserInfoChanged(&bob);
    plugin->onUserPictureChanged(&bob);
    plugin->onPresenceChanged(&bob);
    SUCCEED();
}
