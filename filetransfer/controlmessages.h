// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <cstdint>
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
    // The accept (1) or refuse (0) answer of a login.
    static std::string buildReply(const std::string &sessionId, const std::string &loginSessionKey, int reply);
    // Tells the partner's other logins which of them took the transfer.
    static std::string buildTakeoverNotice(const std::string &sessionId, const std::string &partnerLoginKey,
                                           const std::string &peerId);
    // The immediate refusal of a request from oneself (0) or of another version (2).
    static std::string buildVersionedRefusal(const std::string &sessionId, const std::string &loginSessionKey,
                                             int reply);

    // The value of the root's child of that name, added empty when missing.
    static std::string value(qelvan::XmlNode &root, const std::string &name);
    // Leading bytes below 33 skipped, then decimal digits; a sign or no digits gives 0; saturates.
    static uint64_t toUnsigned(const std::string &text);
    // Leading bytes below 33 skipped, an optional sign, then decimal digits; saturates.
    static int64_t toSigned(const std::string &text);

    // Totals and the listed files of a parsed request.
    static Request readRequest(qelvan::XmlNode &root);
    // The reply code of a parsed response.
    static int64_t readReply(qelvan::XmlNode &root);
};
