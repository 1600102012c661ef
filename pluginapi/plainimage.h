// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/iimage.h"

#include <cstddef>
#include <vector>

// A plain IImage that holds its pixels. A picture without bits, or with a side outside
// 1..MaxSide, leaves it empty.
class PlainImage final : public IImage
{
public:
    static constexpr int MaxSide = 4096;

    void setImage(const void *bits, int width, int height) override
    {
        pixels.clear();
        w = 0;
        h = 0;
        if (!bits || width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
            return;
        const auto *bytes = static_cast<const unsigned char *>(bits);
        pixels.assign(bytes, bytes + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        w = width;
        h = height;
    }
    const void *bits() const override { return pixels.empty() ? nullptr : pixels.data(); }
    int width() const override { return w; }
    int height() const override { return h; }

    std::vector<unsigned char> pixels;
    int w = 0;
    int h = 0;
};
