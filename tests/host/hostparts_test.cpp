// SPDX-License-Identifier: MIT
#include "authenticator.h"
#include "hostwindow.h"
#include "pluginhost.h"
#include "roster.h"
#include "tcpmoduleconnection.h"
#include "textescape.h"
#include "wireformat.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Builds a 4-byte big-endian length by hand, so the tests can forge headers without going through
// WireFormat. For example, 10 becomes 00 00 00 0A.
QByteArray lengthPrefix(quint32 length)
{
    QByteArray out(4, '\0');
    out[0] = char(length >> 24);
    out[1] = char(length >> 16);
    out[2] = char(length >> 8);
    out[3] = char(length);
    return out;
}

} // namespace

// Three frames, the second one empty, with the last two bytes held back. takeFrame returns 1 for
// each whole frame and removes it from the buffer. It returns 0 while the third frame is
// incomplete. A zero-length frame still counts as one frame. The limit of 100 is above every
// payload here.
TEST(WireFormat, FramesComeOutWholeAndInOrder)
{
    QByteArray stream = WireFormat::frame("first") + WireFormat::frame("") + WireFormat::frame("third");
    QByteArray partial = stream.left(stream.size() - 2);
    QByteArray payload;
    EXPECT_EQ(WireFormat::takeFrame(partial, 100, payload), 1);
    EXPECT_EQ(payload, "first");
    EXPECT_EQ(WireFormat::takeFrame(partial, 100, payload), 1);
    EXPECT_EQ(payload, "");
    EXPECT_EQ(WireFormat::takeFrame(partial, 100, payload), 0) << "the third frame is not complete yet";
    // Once the two held-back bytes arrive, the third frame completes and nothing is left in the
    // buffer.
    partial.append(stream.right(2));
    EXPECT_EQ(WireFormat::takeFrame(partial, 100, payload), 1);
    EXPECT_EQ(payload, "third");
    EXPECT_TRUE(partial.isEmpty());
}

// Only the four header bytes are present. Because the length 0xFFFFFFFF exceeds MaxLinkFrame,
// takeFrame must return -1 at once rather than 0. Returning 0 would leave the reader waiting for,
// and buffering, a payload of that size.
TEST(WireFormat, AnOversizedLengthIsRefusedBeforeItsBytesArrive)
{
    QByteArray buffer = lengthPrefix(0xFFFFFFFFu);
    QByteArray payload;
    EXPECT_EQ(WireFormat::takeFrame(buffer, WireFormat::MaxLinkFrame, payload), -1);
}

// A payload for unpackFields and whether it should be accepted. count is compared only for
// accepted payloads.
struct FieldsCase {
    const char *name;
    QByteArray payload;
    bool valid;
    int count;
};

class WireFields : public ::testing::TestWithParam<FieldsCase>
{
};

TEST_P(WireFields, UnpacksOnlyExactSequences)
{
    QList<QByteArray> fields;
    EXPECT_EQ(WireFormat::unpackFields(GetParam().payload, fields), GetParam().valid);
    if (GetParam().valid) {
        EXPECT_EQ(fields.size(), GetParam().count);
    }
}

// Accepted: a packFields round trip that includes an empty field, and an empty payload read as
// zero fields. Refused: two bytes, too short for a length; a length of 10 with only 3 bytes after
// it; and a length near 2^32, which must also be refused however the end is computed.
INSTANTIATE_TEST_SUITE_P(
    Cases, WireFields,
    ::testing::Values(FieldsCase{"RoundTrip", WireFormat::packFields({"message", "", "<xml/>"}), true, 3},
                      FieldsCase{"Empty", QByteArray(), true, 0},
                      FieldsCase{"ShortLength", QByteArray("\0\0", 2), false, 0},
                      FieldsCase{"FieldPastTheEnd", lengthPrefix(10) + "abc", false, 0},
                      FieldsCase{"HugeLength", lengthPrefix(0xFFFFFFF0u) + "abc", false, 0}),
    [](const ::testing::TestParamInfo<FieldsCase> &info) { return std::string(info.param.name); });

struct EscapeCase {
    const char *name;
    QString text;
    QString shown;
};

class TerminalEscape : public ::testing::TestWithParam<EscapeCase>
{
};

TEST_P(TerminalEscape, NothingReachesTheTerminalThatCouldDriveIt)
{
    EXPECT_EQ(TextEscape::forTerminal(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalEscape,
    ::testing::Values(
        EscapeCase{"Plain", QStringLiteral("report 2024.pdf"), QStringLiteral("report 2024.pdf")},
        EscapeCase{"Unicode", QString::fromUtf8("Ünïcödé ✓"), QString::fromUtf8("Ünïcödé ✓")},
        EscapeCase{"EscapeSequence", QStringLiteral("a\x1b]0;owned\x07" "b"), QStringLiteral("a\\x1b]0;owned\\x07b")},
        EscapeCase{"ClearScreen", QStringLiteral("\x1b[2J"), QStringLiteral("\\x1b[2J")},
        EscapeCase{"C1Introducer", QString(QChar(0x9b)) + QStringLiteral("31m"), QStringLiteral("\\x9b31m")},
        EscapeCase{"LineBreaks", QStringLiteral("a\r\nb\tc"), QStringLiteral("a\\r\\nb\\tc")},
        EscapeCase{"Backslash", QStringLiteral("dir\\x1b"), QStringLiteral("dir\\\\x1b")},
        EscapeCase{"BidiOverride", QString(QChar(0x202e)) + QStringLiteral("fdp.exe"), QStringLiteral("\\u202efdp.exe")},
        EscapeCase{"Delete", QStringLiteral("a\x7f"), QStringLiteral("a\\x7f")}),
    [](const ::testing::TestParamInfo<EscapeCase> &info) { return std::string(info.param.name); });

struct DocumentCase {
    const char *name;
    const char *document;
    bool passes;
};

class PartnerDocuments : public ::testing::TestWithParam<DocumentCase>
{
};

// A document naming DRAG_DROP_FILES as its command is refused in every form tried: as an
// attribute, as an element, with an upper-case key, or padded with blanks. Other commands and text
// that is not a document pass. A document cut off before its tag closes is expected to read as
// having no command, so it passes.
TEST_P(PartnerDocuments, OnlyTheOwnUserMayOrderADrop)
{
    EXPECT_EQ(PluginHost::partnerMayDeliver(QByteArray(GetParam().document)), GetParam().passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PartnerDocuments,
    ::testing::Values(
        DocumentCase{"Request", "<xml command=\"REQUEST_SEND_FILES\" version=\"2.0\"/>", true},
        DocumentCase{"Response", "<xml command=\"RESPONSE_SEND_FILES\" reply=\"1\"/>", true},
        DocumentCase{"Garbage", "not a document", true},
        DocumentCase{"DropAsAttribute", "<xml command=\"DRAG_DROP_FILES\"><files /etc/passwd=\"\"/></xml>", false},
        DocumentCase{"DropAsElement", "<xml><command>DRAG_DROP_FILES</command></xml>", false},
        DocumentCase{"DropWithUpperCaseKey", "<xml COMMAND=\"DRAG_DROP_FILES\"/>", false},
        DocumentCase{"DropWithBlanks", "<xml><command>  DRAG_DROP_FILES </command></xml>", false},
        DocumentCase{"UnclosedTagReadsAsNoCommand", "<xml command=\"DRAG_DROP_FILES\"", true}),
    [](const ::testing::TestParamInfo<DocumentCase> &info) { return std::string(info.param.name); });

// Nonces are NonceSize bytes and differ between calls. A proof must match only for the same secret
// and nonces. The server's proof over the same inputs must not pass as the client's. A proof one
// byte short must not compare equal, so equal is not a prefix match.
TEST(Authenticator, ProofsNeedTheSecretAndCannotBeReflected)
{
    const QByteArray secret = "a secret of sufficient length";
    const QByteArray server = Authenticator::nonce();
    const QByteArray client = Authenticator::nonce();
    ASSERT_EQ(server.size(), Authenticator::NonceSize);
    EXPECT_NE(server, client);
    const QByteArray proof = Authenticator::clientProof(secret, server, client);
    EXPECT_TRUE(Authenticator::equal(proof, Authenticator::clientProof(secret, server, client)));
    EXPECT_FALSE(Authenticator::equal(proof, Authenticator::clientProof("another secret of some length", server, client)));
    EXPECT_FALSE(Authenticator::equal(proof, Authenticator::serverProof(secret, server, client)))
        << "a server's proof must not pass as a client's";
    EXPECT_FALSE(Authenticator::equal(proof, proof.left(proof.size() - 1)));
}

struct RosterCase {
    const char *name;
    const char *json;
    bool valid;
};

class RosterFiles : public ::testing::TestWithParam<RosterCase>
{
};

TEST_P(RosterFiles, ParsesOnlySoundRosters)
{
    Roster roster;
    QString error;
    EXPECT_EQ(roster.parse(QByteArray(GetParam().json), error), GetParam().valid) << error.toStdString();
}

// The rows fix these rules. The input must be JSON, ids must be decimal and unique, and login keys
// may not contain a slash. Addresses are host:port. A non-loopback address needs both a shared
// secret and a SHA-256 fingerprint, and mixed-case hex with colons is accepted. A fingerprint of
// any other length is refused even on loopback.
INSTANTIATE_TEST_SUITE_P(
    Cases, RosterFiles,
    ::testing::Values(
        RosterCase{"Loopback",
                   R"({"users":[{"id":"1","logins":[{"key":"a-1","address":"127.0.0.1:0"}]}]})", true},
        RosterCase{"NotJson", "users", false},
        RosterCase{"IdNotDecimal", R"({"users":[{"id":"alice","logins":[]}]})", false},
        RosterCase{"DuplicateId", R"({"users":[{"id":"1"},{"id":"1"}]})", false},
        RosterCase{"KeyWithSlash", R"({"users":[{"id":"1","logins":[{"key":"../x","address":"127.0.0.1:0"}]}]})",
                   false},
        RosterCase{"BadAddress", R"({"users":[{"id":"1","logins":[{"key":"a","address":"somewhere"}]}]})", false},
        RosterCase{"RemoteWithoutSecret",
                   R"({"users":[{"id":"1","logins":[{"key":"a","address":"192.0.2.1:4000"}]}]})", false},
        RosterCase{"RemoteWithSecretButNoFingerprint",
                   R"({"secret":"0123456789abcdef0123","users":[{"id":"1","logins":[{"key":"a","address":"192.0.2.1:4000"}]}]})",
                   false},
        RosterCase{"RemoteWithSecretAndFingerprint",
                   R"({"secret":"0123456789abcdef0123","users":[{"id":"1","logins":[{"key":"a","address":"192.0.2.1:4000",)"
                   R"("fingerprint":"00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:00:11:22:33:44:55:66:77:88:99:aa:bb:cc:dd:ee:ff"}]}]})",
                   true},
        RosterCase{"RemoteWithFingerprintButNoSecret",
                   R"({"users":[{"id":"1","logins":[{"key":"a","address":"192.0.2.1:4000",)"
                   R"("fingerprint":"00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF"}]}]})",
                   false},
        RosterCase{"FingerprintNotSha256",
                   R"({"users":[{"id":"1","logins":[{"key":"a","address":"127.0.0.1:0","fingerprint":"00:11:22"}]}]})",
                   false}),
    [](const ::testing::TestParamInfo<RosterCase> &info) { return std::string(info.param.name); });

struct MarkupCase {
    const char *name;
    QString markup;
    QString html;
};

class ConversationMarkup : public ::testing::TestWithParam<MarkupCase>
{
};

TEST_P(ConversationMarkup, BecomesHtmlWithoutThePartnersTags)
{
    EXPECT_EQ(HostWindow::markupToHtml(GetParam().markup).toStdString(), GetParam().html.toStdString());
}

// [b] and [br] become HTML. Any HTML the partner sent is escaped, so it shows as text. [furl=path]
// becomes a furl: link with a percent-encoded path. A quote in the path is first entity-escaped
// and then encoded, so it cannot close the href attribute.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversationMarkup,
    ::testing::Values(
        MarkupCase{"BoldAndBreak", QStringLiteral("[b]3[/b] files[br]a.txt"), QStringLiteral("<b>3</b> files<br>a.txt")},
        MarkupCase{"PartnerHtmlStaysText", QStringLiteral("<img src=x onerror=1>.txt"),
                   QStringLiteral("&lt;img src=x onerror=1&gt;.txt")},
        MarkupCase{"FolderLink", QStringLiteral("[furl=/home/bob/Received Files]Open the directory[/furl]"),
                   QStringLiteral("<a href=\"furl:%2Fhome%2Fbob%2FReceived%20Files\">Open the directory</a>")},
        MarkupCase{"QuoteInTargetCannotLeaveTheAttribute", QStringLiteral("[furl=/x\" onclick=\"y]open[/furl]"),
                   QStringLiteral("<a href=\"furl:%2Fx%26quot%3B%20onclick%3D%26quot%3By\">open</a>")}),
    [](const ::testing::TestParamInfo<MarkupCase> &info) { return std::string(info.param.name); });

// Backslashes turn into slashes, and the control characters 2 and 3 turn back into [ and ]. So
// \home\bob\a, 2, 1, 3, .txt gives /home/bob/a[1].txt.
TEST(ConversationLinks, EncodedBracketsAndSeparatorsBecomeThePath)
{
    EXPECT_EQ(HostWindow::linkTarget(QStringLiteral("\\home\\bob\\a") + QChar(2) + QStringLiteral("1") + QChar(3) + QStringLiteral(".txt"))
                  .toStdString(),
              "/home/bob/a[1].txt");
}

// Mended: a data connection whose partner vanished without closing was never noticed.
TEST(TcpModuleConnection, DataConnectionsProbeASilentPartner)
{
    // A connected loopback pair on a port the kernel picks, so that the connecting end and the
    // accepting end can each be wrapped in turn.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &length), 0);
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    const int accepted = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    ::close(listener);

    // Each wrapped socket must have keepalive on, with idle time plus interval times probe count
    // of at most 300 seconds. For example, 60 + 10 × 9 = 150 passes, but 120 + 30 × 9 = 390 fails.
    for (const int fd : {client, accepted}) {
        TcpModuleConnection connection(fd, "session", "3.0", QByteArray());
        int on = 0;
        int idle = 0;
        int interval = 0;
        int probes = 0;
        // One size serves all four reads, since every option is an int.
        socklen_t size = sizeof(int);
        ASSERT_EQ(::getsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, &size), 0);
        ::getsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, &size);
        ::getsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, &size);
        ::getsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, &size);
        EXPECT_EQ(on, 1);
        // Noticed within a few minutes: idle time plus every probe.
        EXPECT_GT(idle, 0);
        EXPECT_LE(idle + interval * probes, 300);
    } // the connection closes its socket
}
