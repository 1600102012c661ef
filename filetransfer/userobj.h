// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/plainuser.h"

#include <QString>

#include <string>

// The plugin's own copy of a contact, filled by the host through assign. It names the status
// when the contact has no custom text, and makes a display name from the parts when the host
// gives none.
class UserObj final : public PlainUser
{
public:
    UserObj() = default;
    explicit UserObj(const IUser *other) { assign(other); }
    UserObj(const UserObj &other) : PlainUser() { assign(&other); }
    UserObj &operator=(const UserObj &other)
    {
        assign(&other);
        return *this;
    }
    ~UserObj() override = default;

    void assign(const IUser *other) override;
    const char16_t *statusText() const override;

    // Empties every field.
    void clear();

private:
    static QString statusNameOf(unsigned status);
    std::u16string nameFromParts() const;

    std::u16string statusName;
};
