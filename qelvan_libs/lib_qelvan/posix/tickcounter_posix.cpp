// SPDX-License-Identifier: MIT
#include "lib_qelvan/tickcounter.h"

#include <time.h>

namespace qelvan {

uint32_t TickCounter::systemTick()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

} // namespace qelvan
