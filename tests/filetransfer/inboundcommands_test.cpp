// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include "controlmessages.h"
#include "sessions/ftsession.h"

#include "lib_qelvan/xmlnode.h"

namespace {

std::string request(const std::string &versionAttribute)
{
    // The version text is spliced in as given, leading space included, so an empty argument leaves
    // the attribute out. The request lists one 10-byte entry.
    return "<xml command=\"REQUEST_SEND_FILES\"" + versionAttribute
        + " session_id=\"bob_k9_20240101000000_3\" login_session_key=\"k9\" total_size=\"10\" "
          "total_files_count=\"1\"><files><0 rel_file_path=\"a.txt\" modified_time=\"1\" size=\"10\"/></files></xml>";
}

// As the host writes it: user ids and paths are element names.
std::string dragDrop(const std::vector<std::string> &users, const std::vector<QString> &files)
{
    // The host puts user ids and file paths in element names, not in attributes or values.
    qelvan::XmlNode root;
    root.addChild("command")->setValue("DRAG_DROP_FILES");
    qelvan::XmlNode *userList = root.addChild("users");
    for (const std::string &id : users)
        userList->addChild(id);
    qelvan::XmlNode *fileList = root.addChild("files");
    for (const QString &file : files)
        fileList->addChild(file.toStdString());
    return root.toString(-1, true);
}

} // namespace

class InboundCommandsTest : public PluginFixture
{
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        host.addUser("bob", u"Bob");
        host.addUser("carol", u"Carol");
        // The third argument is given only for this user, and the drag-drop test expects it to
        // receive nothing.
        host.addUser("offline", u"Off", 0);
        plugin->onLogin();
    }

    IUser *user(const std::string &id) { return &host.users.at(id); }
};

TEST_F(InboundCommandsTest, RequestFromOwnAccountIsRefusedWithReplyZero)
{
    // A request arriving from our own account gets reply 0, sent back to "me" with our key instead
    // of the request's k9, and with our version.
    plugin->onPluginMessage(&host.self, request(" version=\"2.0\"").c_str());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].userId, "me");
    EXPECT_EQ(host.messages[0].document,
              "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"bob_k9_20240101000000_3\" login_session_key=\"key1\" "
              "reply=\"0\" version=\"2.0\"/>");
}

class VersionRefusal : public InboundCommandsTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(VersionRefusal, AnswersReplyTwoWithOwnVersion)
{
    // Every version other than exactly "2.0", including a missing one, "2" and "2.00", gets reply
    // 2 with our key and our version, so versions are compared as text.
    plugin->onPluginMessage(user("bob"), request(GetParam()).c_str());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].userId, "bob");
    EXPECT_EQ(host.messages[0].document,
              "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"bob_k9_20240101000000_3\" login_session_key=\"key1\" "
              "reply=\"2\" version=\"2.0\"/>");
}

INSTANTIATE_TEST_SUITE_P(InboundCommandsTest, VersionRefusal,
                         ::testing::Values("", " version=\"2.00\"", " version=\"2\"", " version=\"\"",
                                           " version=\"3.0\""));

TEST_F(InboundCommandsTest, RequestOfTheRightVersionIsAnnouncedNotAnswered)
{
    // The right version sends no answer yet: it shows one notification naming the session and the
    // sender, with the file name in its description.
    plugin->onPluginMessage(user("bob"), request(" version=\"2.0\"").c_str());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(host.shownNotifications.size(), 1u);
    EXPECT_EQ(host.shownNotifications[0].session, "bob_k9_20240101000000_3");
    EXPECT_EQ(host.shownNotifications[0].user, "bob");
    EXPECT_NE(host.shownNotifications[0].description.find(u"a.txt"), std::u16string::npos);
}

TEST_F(InboundCommandsTest, RequestHandsTheListedFilesAndTheDocumentsTotals)
{
    std::vector<FileInfo> entries(61);
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].relativePath = "dir\\f" + std::to_string(i);
        entries[i].size = 2;
        entries[i].modifiedTime = 1700000000;
    }
    // The document lists 60 of the 61 entries, yet the session keeps the document's totals and the
    // sender's key.
    plugin->onPluginMessage(user("bob"), ControlMessages::buildRequest("sid61", "k9", entries, 61, 122).c_str());

    FTSession *session = context().sessions.session("sid61");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->partnerKey(), "k9");
    EXPECT_EQ(session->totalFilesCount(), 61);
    EXPECT_EQ(session->totalSize(), 122u);
    ASSERT_EQ(session->entries().size(), 60u);
    EXPECT_EQ(session->entries()[59].relativePath, "dir\\f59");
    EXPECT_EQ(session->entries()[59].size, 2);
    EXPECT_EQ(session->entries()[59].modifiedTime, 1700000000);
}

TEST_F(InboundCommandsTest, ModuleMissingClosesTheUsersSessionsWithOneWarning)
{
    // A request first opens a session for this user; MODULE_DOES_NOT_EXIST then closes all of that
    // user's sessions and shows one warning.
    plugin->onPluginMessage(user("bob"), request(" version=\"2.0\"").c_str());
    std::vector<std::string> ids;
    ASSERT_TRUE(context().sessions.sessionIdsOfUser("bob", ids));

    plugin->onPluginMessage(user("bob"), "<xml command=\"MODULE_DOES_NOT_EXIST\"/>");
    ids.clear();
    EXPECT_FALSE(context().sessions.sessionIdsOfUser("bob", ids));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Tavrin - File transfer"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Bob does not have the Send Files plugin"));
}

// Names are filled in one pass: a "%2" in the partner's name is shown as it is.
TEST_F(InboundCommandsTest, ModuleMissingWarningKeepsPlaceholdersInTheName)
{
    // The name contains "%2", and it must come out unchanged in the warning text.
    host.users.at("bob").name = u"%2 Bob";
    plugin->onPluginMessage(user("bob"), request(" version=\"2.0\"").c_str());
    plugin->onPluginMessage(user("bob"), "<xml command=\"MODULE_DOES_NOT_EXIST\"/>");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("%2 Bob does not have the Send Files plugin"));
}

TEST_F(InboundCommandsTest, UnknownEmptyOrDamagedDocumentsDoNothing)
{
    // An empty, unknown or missing command, empty or unparsable text, and a lowercase command are
    // all ignored, so command names are matched by case, unlike keys.
    for (const char *document : {"<xml command=\"\"/>", "<xml command=\"HELLO\"/>", "<xml/>", "", "<<<", "garbage",
                                 "<xml command=\"request_send_files\" version=\"2.0\"/>"}) {
        plugin->onPluginMessage(user("bob"), document);
    }
    plugin->onPluginMessage(user("bob"), nullptr);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.chooseTokens.empty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(InboundCommandsTest, ModuleMissingForUserWithoutSessionsShowsNothing)
{
    // A user without sessions gets no warning, and neither does a null sender.
    plugin->onPluginMessage(user("bob"), "<xml command=\"MODULE_DOES_NOT_EXIST\"/>");
    plugin->onPluginMessage(nullptr, "<xml command=\"MODULE_DOES_NOT_EXIST\"/>");
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InboundCommandsTest, RequestAndResponseWithoutSenderAreIgnored)
{
    // Neither a request nor a response is answered when the sender is null.
    plugin->onPluginMessage(nullptr, request("").c_str());
    plugin->onPluginMessage(nullptr, "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"x\" reply=\"1\"/>");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(InboundCommandsTest, DragDropWithoutUsersOpensTheContactPicker)
{
    const QString file = makeFile(QStringLiteral("a.txt"), "abc");
    // With no users, a chooser token is issued, and pendingChoices keeps the dropped files under
    // that token until a contact is picked.
    const std::string document = dragDrop({}, {file});
    plugin->onPluginMessage(nullptr, document.c_str());
    ASSERT_EQ(host.chooseTokens.size(), 1u);
    EXPECT_EQ(context().pendingChoices.value(QString::fromStdString(host.chooseTokens[0])), QStringList{file});
    EXPECT_TRUE(sendings.empty());
}

TEST_F(InboundCommandsTest, DragDropSendsToTheUsersThatCanReceive)
{
    const QString file = makeFile(QStringLiteral("a.txt"), "abc");
    // The unknown id, our own id and the user registered with 0 are skipped. The rest are sent to
    // in list order, each entry named by its file name only, with the total taken from the three
    // bytes written.
    const std::string document = dragDrop({"bob", "offline", "nobody", "me", "carol"}, {file});
    plugin->onPluginMessage(nullptr, document.c_str());
    ASSERT_EQ(sendings.size(), 2u);
    EXPECT_EQ(sendings[0].partnerId, "bob");
    EXPECT_EQ(sendings[1].partnerId, "carol");
    ASSERT_EQ(sendings[0].entries.size(), 1u);
    EXPECT_EQ(sendings[0].entries[0].relativePath, "a.txt");
    EXPECT_EQ(sendings[0].totalSize, 3u);
}

TEST_F(InboundCommandsTest, DragDropWithoutFilesOpensTheChooser)
{
    // With no files, the chooser opens for the listed users and nothing is sent.
    plugin->onPluginMessage(nullptr, dragDrop({"bob"}, {}).c_str());
    ASSERT_EQ(chooserCalls.size(), 1u);
    EXPECT_EQ(chooserCalls[0], QStringList{QStringLiteral("bob")});
    EXPECT_TRUE(sendings.empty());
}

// A contact could otherwise order this client to send its own files to anyone.
TEST_F(InboundCommandsTest, DragDropFromAContactIsIgnored)
{
    const QString file = makeFile(QStringLiteral("secret.txt"), "abc");
    const std::string document = dragDrop({"carol"}, {file});
    // The same document that would send when the sender is null does nothing when it comes from a
    // contact.
    plugin->onPluginMessage(user("bob"), document.c_str());
    EXPECT_TRUE(sendings.empty());
    EXPECT_TRUE(host.chooseTokens.empty());
    EXPECT_TRUE(chooserCalls.empty());
}
