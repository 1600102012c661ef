// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/iuser.h"

#include <QString>

#include <string>
#include <vector>

// The plugin's own copy of a contact, filled by the host through assign.
class UserObj final : public IUser
{
public:
    UserObj() = default;
    explicit UserObj(const IUser *other) { assign(other); }
    UserObj(const UserObj &other) : IUser() { assign(&other); }
    UserObj &operator=(const UserObj &other)
    {
        assign(&other);
        return *this;
    }
    ~UserObj() override = default;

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
    const char16_t *displayName() const override { return shownName.c_str(); }
    const char *login() const override { return loginName.c_str(); }
    const char16_t *firstName() const override { return first.c_str(); }
    const char16_t *lastName() const override { return last.c_str(); }
    const char16_t *detail1() const override { return details[0].c_str(); }
    const char16_t *detail2() const override { return details[1].c_str(); }
    const char16_t *detail3() const override { return details[2].c_str(); }
    const char16_t *detail4() const override { return details[3].c_str(); }
    const char16_t *detail5() const override { return details[4].c_str(); }
    const char *listItem(int i) const override;
    int listCount() const override { return static_cast<int>(items.size()); }
    const char16_t *extraText() const override { return extra.c_str(); }
    unsigned kind() const override { return userKind; }
    const char *tag() const override { return userTag.empty() ? nullptr : userTag.c_str(); }

    // Empties every field.
    void clear();

private:
    void reset();
    void copyFields(const IUser &other);
    static QString statusNameOf(unsigned status);
    std::u16string nameFromParts() const;

    std::string userId;
    std::string loginName;
    std::u16string shownName;
    std::u16string first;
    std::u16string last;
    std::u16string details[5];
    std::vector<std::string> items;
    std::u16string extra;
    std::u16string statusMessage;
    std::u16string statusName;
    unsigned userStatus = 0;
    unsigned userKind = 0;
    std::string userTag;
};
