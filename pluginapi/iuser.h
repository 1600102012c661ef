// SPDX-License-Identifier: MIT
#pragma once

// A contact as it crosses the host boundary. UTF-8 texts are const char*, UTF-16 texts
// const char16_t*; every text is owned by the object and valid while it lives.
class IUser
{
public:
    virtual ~IUser() = default;

    // Copies every field from another user (the host fills the plugin's copies this way).
    virtual void assign(const IUser *other) = 0;
    // The id is empty.
    virtual bool isNull() const = 0;
    // Status 0.
    virtual bool isOffline() const = 0;
    // Status not 0.
    virtual bool isConnected() const = 0;
    // Status 1.
    virtual bool isOnline() const = 0;
    // Status 2.
    virtual bool isAway() const = 0;
    // Status 3.
    virtual bool isBusy() const = 0;
    // The custom status text is not empty.
    virtual bool hasStatusMessage() const = 0;
    // 0 offline, 1 online, 2 away, 3 busy.
    virtual unsigned status() const = 0;
    // The custom status text if set, else the status name.
    virtual const char16_t *statusText() const = 0;
    // The user id: used for messages, lookups and sessions.
    virtual const char *id() const = 0;
    // The name shown for the user.
    virtual const char16_t *displayName() const = 0;
    // The login name.
    virtual const char *login() const = 0;
    virtual const char16_t *firstName() const = 0;
    virtual const char16_t *lastName() const = 0;
    // Further details, copied but not used by the plugin.
    virtual const char16_t *detail1() const = 0;
    virtual const char16_t *detail2() const = 0;
    virtual const char16_t *detail3() const = 0;
    virtual const char16_t *detail4() const = 0;
    virtual const char16_t *detail5() const = 0;
    // Item i of the user's list of texts; null when i is out of range.
    virtual const char *listItem(int i) const = 0;
    // Number of items of that list.
    virtual int listCount() const = 0;
    // Copied but not used by the plugin.
    virtual const char16_t *extraText() const = 0;
    // 0 ordinary contact; 1 always shown online and never offered files.
    virtual unsigned kind() const = 0;
    // Null when empty.
    virtual const char *tag() const = 0;
};
