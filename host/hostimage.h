// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/iimage.h"

#include <vector>

// A picture crossing the plugin boundary: 32-bit ARGB, rows without padding.
class HostImage final : public IImage
{
public:
    void setImage(const void *bits, int width, int height) override;
    const void *bits() const override { return pixels.empty() ? nullptr : pixels.data(); }
    int width() const override { return w; }
    int height() const override { return h; }

private:
    std::vector<unsigned char> pixels;
    int w = 0;
    int h = 0;
};
