// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include "chateventrenderer.h"
#include "transferengine/ftutility.h"

namespace {

// The partner's numeric id. SetUp registers a host user under the same id written as a string, so
// the partner's name resolves unless a test passes another id.
constexpr uint64_t PartnerId = 4711;

} // namespace

// Each test stores a chat-event text, has the plugin render it into a test sink, and checks the
// markup that comes out.
class ChatEventsTest : public PluginFixture
{
protected:
    // The user is added before login, so the partner is already known to the host when the plugin
    // logs in.
    void SetUp() override
    {
        PluginFixture::SetUp();
        host.addUser("4711", u"Bob");
        plugin->onLogin();
    }

    // The source carries the stored text, which side sent it and the partner's id. The whole sink
    // is returned so a test can also check how many times it was written to.
    TestRenderSink render(const std::string &text, bool fromPartner)
    {
        PlainRenderSource source(text, fromPartner, PartnerId);
        TestRenderSink sink;
        plugin->renderChatEvent(&source, &sink);
        return sink;
    }

    // Expects exactly one write, so a text that renders nothing fails here instead of passing as
    // an empty string.
    std::string renderText(const std::string &text, bool fromPartner)
    {
        const TestRenderSink sink = render(text, fromPartner);
        EXPECT_EQ(sink.calls, 1);
        return sink.text;
    }

    // Expected sizes come from FTUtility::formatSize itself, so these tests hold whatever units or
    // rounding it chooses.
    static std::string size(uint64_t bytes) { return FTUtility::formatSize(bytes).toStdString(); }
};

// Texts that are not event records pass through as they are, and even an empty text is written
// once.
TEST_F(ChatEventsTest, PlainTextsPassUnchanged)
{
    EXPECT_EQ(renderText("Partner has gone offline", false), "Partner has gone offline");
    EXPECT_EQ(renderText("", true), "");
}

// A colon with a kind but no second line is never written, from either side; a lone colon counts
// the same.
TEST_F(ChatEventsTest, OneFieldRendersNothingAtAll)
{
    EXPECT_EQ(render(":8", false).calls, 0);
    EXPECT_EQ(render(":", true).calls, 0);
}

// One stored record, the side it came from and the exact expected text; an empty expectation still
// means one write, of nothing.
struct ShortCase {
    const char *stored;
    bool fromPartner;
    const char *expected;
};

class ShortEvents : public ChatEventsTest, public ::testing::WithParamInterface<ShortCase>
{
};

// Which party the sentence names depends on both the kind and fromPartner: ":8" read on our side
// gives "You canceled", and ":7" read on our side names the partner.
TEST_P(ShortEvents, RenderFromThisSide)
{
    EXPECT_EQ(renderText(GetParam().stored, GetParam().fromPartner), GetParam().expected);
}

// Kinds 8 and 7 are cancels, and 6 and 5 are rejections. Spaces around the kind and the message
// are trimmed. Kind 9, a non-numeric kind, and three or seven fields on a short kind all render as
// empty text.
INSTANTIATE_TEST_SUITE_P(
    ChatEventsTest, ShortEvents,
    ::testing::Values(ShortCase{":8\nFile transfer has been canceled", false, "You canceled the transfer"},
                      ShortCase{":8\nFile transfer has been canceled", true, "Bob canceled the transfer"},
                      ShortCase{":7\nFile transfer has been canceled", false, "Bob canceled the transfer"},
                      ShortCase{":7\nFile transfer has been canceled", true, "You canceled the transfer"},
                      ShortCase{":6\nFile transfer has been rejected", false, "You rejected the file transfer"},
                      ShortCase{":6\nFile transfer has been rejected", true, "Bob rejected the file transfer"},
                      ShortCase{":5\nx", false, "Bob rejected the file transfer"},
                      ShortCase{":5\nx", true, "You rejected the file transfer"},
                      ShortCase{":  8 \n x ", false, "You canceled the transfer"},
                      ShortCase{":9\nx", false, ""}, ShortCase{":x\ny", false, ""},
                      ShortCase{":8\na\nb", false, ""}, ShortCase{":8\na\nb\nc\nd\ne\nf", false, ""},
                      // A kind beyond 32 bits must not wrap onto one of the eight (2^32 + 7).
                      ShortCase{":4294967303\nx", false, ""}));

// A completion record has six fields: kind, message, count, total size, session id and
// colon-separated names. Each name is followed by [br]. No link is added because no folder is
// remembered for this session id.
TEST_F(ChatEventsTest, CompletionWithoutSavedPathHasNoLinks)
{
    const std::string stored = ":1\nSending files completed\n2\n2048\nme_key1_20240101000000_0\na.txt:b.txt";
    EXPECT_EQ(renderText(stored, false),
              "Bob has received your [b]2[/b] files (" + size(2048) + "):[br]a.txt[br]b.txt[br]");
    EXPECT_EQ(renderText(stored, true), "Bob has sent you [b]2[/b] files (" + size(2048) + "):[br]a.txt[br]b.txt[br]");
}

// Kind 2 renders like kind 1 and kind 4 like kind 3. A single file puts its name in the brackets
// and its size on the next line; several files show a bold count, with the size in the brackets.
TEST_F(ChatEventsTest, KindsTwoAndFourRenderAsOneAndThreeOnOwnSide)
{
    EXPECT_EQ(renderText(":2\nx\n3\n10\n\na:b:c", false),
              "Bob has received your [b]3[/b] files (" + size(10) + "):[br]a[br]b[br]c[br]");
    EXPECT_EQ(renderText(":4\nx\n1\n10\n\na", false), "Bob has received your file (a):[br]" + size(10) + "[br]");
    EXPECT_EQ(renderText(":3\nx\n1\n10\n\na", true), "Bob has sent you a file (a):[br]" + size(10) + "[br]");
}

// The remembered folder's backslashes become slashes. A single file gets two links: first to the
// file inside that folder, then to the folder itself.
TEST_F(ChatEventsTest, SingleFileCompletionLinksTheFileThenTheFolder)
{
    context().savedPaths.rememberPath("sid", "\\home\\me\\Received Files");
    EXPECT_EQ(renderText(":3\nSending file completed\n1\n5\nsid\nreport.pdf", false),
              "Bob has received your file (report.pdf):[br]" + size(5)
                  + "[br][furl=/home/me/Received Files/report.pdf]Open the file[/furl][br]"
                    "[furl=/home/me/Received Files]Open the directory[/furl]");
}

// Several files get only the folder link, and "..." is listed like any other name.
TEST_F(ChatEventsTest, SeveralFilesLinkOnlyTheFolder)
{
    context().savedPaths.rememberPath("sid", "\\data\\in");
    EXPECT_EQ(renderText(":1\nx\n5\n100\nsid\na:b:c:...", true),
              "Bob has sent you [b]5[/b] files (" + size(100)
                  + "):[br]a[br]b[br]c[br]...[br][furl=/data/in]Open the directory[/furl]");
}

// Brackets in the saved folder are swapped for control bytes inside the furl target, so the target
// cannot close the tag early.
TEST_F(ChatEventsTest, BracketsInLinkTargetsAreEncoded)
{
    context().savedPaths.rememberPath("sid", "\\in[1]");
    EXPECT_EQ(renderText(":1\nx\n2\n1\nsid\na:b", false),
              "Bob has received your [b]2[/b] files (" + size(1) + "):[br]a[br]b[br][furl=/in\x02" "1\x03]Open the "
              "directory[/furl]");
}

// A partner's file names must not open or close markup in our conversation.
TEST_F(ChatEventsTest, BracketsInNamesAreEncoded)
{
    // No "[furl" survives in the output, and the partner's name text reappears with each bracket
    // swapped for a control byte.
    const std::string text = renderText(":1\nx\n2\n1\n\n[furl=/etc/passwd]x[/furl]:b", true);
    EXPECT_EQ(text.find("[furl"), std::string::npos);
    EXPECT_NE(text.find("\x02" "furl=/etc/passwd\x03" "x\x02/furl\x03"), std::string::npos);
}

// A partner's name is theirs to choose: it must not bring markup either.
TEST_F(ChatEventsTest, BracketsInThePartnersNameAreEncoded)
{
    // The name is changed after login, and the changed name is what appears, with its brackets
    // encoded.
    host.users.at("4711").name = u"[b]Bob[/b]";
    EXPECT_EQ(renderText(":7\nx", false), "\x02" "b\x03" "Bob\x02/b\x03 canceled the transfer");
}

// The file name the partner sends for a single-file completion.
struct UnsafeNameCase {
    const char *name;
};

class UnsafeFileNames : public ChatEventsTest, public ::testing::WithParamInterface<UnsafeNameCase>
{
};

// The single-file link joins the partner's name to our folder: only a bare name may be joined.
TEST_P(UnsafeFileNames, GetNoFileLink)
{
    // A folder is remembered, so the directory link must still appear while the file link is
    // dropped.
    context().savedPaths.rememberPath("sid", "\\in");
    const std::string text = renderText(std::string(":3\nx\n1\n1\nsid\n") + GetParam().name, true);
    EXPECT_EQ(text.find("Open the file"), std::string::npos) << text;
    EXPECT_NE(text.find("[furl=/in]Open the directory[/furl]"), std::string::npos) << text;
}

// Covers both separator styles, an absolute path, the two dot names and an empty name.
INSTANTIATE_TEST_SUITE_P(ChatEventsTest, UnsafeFileNames,
                         ::testing::Values(UnsafeNameCase{"..\\..\\bin\\sh"}, UnsafeNameCase{"../../etc/passwd"},
                                           UnsafeNameCase{"/etc/passwd"}, UnsafeNameCase{".."}, UnsafeNameCase{"."},
                                           UnsafeNameCase{""}, UnsafeNameCase{"sub\\x.txt"}));

// A "%2" in a name is shown as it is: every text is filled in one pass.
TEST_F(ChatEventsTest, PlaceholdersInNamesStayAsTheyAre)
{
    // The partner's name and both file names hold "%n" text, and all of it comes out unchanged.
    host.users.at("4711").name = u"%2%3";
    EXPECT_EQ(renderText(":1\nx\n2\n7\n\n%1:%5", false),
              "%2%3 has received your [b]2[/b] files (" + size(7) + "):[br]%1[br]%5[br]");
}

TEST_F(ChatEventsTest, UnknownPartnerRendersWithAnEmptyName)
{
    // Id 999 has no host user, so the name is empty and the sentence starts with a space.
    PlainRenderSource source(":7\nx", false, 999);
    TestRenderSink sink;
    plugin->renderChatEvent(&source, &sink);
    EXPECT_EQ(sink.text, " canceled the transfer");
}

// Either kind of slash and ".." fail the check, while "..." passes because it is neither dot name.
TEST(ChatEventRendererTest, PlainFileNames)
{
    EXPECT_TRUE(ChatEventRenderer::isPlainFileName(QStringLiteral("a.txt")));
    EXPECT_TRUE(ChatEventRenderer::isPlainFileName(QStringLiteral("...")));
    EXPECT_FALSE(ChatEventRenderer::isPlainFileName(QStringLiteral("a/b")));
    EXPECT_FALSE(ChatEventRenderer::isPlainFileName(QStringLiteral("a\\b")));
    EXPECT_FALSE(ChatEventRenderer::isPlainFileName(QStringLiteral("..")));
}
