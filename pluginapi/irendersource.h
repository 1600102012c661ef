// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

// One stored conversation message the host asks the plugin to render.
class IRenderSource
{
public:
    virtual ~IRenderSource() = default;

    // The message was stored on the partner's side of the transfer.
    virtual bool isFromPartner() const = 0;
    // The partner's user id as a number.
    virtual uint64_t partnerId() const = 0;
    // The stored UTF-8 text; null or empty when none.
    virtual const char *storedText() const = 0;
};
