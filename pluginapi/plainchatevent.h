// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/ichatevent.h"

#include <cstdint>
#include <string>

// A plain IChatEvent that holds its values; hosts hand these out from createEvent.
class PlainChatEvent final : public IChatEvent
{
public:
    PlainChatEvent() = default;
    // A null text is stored as an empty string, so text() never returns null; the pointer it
    // returns stays valid while body is unchanged.
    PlainChatEvent(uint64_t partnerId, const char *text, int flag)
        : partner(partnerId), body(text ? text : ""), eventFlag(flag)
    {
    }

    uint64_t partnerId() const override { return partner; }
    const char *text() const override { return body.c_str(); }
    int flag() const override { return eventFlag; }
    // A null id clears the session to empty; until this is called, sessionId() returns an empty
    // string.
    void setSessionId(const char *id) override { session = id ? id : ""; }
    const char *sessionId() const override { return session.c_str(); }

    uint64_t partner = 0;
    std::string body;
    int eventFlag = 0;
    std::string session;
};
