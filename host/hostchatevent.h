// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/ichatevent.h"

#include <string>

// A stored conversation event; rendered by the plugin whenever the conversation shows it.
class HostChatEvent final : public IChatEvent
{
public:
    uint64_t partnerId() const override { return partner; }
    const char *text() const override { return body.c_str(); }
    int flag() const override { return eventFlag; }
    void setSessionId(const char *id) override { session = id ? id : ""; }
    const char *sessionId() const override { return session.c_str(); }

    uint64_t partner = 0;
    std::string body;
    int eventFlag = 0;
    std::string session;
};
