// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/ivariable.h"

#include <string>

// An out-value handed to the plugin or filled for it.
class HostVariable final : public IVariable
{
public:
    const char *value() const override { return bytes.c_str(); }
    void setValue(const char *data, unsigned length) override { bytes = data ? std::string(data, length) : std::string(); }

    std::string bytes;
};
