// SPDX-License-Identifier: MIT
#include "hostuser.h"

const char16_t *HostUser::statusText() const
{
    // A custom text takes precedence. Otherwise codes 1 to 3 get English names, and any other code
    // reads as Offline.
    if (!statusMessage.empty())
        return statusMessage.c_str();
    switch (userStatus) {
    case 1:
        return u"Online";
    case 2:
        return u"Away";
    case 3:
        return u"Busy";
    default:
        return u"Offline";
    }
}
