// SPDX-License-Identifier: MIT
#pragma once

// A history record the host keeps for a conversation.
class IRecord
{
public:
    virtual ~IRecord() = default;

    virtual void setUserId(const char *userId) = 0;
    virtual void setSessionId(const char *sessionId) = 0;
    // UTF-8 text of the record.
    virtual void setText(const char *text) = 0;
};
