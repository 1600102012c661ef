// SPDX-License-Identifier: MIT
#include "controlmessages.h"

#include "lib_qelvan/xmlnode.h"

#include <gtest/gtest.h>

namespace {

// Fills only the three fields a request carries; localPath and isDirectory keep their defaults.
FileInfo entry(const std::string &relativePath, int64_t size, int64_t modifiedTime)
{
    FileInfo info;
    info.relativePath = relativePath;
    info.size = size;
    info.modifiedTime = modifiedTime;
    return info;
}

// The result of parse is not checked, so text that fails to parse still reaches readRequest.
ControlMessages::Request readRequestText(const std::string &text)
{
    qelvan::XmlNode root;
    root.parse(text);
    return ControlMessages::readRequest(root);
}

} // namespace

// The written attribute order is fixed: command, version, session id, key, total size, file count.
// Each entry is an element named by its index, holding path, modified time and size. Backslashes
// in paths are written as they are.
TEST(ControlMessagesTest, RequestOfTwoFilesIsWrittenExactly)
{
    const std::string text = ControlMessages::buildRequest(
        "me_k_20240101000000_0", "k", {entry("a.txt", 100, 1700000000), entry("dir\\b.txt", 23, 1700000001)}, 2, 123);
    EXPECT_EQ(text,
              "<xml command=\"REQUEST_SEND_FILES\" version=\"2.0\" session_id=\"me_k_20240101000000_0\" "
              "login_session_key=\"k\" total_size=\"123\" total_files_count=\"2\"><files>"
              "<0 rel_file_path=\"a.txt\" modified_time=\"1700000000\" size=\"100\"/>"
              "<1 rel_file_path=\"dir\\b.txt\" modified_time=\"1700000001\" size=\"23\"/></files></xml>");
}

// An empty entry list gives an empty string rather than a request that lists no files.
TEST(ControlMessagesTest, RequestWithoutEntriesIsNotBuilt)
{
    EXPECT_EQ(ControlMessages::buildRequest("s", "k", {}, 0, 0), "");
}

// Sixty-one entries go in but only sixty are listed, named 0 to 59. total_files_count and
// total_size still carry the caller's figures, 61 and 1830.
TEST(ControlMessagesTest, RequestOfSixtyOneFilesListsSixty)
{
    std::vector<FileInfo> entries;
    for (int i = 0; i < 61; ++i)
        entries.push_back(entry("f" + std::to_string(i), i, 1));
    const std::string text = ControlMessages::buildRequest("s", "k", entries, 61, 1830);

    qelvan::XmlNode root;
    ASSERT_TRUE(root.parse(text));
    // Attributes are reached as children of the parsed node, by name.
    EXPECT_EQ(root.child("total_files_count")->value(), "61");
    qelvan::XmlNode *files = root.child("files");
    ASSERT_EQ(files->childCount(), 60);
    EXPECT_EQ(files->childAt(0)->name(), "0");
    EXPECT_EQ(files->childAt(59)->name(), "59");
    EXPECT_EQ(files->childAt(59)->child("rel_file_path")->value(), "f59");

    // Reading the text back keeps the same split: 60 entries, with the document's totals.
    const ControlMessages::Request request = readRequestText(text);
    EXPECT_EQ(request.entries.size(), 60u);
    EXPECT_EQ(request.totalFilesCount, 61u);
    EXPECT_EQ(request.totalSize, 1830u);
}

// A reply carries session id, key and a numeric code. The takeover notice takes no code, adds
// peer_id and writes reply 0. The versioned refusal appends our version after the code, which is 2
// here.
TEST(ControlMessagesTest, ReplyFormsAreWrittenExactly)
{
    EXPECT_EQ(ControlMessages::buildReply("s1", "k1", ReplyCode::Accepted),
              "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"s1\" login_session_key=\"k1\" reply=\"1\"/>");
    EXPECT_EQ(ControlMessages::buildTakeoverNotice("s1", "pk", "bob"),
              "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"s1\" login_session_key=\"pk\" peer_id=\"bob\" "
              "reply=\"0\"/>");
    EXPECT_EQ(ControlMessages::buildVersionedRefusal("s1", "k1", ReplyCode::VersionMismatch),
              "<xml command=\"RESPONSE_SEND_FILES\" session_id=\"s1\" login_session_key=\"k1\" reply=\"2\" "
              "version=\"2.0\"/>");
}

// Ampersand, angle brackets and both quote kinds survive a write and a read. A negative modified
// time is kept, and fields a request does not carry stay at their defaults.
TEST(ControlMessagesTest, RelativePathWithMarkupCharactersRoundTrips)
{
    const std::string name = "a&b<c>d'e\"f.txt";
    const ControlMessages::Request request =
        readRequestText(ControlMessages::buildRequest("s", "k", {entry(name, 5, -3)}, 1, 5));
    ASSERT_EQ(request.entries.size(), 1u);
    EXPECT_EQ(request.entries[0].relativePath, name);
    EXPECT_EQ(request.entries[0].size, 5);
    EXPECT_EQ(request.entries[0].modifiedTime, -3);
    EXPECT_TRUE(request.entries[0].localPath.empty());
    EXPECT_FALSE(request.entries[0].isDirectory);
}

// value() matches keys whatever their case and gives an empty string for a missing key. Reply 4
// reads as CommunicationError.
TEST(ControlMessagesTest, KeysAreFoundWhateverTheirCase)
{
    qelvan::XmlNode root;
    root.parse("<xml COMMAND=\"RESPONSE_SEND_FILES\" SESSION_ID=\"s9\" Reply=\"4\"/>");
    EXPECT_EQ(ControlMessages::value(root, "command"), "RESPONSE_SEND_FILES");
    EXPECT_EQ(ControlMessages::value(root, "session_id"), "s9");
    EXPECT_EQ(ControlMessages::readReply(root), ReplyCode::CommunicationError);
    EXPECT_EQ(ControlMessages::value(root, "login_session_key"), "");
}

// Guards the reader against a child with an empty name: fetching it by name adds a new child
// each time, which used to extend the loop without end.
TEST(ControlMessagesTest, ChildWithEmptyNameCannotExtendTheReadingLoop)
{
    // The middle child has an empty name yet still counts as an entry, with an empty path, so the
    // reader takes children by position and reads exactly three.
    qelvan::XmlNode root;
    qelvan::XmlNode *files = root.addChild("files");
    files->addChild("0")->addChild("rel_file_path")->setValue("a");
    files->addChild("");
    files->addChild("2")->addChild("rel_file_path")->setValue("c");

    const ControlMessages::Request request = ControlMessages::readRequest(root);
    ASSERT_EQ(request.entries.size(), 3u);
    EXPECT_EQ(request.entries[0].relativePath, "a");
    EXPECT_EQ(request.entries[1].relativePath, "");
    EXPECT_EQ(request.entries[2].relativePath, "c");
}

// Fault: each entry was looked up by name, which made a flood of entries quadratic.
TEST(ControlMessagesTest, EntriesAreReadByPlaceAndNoMoreThanARequestCarries)
{
    // Two elements both named "0" give two entries in document order, which only reading by
    // position can produce.
    const ControlMessages::Request request = readRequestText(
        "<xml><files><0 rel_file_path=\"first\"/><0 rel_file_path=\"second\"/></files></xml>");
    ASSERT_EQ(request.entries.size(), 2u);
    EXPECT_EQ(request.entries[0].relativePath, "first");
    EXPECT_EQ(request.entries[1].relativePath, "second");

    // Of a thousand entries only MaxListedFiles are read. The last one kept is f59, so the cap
    // keeps the first entries in order.
    std::string flood = "<xml><files>";
    for (int i = 0; i < 1000; ++i)
        flood += "<" + std::to_string(i) + " rel_file_path=\"f" + std::to_string(i) + "\"/>";
    const ControlMessages::Request capped = readRequestText(flood + "</files></xml>");
    ASSERT_EQ(capped.entries.size(), static_cast<size_t>(ControlMessages::MaxListedFiles));
    EXPECT_EQ(capped.entries.back().relativePath, "f59");
}

// A text and the results toSigned and toUnsigned must give for it.
struct NumberCase {
    const char *text;
    int64_t signedValue;
    uint64_t unsignedValue;
};

class NumberReading : public ::testing::TestWithParam<NumberCase>
{
};

// Both functions must agree with the table row, so every row checks the signed and the unsigned
// reading at once.
TEST_P(NumberReading, ReadsLeadingDigits)
{
    EXPECT_EQ(ControlMessages::toSigned(GetParam().text), GetParam().signedValue);
    EXPECT_EQ(ControlMessages::toUnsigned(GetParam().text), GetParam().unsignedValue);
}

// Leading whitespace is skipped, an optional sign is taken, and reading stops at the first
// non-digit; with no digit the result is 0, and a space after the sign also gives 0. Overflow
// saturates at INT64_MAX, INT64_MIN or UINT64_MAX. toUnsigned gives 0 for any signed text, even
// "+7".
INSTANTIATE_TEST_SUITE_P(
    ControlMessagesTest, NumberReading,
    ::testing::Values(NumberCase{"1abc", 1, 1}, NumberCase{"x", 0, 0}, NumberCase{"", 0, 0},
                      NumberCase{"-5", -5, 0}, NumberCase{"+7", 7, 0}, NumberCase{" \t\n42", 42, 42},
                      NumberCase{"0012", 12, 12}, NumberCase{"- 5", 0, 0},
                      NumberCase{"9223372036854775807", INT64_MAX, 9223372036854775807ull},
                      NumberCase{"-9223372036854775808", INT64_MIN, 0},
                      NumberCase{"99999999999999999999999", INT64_MAX, UINT64_MAX},
                      NumberCase{"-99999999999999999999999", INT64_MIN, 0},
                      NumberCase{"18446744073709551615", INT64_MAX, UINT64_MAX}));

// total_size is read unsigned, so -5 becomes 0, while an entry's size is signed and keeps -5.
TEST(ControlMessagesTest, NegativeTotalReadsAsZeroAndNegativeSizeStays)
{
    const ControlMessages::Request request =
        readRequestText("<xml total_size=\"-5\" total_files_count=\"1\"><files><0 size=\"-5\"/></files></xml>");
    EXPECT_EQ(request.totalSize, 0u);
    ASSERT_EQ(request.entries.size(), 1u);
    EXPECT_EQ(request.entries[0].size, -5);
}

// The reply text and the code expected from it; an empty optional means no code.
struct ReplyCase {
    const char *text;
    std::optional<ReplyCode> reply;
};

class ReplyReading : public ::testing::TestWithParam<ReplyCase>
{
};

// Only the reply attribute varies; the command is always RESPONSE_SEND_FILES.
TEST_P(ReplyReading, KnowsTheFiveCodesAndNothingElse)
{
    qelvan::XmlNode root;
    root.parse(std::string("<xml command=\"RESPONSE_SEND_FILES\" reply=\"") + GetParam().text + "\"/>");
    EXPECT_EQ(ControlMessages::readReply(root), GetParam().reply);
}

// Only 0 to 4 map to codes, and an empty reply reads as 0. The values 5 and -1, and one past 32
// bits, give no code.
INSTANTIATE_TEST_SUITE_P(
    ControlMessagesTest, ReplyReading,
    ::testing::Values(ReplyCase{"0", ReplyCode::Refused}, ReplyCase{"", ReplyCode::Refused},
                      ReplyCase{"1", ReplyCode::Accepted}, ReplyCase{"2", ReplyCode::VersionMismatch},
                      ReplyCase{"3", ReplyCode::ConnectionFailed}, ReplyCase{"4", ReplyCode::CommunicationError},
                      ReplyCase{"5", std::nullopt}, ReplyCase{"-1", std::nullopt},
                      // A code beyond 32 bits must not wrap onto one of the five (2^32 + 1).
                      ReplyCase{"4294967297", std::nullopt}));

// Short events are a colon, the kind, a newline and a fixed message. Completion events add count,
// size, session id and names as four more lines, six fields in all. A size of UINT64_MAX survives
// the round trip.
TEST(ControlMessagesTest, ChatEventsAreWrittenExactlyAndReadBack)
{
    EXPECT_EQ(ControlMessages::buildEvent(ChatEventKind::Rejected), ":6\nFile transfer has been rejected");
    EXPECT_EQ(ControlMessages::buildEvent(ChatEventKind::CanceledByPartner), ":7\nFile transfer has been canceled");
    EXPECT_EQ(ControlMessages::buildEvent(ChatEventKind::Canceled), ":8\nFile transfer has been canceled");
    EXPECT_EQ(ControlMessages::buildCompletionEvent(ChatEventKind::FileSent, 1, 5, "sid", "a.txt"),
              ":3\nSending file completed\n1\n5\nsid\na.txt");
    const std::string several = ControlMessages::buildCompletionEvent(ChatEventKind::FilesSent, 7, 18446744073709551615ull,
                                                                      "sid", "a:b:c:...");
    EXPECT_EQ(several, ":1\nSending files completed\n7\n18446744073709551615\nsid\na:b:c:...");

    // readEvent expects the text after the leading colon, so substr(1) drops it.
    const ControlMessages::ChatEvent event = ControlMessages::readEvent(several.substr(1));
    EXPECT_EQ(event.fieldCount, 6u);
    EXPECT_EQ(event.kind, ChatEventKind::FilesSent);
    EXPECT_EQ(event.count, 7);
    EXPECT_EQ(event.size, UINT64_MAX);
    EXPECT_EQ(event.sessionId, "sid");
    EXPECT_EQ(event.names, "a:b:c:...");
    EXPECT_EQ(ControlMessages::readEvent("8\nFile transfer has been canceled").kind, ChatEventKind::Canceled);
}
