// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/irendersink.h"
#include "pluginapi/plainrendersource.h"

#include <string>

// One stored message handed to the plugin for rendering, and the text it renders.
class HostRenderSource final : public PlainRenderSource, public IRenderSink
{
public:
    using PlainRenderSource::PlainRenderSource;

    void setText(const char *value, int length) override
    {
        rendered = !value ? std::string() : length < 0 ? std::string(value) : std::string(value, static_cast<size_t>(length));
    }

    std::string rendered;
};
