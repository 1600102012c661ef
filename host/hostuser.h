// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/iuser.h"

#include <string>
#include <vector>

// A contact of the roster as the host hands it to the plugin.
class HostUser final : public IUser
{
public:
    void assign(const IUser *other) override;
    bool isNull() const override { return userId.empty(); }
    bool isOffline() const override { return userStatus == 0; }
    bool isConnected() const override { return userStatus != 0; }
    bool isOnline() const override { return userStatus == 1; }
    bool isAway() const override { return userStatus == 2; }
    bool isBusy() const override { return userStatus == 3; }
    bool hasStatusMessage() const override { return !statusMessage.empty(); }
    unsigned status() const override { return userStatus; }
    const char16_t *statusText() const override;
    const char *id() const override { return userId.c_str(); }
    const char16_t *displayName() const override { return name.c_str(); }
    const char *login() const override { return loginName.c_str(); }
    const char16_t *firstName() const override { return first.c_str(); }
    const char16_t *lastName() const override { return last.c_str(); }
    const char16_t *detail1() const override { return u""; }
    const char16_t *detail2() const override { return u""; }
    const char16_t *detail3() const override { return u""; }
    const char16_t *detail4() const override { return u""; }
    const char16_t *detail5() const override { return u""; }
    const char *listItem(int i) const override;
    int listCount() const override { return static_cast<int>(items.size()); }
    const char16_t *extraText() const override { return u""; }
    unsigned kind() const override { return userKind; }
    const char *tag() const override { return nullptr; }

    std::string userId;
    std::string loginName;
    std::u16string name;
    std::u16string first;
    std::u16string last;
    std::u16string statusMessage;
    unsigned userStatus = 0;
    unsigned userKind = 0;
    std::vector<std::string> items;
};
