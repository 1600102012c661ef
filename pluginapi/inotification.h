// SPDX-License-Identifier: MIT
#pragma once

// A desktop notification the host shows; the plugin fills one made by createNotification.
class INotification
{
public:
    virtual ~INotification() = default;

    // The session the notification belongs to.
    virtual void setSessionId(const char *sessionId) = 0;
    virtual const char *sessionId() const = 0;
    // The contact it is about.
    virtual void setUserId(const char *userId) = 0;
    virtual const char *userId() const = 0;
    // The body text.
    virtual void setDescription(const char16_t *text) = 0;
    // Sum of the ids of the actions offered.
    virtual void setActions(unsigned actionMask) = 0;
    // One button: its id (a power of two), its label and its longer description.
    virtual void addAction(unsigned actionId, const char16_t *label, const char16_t *description) = 0;
};
