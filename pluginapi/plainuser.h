// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/iuser.h"

#include <string>
#include <vector>

// A plain IUser that holds its values: the host's contacts, the plugin's copies and the tests'
// users all keep their fields here. statusText gives the custom text only; a class that has
// status names overrides it.
class PlainUser : public IUser
{
public:
    // Copies every field of other; a null other empties this user.
    void assign(const IUser *other) override
    {
        if (other == this)
            return;
        if (other)
            copyFrom(*other);
        else
            *this = PlainUser();
    }
    bool isNull() const override { return userId.empty(); }
    bool isOffline() const override { return userStatus == 0; }
    bool isConnected() const override { return userStatus != 0; }
    bool isOnline() const override { return userStatus == 1; }
    bool isAway() const override { return userStatus == 2; }
    bool isBusy() const override { return userStatus == 3; }
    bool hasStatusMessage() const override { return !statusMessage.empty(); }
    unsigned status() const override { return userStatus; }
    const char16_t *statusText() const override { return statusMessage.c_str(); }
    const char *id() const override { return userId.c_str(); }
    const char16_t *displayName() const override { return name.c_str(); }
    const char *login() const override { return loginName.c_str(); }
    const char16_t *firstName() const override { return first.c_str(); }
    const char16_t *lastName() const override { return last.c_str(); }
    const char16_t *detail1() const override { return details[0].c_str(); }
    const char16_t *detail2() const override { return details[1].c_str(); }
    const char16_t *detail3() const override { return details[2].c_str(); }
    const char16_t *detail4() const override { return details[3].c_str(); }
    const char16_t *detail5() const override { return details[4].c_str(); }
    const char *listItem(int i) const override
    {
        return i >= 0 && i < listCount() ? items[static_cast<size_t>(i)].c_str() : nullptr;
    }
    int listCount() const override { return static_cast<int>(items.size()); }
    const char16_t *extraText() const override { return extra.c_str(); }
    unsigned kind() const override { return userKind; }
    const char *tag() const override { return userTag.empty() ? nullptr : userTag.c_str(); }

    std::string userId;
    std::string loginName;
    std::u16string name;
    std::u16string first;
    std::u16string last;
    std::u16string details[5];
    std::vector<std::string> items;
    std::u16string extra;
    // The custom status text; empty when the user has none.
    std::u16string statusMessage;
    unsigned userStatus = 0;
    unsigned userKind = 0;
    std::string userTag;

private:
    template<typename Char>
    static std::basic_string<Char> copyText(const Char *text)
    {
        return text ? std::basic_string<Char>(text) : std::basic_string<Char>();
    }

    void copyFrom(const IUser &other)
    {
        userId = copyText(other.id());
        loginName = copyText(other.login());
        name = copyText(other.displayName());
        first = copyText(other.firstName());
        last = copyText(other.lastName());
        const char16_t *const otherDetails[] = {other.detail1(), other.detail2(), other.detail3(), other.detail4(),
                                                other.detail5()};
        for (size_t i = 0; i < 5; ++i)
            details[i] = copyText(otherDetails[i]);
        items.clear();
        for (int i = 0; i < other.listCount(); ++i)
            items.push_back(copyText(other.listItem(i)));
        extra = copyText(other.extraText());
        // The other's status text is its custom text only when it says it has one.
        statusMessage = other.hasStatusMessage() ? copyText(other.statusText()) : std::u16string();
        userStatus = other.status();
        userKind = other.kind();
        userTag = copyText(other.tag());
    }
};
