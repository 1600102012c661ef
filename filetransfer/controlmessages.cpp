// SPDX-License-Identifier: MIT
#include "controlmessages.h"

#include "lib_qelvan/xmlnode.h"

#include <algorithm>
#include <limits>

namespace {

size_t skipLeadingControl(const std::string &text)
{
    size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 33)
        ++i;
    return i;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string ControlMessages::buildRequest(const std::string &sessionId, const std::string &loginSessionKey,
                                          const std::vector<FileInfo> &entries, uint64_t totalFilesCount,
                                          uint64_t totalSize)
{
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
    for (size_t i = 0; i < entries.size() && i < static_cast<size_t>(MaxListedFiles); ++i) {
        qelvan::XmlNode *file = files->addChild(std::to_string(i));
        file->addChild("rel_file_path")->setValue(entries[i].relativePath);
        file->addChild("modified_time")->setValue(entries[i].modifiedTime);
        file->addChild("size")->setValue(entries[i].size);
    }
    return document.toString(-1, true);
}

std::string ControlMessages::buildReply(const std::string &sessionId, const std::string &loginSessionKey, int reply)
{
    qelvan::XmlNode document;
    document.addChild("command")->setValue(ResponseSendFiles);
    document.addChild("session_id")->setValue(sessionId);
    document.addChild("login_session_key")->setValue(loginSessionKey);
    document.addChild("reply")->setValue(reply);
    return document.toString(-1, true);
}

std::string ControlMessages::buildTakeoverNotice(const std::string &sessionId, const std::string &partnerLoginKey,
                                                 const std::string &peerId)
{
    qelvan::XmlNode document;
    document.addChild("command")->setValue(ResponseSendFiles);
    document.addChild("session_id")->setValue(sessionId);
    document.addChild("login_session_key")->setValue(partnerLoginKey);
    document.addChild("peer_id")->setValue(peerId);
    document.addChild("reply")->setValue(0);
    return document.toString(-1, true);
}

std::string ControlMessages::buildVersionedRefusal(const std::string &sessionId, const std::string &loginSessionKey,
                                                   int reply)
{
    qelvan::XmlNode document;
    document.addChild("command")->setValue(ResponseSendFiles);
    document.addChild("session_id")->setValue(sessionId);
    document.addChild("login_session_key")->setValue(loginSessionKey);
    document.addChild("reply")->setValue(reply);
    document.addChild("version")->setValue(ProtocolVersion);
    return document.toString(-1, true);
}

std::string ControlMessages::value(qelvan::XmlNode &root, const std::string &name)
{
    return root.child(name)->value();
}

uint64_t ControlMessages::toUnsigned(const std::string &text)
{
    constexpr uint64_t max = std::numeric_limits<uint64_t>::max();
    uint64_t result = 0;
    for (size_t i = skipLeadingControl(text); i < text.size() && isDigit(text[i]); ++i) {
        const uint64_t digit = static_cast<uint64_t>(text[i] - '0');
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
    if (magnitude == limit)
        return std::numeric_limits<int64_t>::min();
    return -static_cast<int64_t>(magnitude);
}

ControlMessages::Request ControlMessages::readRequest(qelvan::XmlNode &root)
{
    Request request;
    qelvan::XmlNode *files = root.child("files");
    request.totalSize = toUnsigned(value(root, "total_size"));
    request.totalFilesCount = toUnsigned(value(root, "total_files_count"));

    // A request lists at most MaxListedFiles entries; more are a partner's flood and are
    // not read. Each entry is taken by its place, never looked up by name.
    const int listed = std::min(files->childCount(), MaxListedFiles);
    request.entries.reserve(static_cast<size_t>(listed));
    for (int i = 0; i < listed; ++i) {
        qelvan::XmlNode *file = files->childAt(i);
        FileInfo entry;
        entry.relativePath = value(*file, "rel_file_path");
        entry.modifiedTime = toSigned(value(*file, "modified_time"));
        entry.size = toSigned(value(*file, "size"));
        entry.isDirectory = false;
        request.entries.push_back(std::move(entry));
    }
    return request;
}

int64_t ControlMessages::readReply(qelvan::XmlNode &root)
{
    return toSigned(value(root, "reply"));
}
