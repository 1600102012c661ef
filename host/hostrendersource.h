// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/irendersink.h"
#include "pluginapi/irendersource.h"

#include <string>

// One stored message handed to the plugin for rendering, and the text it renders.
class HostRenderSource final : public IRenderSource, public IRenderSink
{
public:
    HostRenderSource(std::string text, bool fromPartner, uint64_t partner)
        : text(std::move(text)), fromPartner(fromPartner), partner(partner)
    {
    }

    bool isFromPartner() const override { return fromPartner; }
    uint64_t partnerId() const override { return partner; }
    const char *storedText() const override { return text.c_str(); }
    void setText(const char *value, int length) override
    {
        rendered = !value ? std::string() : length < 0 ? std::string(value) : std::string(value, static_cast<size_t>(length));
    }

    std::string text;
    bool fromPartner = false;
    uint64_t partner = 0;
    std::string rendered;
};
