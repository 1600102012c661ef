// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/inotification.h"

#include <string>
#include <vector>

// A plain INotification that holds what the plugin filled in, buttons included.
class PlainNotification final : public INotification
{
public:
    // One button as addAction received it, with both texts copied into the struct.
    struct Action {
        unsigned id = 0;
        std::u16string label;
        std::u16string description;
    };

    void setSessionId(const char *id) override { session = id ? id : ""; }
    const char *sessionId() const override { return session.c_str(); }
    void setUserId(const char *id) override { user = id ? id : ""; }
    const char *userId() const override { return user.c_str(); }
    // A null text clears the body to empty instead of keeping the previous text.
    void setDescription(const char16_t *text) override { description = text ? text : u""; }
    // The mask is stored as given and is not checked against the ids that addAction collected.
    void setActions(unsigned mask) override { actionMask = mask; }
    void addAction(unsigned actionId, const char16_t *label, const char16_t *text) override
    {
        // Null label or description become empty; each call appends, so repeated ids are kept
        // twice, in call order.
        actions.push_back({actionId, label ? label : u"", text ? text : u""});
    }

    std::string session;
    std::string user;
    std::u16string description;
    unsigned actionMask = 0;
    std::vector<Action> actions;
};
