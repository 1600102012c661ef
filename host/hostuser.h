// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/plainuser.h"

// A contact of the roster as the host hands it to the plugin; the status is named in English
// when the contact has no custom text.
class HostUser final : public PlainUser
{
public:
    const char16_t *statusText() const override;
};
