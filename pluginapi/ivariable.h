// SPDX-License-Identifier: MIT
#pragma once

// An out-value crossing the host boundary: one byte text.
class IVariable
{
public:
    // The bytes, zero-terminated; valid until the next setValue.
    virtual const char *value() const = 0;
    // Replaces the bytes with length bytes of data (data may be null when length is 0).
    virtual void setValue(const char *data, unsigned length) = 0;
    virtual ~IVariable() = default;
};
