// SPDX-License-Identifier: MIT
#pragma once

#include "controlcodes.h"

#include <string>

class IUser;
class PluginContext;
namespace qelvan {
class XmlNode;
}

// Dispatches the documents that arrive through onPluginMessage: answers what can be answered
// at once and hands the rest to the session registry or to the send operation.
class InboundCommands final
{
public:
    explicit InboundCommands(PluginContext &context) : context(context) {}

    void dispatch(IUser *from, const char *document);

private:
    void moduleDoesNotExist(IUser *from);
    void requestSendFiles(IUser *from, qelvan::XmlNode &root, const std::string &sessionId,
                          const std::string &loginSessionKey);
    void responseSendFiles(IUser *from, qelvan::XmlNode &root, const std::string &sessionId, const std::string &loginSessionKey);
    void dragDropFiles(IUser *from, qelvan::XmlNode &root);
    // Answers a request at once: Refused (own account) or VersionMismatch (other version).
    void refuse(IUser *from, const std::string &sessionId, ReplyCode reply);

    PluginContext &context;
};
