// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/irendersource.h"

#include <cstdint>
#include <string>

// A plain IRenderSource: one stored message as the host hands it over for rendering.
class PlainRenderSource : public IRenderSource
{
public:
    PlainRenderSource(std::string text, bool fromPartner, uint64_t partner)
        : text(std::move(text)), fromPartner(fromPartner), partner(partner)
    {
    }

    bool isFromPartner() const override { return fromPartner; }
    uint64_t partnerId() const override { return partner; }
    const char *storedText() const override { return text.c_str(); }

    std::string text;
    bool fromPartner = false;
    uint64_t partner = 0;
};
