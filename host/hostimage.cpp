// SPDX-License-Identifier: MIT
#include "hostimage.h"

#include <cstddef>

// A null pointer or a side outside 1..4096 leaves the image empty, because the pixels and both
// sides are cleared before the check.
void HostImage::setImage(const void *bits, int width, int height)
{
    pixels.clear();
    w = 0;
    h = 0;
    if (!bits || width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return;
    const auto *bytes = static_cast<const unsigned char *>(bits);
    // Four bytes per pixel, so a 10x2 image copies 80 bytes from the caller's buffer.
    pixels.assign(bytes, bytes + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    w = width;
    h = height;
}
