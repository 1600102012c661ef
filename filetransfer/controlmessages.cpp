// SPDX-License-Identifier: MIT
#include "controlmessages.h"

#include "bytetext.h"
#include "lib_qelvan/xmlnode.h"

#include <algorithm>
#include <limits>

namespace {

// Returns the index of the first byte of 33 or above, so spaces, tabs, line feeds and other
// control bytes in front are skipped. For example, "  \t42" gives 3 and empty text gives 0. The
// cast to unsigned char keeps UTF-8 bytes of 128 and above from reading as negative and being
// skipped.
size_t skipLeadingControl(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 33)
        ++i;
    return i;
}

// Compares byte values with '0' to '9' only, with no locale involved.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The fixed English summary of the event kinds this plugin stores; not read back.
const char *summaryOf(ChatEventKind kind)
{
    // Kinds without a case, such as FilesReceived, FileReceived, RejectedByPartner and Unknown,
    // get an empty summary line.
    switch (kind) {
    case ChatEventKind::FilesSent:
        return "Sending files completed";
    case ChatEventKind::FileSent:
        return "Sending file completed";
    case ChatEventKind::Rejected:
        return "File transfer has been rejected";
    case ChatEventKind::CanceledByPartner:
    case ChatEventKind::Canceled:
        return "File transfer has been canceled";
    default:
        return "";
    }
}

std::string eventHead(ChatEventKind kind)
{
    // For example, Rejected gives ":6\nFile transfer has been rejected", which is the kind field
    // and the summary field that readEvent counts once the ":" is removed.
    return ":" + std::to_string(static_cast<int>(kind)) + "\n" + summaryOf(kind);
}

// Always yields at least one field: empty text gives one empty field, and a trailing line feed
// adds an empty last field. For example, "6\nX" gives {"6", "X"}.
std::vector<std::string> splitFields(const std::string &text)
{
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t end = text.find('\n', start);
        // When no further line feed is found, the substring runs to the end of the text.
        fields.push_back(trimmedBytes(text.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return fields;
}

// The keys every RESPONSE_SEND_FILES starts with, in the order a peer expects them.
void addResponseHead(qelvan::XmlNode &document, const std::string &sessionId, const std::string &loginSessionKey)
{
    // Shared by buildReply, buildTakeoverNotice and buildVersionedRefusal, so all three begin with
    // the same three keys in the same order.
    document.addChild("command")->setValue(ControlMessages::ResponseSendFiles);
    document.addChild("session_id")->setValue(sessionId);
    document.addChild("login_session_key")->setValue(loginSessionKey);
}

ChatEventKind kindOf(const std::string &field)
{
    // Only 1 to 8 are accepted. An empty field (read as 0), a negative value or "9" all give
    // Unknown.
    const int64_t kind = ControlMessages::toSigned(field);
    if (kind < static_cast<int64_t>(ChatEventKind::FilesSent) || kind > static_cast<int64_t>(ChatEventKind::Canceled))
        return ChatEventKind::Unknown;
    return static_cast<ChatEventKind>(kind);
}

} // namespace

std::string ControlMessages::buildRequest(const std::string &sessionId, const std::string &loginSessionKey,
                                          const std::vector<FileInfo> &entries, uint64_t totalFilesCount,
                                          uint64_t totalSize)
{
    // With no entries, no document is built at all, so callers must expect empty text.
    if (entries.empty())
        return std::string();
    qelvan::XmlNode document;
    document.addChild("command")->setValue(RequestSendFiles);
    document.addChild("version")->setValue(ProtocolVersion);
    document.addChild("session_id")->setValue(sessionId);
    document.addChild("login_session_key")->setValue(loginSessionKey);
    document.addChild("total_size")->setValue(totalSize);
    document.addChild("total_files_count")->setValue(totalFilesCount);
    qelvan::XmlNode *files = document.addChild("files");
    // Children are named by their index, "0" to "59". For example, with 75 entries only 60 are
    // listed, while total_files_count still carries the count that was passed in.
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(MaxListedFiles); ++i) {
        qelvan::XmlNode *file = files->addChild(std::to_string(i));
        file->addChild("rel_file_path")->setValue(entries[i].relativePath);
        file->addChild("modified_time")->setValue(entries[i].modifiedTime);
        file->addChild("size")->setValue(entries[i].size);
    }
    return document.toString(-1, true);
}

std::string ControlMessages::buildReply(const std::string &sessionId, const std::string &loginSessionKey,
                                        ReplyCode reply)
{
    qelvan::XmlNode document;
    addResponseHead(document, sessionId, loginSessionKey);
    // The reply travels as its number, for example Accepted as 1.
    document.addChild("reply")->setValue(static_cast<int>(reply));
    return document.toString(-1, true);
}

std::string ControlMessages::buildTakeoverNotice(const std::string &sessionId, const std::string &partnerLoginKey,
                                                 const std::string &peerId)
{
    qelvan::XmlNode document;
    addResponseHead(document, sessionId, partnerLoginKey);
    document.addChild("peer_id")->setValue(peerId);
    // A takeover notice always says Refused and adds peer_id. It carries no version.
    document.addChild("reply")->setValue(static_cast<int>(ReplyCode::Refused));
    return document.toString(-1, true);
}

std::string ControlMessages::buildVersionedRefusal(const std::string &sessionId, const std::string &loginSessionKey,
                                                   ReplyCode reply)
{
    qelvan::XmlNode document;
    addResponseHead(document, sessionId, loginSessionKey);
    document.addChild("reply")->setValue(static_cast<int>(reply));
    // Unlike buildReply, the version follows the reply here, so the partner can see which version
    // refused.
    document.addChild("version")->setValue(ProtocolVersion);
    return document.toString(-1, true);
}

std::string ControlMessages::value(qelvan::XmlNode &root, const std::string &name)
{
    // Relies on child returning a node for any name, so a missing key reads as empty text and
    // never as null.
    return root.child(name)->value();
}

uint64_t ControlMessages::toUnsigned(const std::string &text)
{
    constexpr uint64_t max = std::numeric_limits<uint64_t>::max();
    uint64_t result = 0;
    for (size_t i = skipLeadingControl(text); i < text.size() && isDigit(text[i]); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        // This tests whether result * 10 + digit would pass the maximum without overflowing first.
        // For "18446744073709551616", the last step has 1844674407370955161 > (max - 6) / 10 =
        // 1844674407370955160, so the result is max. A final 5 still fits exactly.
        if (result > (max - digit) / 10)
            return max;
        result = result * 10 + digit;
    }
    return result;
}

int64_t ControlMessages::toSigned(const std::string &text)
{
    size_t i = skipLeadingControl(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude unsigned so that the most negative value fits.
    const uint64_t limit = negative ? static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1
                                    : static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    uint64_t magnitude = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!negative)
        return static_cast<int64_t>(magnitude);
    // Negating 2^63 as int64_t would overflow, so the exact limit maps straight to the minimum. A
    // bare sign gives a magnitude of 0 and returns 0.
    if (magnitude == limit)
        return std::numeric_limits<int64_t>::min();
    return -static_cast<int64_t>(magnitude);
}

ControlMessages::Request ControlMessages::readRequest(qelvan::XmlNode &root)
{
    Request request;
    // Assumes child returns a node. A missing "files" then lists no entries.
    qelvan::XmlNode *files = root.child("files");
    request.totalSize = toUnsigned(value(root, "total_size"));
    request.totalFilesCount = toUnsigned(value(root, "total_files_count"));

    // A request lists at most MaxListedFiles entries; more are a partner's flood and are
    // not read. Each entry is taken by its place, never looked up by name.
    const int listed = std::min(files->childCount(), MaxListedFiles);
    request.entries.reserve(static_cast<size_t>(listed));
    // Child names are never checked. The i-th child is read whatever it is called.
    for (int i = 0; i < listed; ++i) {
        qelvan::XmlNode *file = files->childAt(i);
        FileInfo entry;
        entry.relativePath = value(*file, "rel_file_path");
        // Times and sizes are read signed, so a partner can announce a negative size.
        // heldfiles::find skips those.
        entry.modifiedTime = toSigned(value(*file, "modified_time"));
        entry.size = toSigned(value(*file, "size"));
        entry.isDirectory = false;
        request.entries.push_back(std::move(entry));
    }
    return request;
}

std::optional<ReplyCode> ControlMessages::readReply(qelvan::XmlNode &root)
{
    // A missing or empty "reply" reads as 0 and so as Refused. Values outside 0 to 4 give nothing.
    const int64_t reply = toSigned(value(root, "reply"));
    if (reply < static_cast<int64_t>(ReplyCode::Refused) || reply > static_cast<int64_t>(ReplyCode::CommunicationError))
        return std::nullopt;
    return static_cast<ReplyCode>(reply);
}

std::string ControlMessages::buildEvent(ChatEventKind kind)
{
    return eventHead(kind);
}

std::string ControlMessages::buildCompletionEvent(ChatEventKind kind, int64_t count, uint64_t size,
                                                  const std::string &sessionId, const std::string &names)
{
    // Six fields: kind, summary, count, size, session id, names. The session id and the names must
    // not contain line feeds, or readEvent counts more than six fields and returns Unknown.
    return eventHead(kind) + "\n" + std::to_string(count) + "\n" + std::to_string(size) + "\n" + sessionId + "\n"
           + names;
}

ControlMessages::ChatEvent ControlMessages::readEvent(const std::string &text)
{
    const std::vector<std::string> fields = splitFields(text);
    ChatEvent event;
    // fieldCount is set even when the field count is rejected, so callers can tell a malformed
    // event from an unknown kind.
    event.fieldCount = fields.size();
    if (fields.size() != 2 && fields.size() != 6)
        return event;
    event.kind = kindOf(fields[0]);
    // The summary in fields[1] is never read back. For example, "3\nSending file
    // completed\n2\n1024\nabc\na:b" gives FileSent, count 2, size 1024, session "abc" and names
    // "a:b".
    if (fields.size() == 6) {
        event.count = toSigned(fields[2]);
        event.size = toUnsigned(fields[3]);
        event.sessionId = fields[4];
        event.names = fields[5];
    }
    return event;
}
