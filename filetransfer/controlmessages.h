// SPDX-License-Identifier: MIT
#pragma once

#include "controlcodes.h"
#include "transferengine/fileinfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qelvan {
class XmlNode;
}

// The negotiation documents two plugins exchange through the host, built and read byte for
// byte. Readers accept anything: a missing key reads as empty, a bad number as 0.
class ControlMessages final
{
public:
    static constexpr const char *ProtocolVersion = "2.0";
    static constexpr int MaxListedFiles = 60;

    static constexpr const char *ModuleDoesNotExist = "MODULE_DOES_NOT_EXIST";
    static constexpr const char *RequestSendFiles = "REQUEST_SEND_FILES";
    static constexpr const char *ResponseSendFiles = "RESPONSE_SEND_FILES";
    static constexpr const char *DragDropFiles = "DRAG_DROP_FILES";

    // What a REQUEST_SEND_FILES carries beyond command, session id and key.
    struct Request {
        std::vector<FileInfo> entries;
        uint64_t totalFilesCount = 0;
        uint64_t totalSize = 0;
    };

    // REQUEST_SEND_FILES listing the first 60 entries; empty text when there are no entries.
    static std::string buildRequest(const std::string &sessionId, const std::string &loginSessionKey,
                                    const std::vector<FileInfo> &entries, uint64_t totalFilesCount,
                                    uint64_t totalSize);
    // The accept or refuse answer of a login.
    static std::string buildReply(const std::string &sessionId, const std::string &loginSessionKey, ReplyCode reply);
    // Tells the partner's other logins which of them took the transfer.
    static std::string buildTakeoverNotice(const std::string &sessionId, const std::string &partnerLoginKey,
                                           const std::string &peerId);
    // The immediate refusal of a request from oneself (Refused) or of another version
    // (VersionMismatch).
    static std::string buildVersionedRefusal(const std::string &sessionId, const std::string &loginSessionKey,
                                             ReplyCode reply);

    // The value of the root's child of that name, added empty when missing.
    static std::string value(qelvan::XmlNode &root, const std::string &name);
    // Leading bytes below 33 skipped, then decimal digits; a sign or no digits gives 0; saturates.
    static uint64_t toUnsigned(const std::string &text);
    // Leading bytes below 33 skipped, an optional sign, then decimal digits; saturates.
    static int64_t toSigned(const std::string &text);

    // Totals and the listed files of a parsed request.
    static Request readRequest(qelvan::XmlNode &root);
    // The reply code of a parsed response; nothing for a value no plugin sends.
    static std::optional<ReplyCode> readReply(qelvan::XmlNode &root);

    // A stored chat event: ":" then fields separated by line feeds. Refusals and
    // cancellations carry kind and summary, completions also count, size, session id and
    // the names, separated by ":".
    struct ChatEvent {
        size_t fieldCount = 0;
        // Unknown unless the event has two or six fields and its kind is one of the eight.
        ChatEventKind kind = ChatEventKind::Unknown;
        int64_t count = 0;
        uint64_t size = 0;
        std::string sessionId;
        std::string names;
    };
    // A refusal or cancellation.
    static std::string buildEvent(ChatEventKind kind);
    static std::string buildCompletionEvent(ChatEventKind kind, int64_t count, uint64_t size,
                                            const std::string &sessionId, const std::string &names);
    // The stored text without its leading ":"; each field trimmed of blanks and control bytes.
    static ChatEvent readEvent(const std::string &text);
};
