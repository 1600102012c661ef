// SPDX-License-Identifier: MIT
#pragma once

// A host picture: 32-bit ARGB pixels, rows without padding.
class IImage
{
public:
    virtual ~IImage() = default;

    // Copies width * height pixels from bits.
    virtual void setImage(const void *bits, int width, int height) = 0;
    // The pixels, or null when empty.
    virtual const void *bits() const = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};
