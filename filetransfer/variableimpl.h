// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/ivariable.h"

#include <string>

// The plugin's own out-value: one byte text.
class VariableImpl final : public IVariable
{
public:
    VariableImpl() = default;
    explicit VariableImpl(const std::string &text) : bytes(text) {}
    ~VariableImpl() override = default;

    // The pointer refers into bytes and is invalidated by the next setValue.
    const char *value() const override { return bytes.c_str(); }
    void setValue(const char *data, unsigned length) override;

    // Unlike value, this carries the length, so any zero bytes that setValue stored stay visible.
    const std::string &text() const { return bytes; }

private:
    std::string bytes;
};
