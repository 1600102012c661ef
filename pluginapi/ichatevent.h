// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// A stored conversation event made by createEvent; its text is rendered by the plugin later.
class IChatEvent
{
public:
    virtual ~IChatEvent() = default;

    // The partner's user id, as a number.
    virtual uint64_t partnerId() const = 0;
    // The stored UTF-8 text.
    virtual const char *text() const = 0;
    // The flag given at creation.
    virtual int flag() const = 0;
    // The session the event belongs to; empty when none.
    virtual void setSessionId(const char *sessionId) = 0;
    virtual const char *sessionId() const = 0;
};
