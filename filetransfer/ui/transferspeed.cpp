// SPDX-License-Identifier: MIT
#include "transferspeed.h"

#include "transferengine/ftutility.h"

#include <algorithm>

void TransferSpeed::restart(int64_t done, uint64_t nowMs)
{
    previousDone = done;
    lastSample = nowMs;
}

bool TransferSpeed::sample(int64_t done, uint64_t nowMs, bool force)
{
    // An unforced call earlier than SampleMs after the last sample changes nothing.
    if (!force && nowMs - lastSample < SampleMs)
        return false;
    // Elapsed time is cut to whole seconds, never below 1. For example, 5,000,000 bytes over 2500
    // ms count as 2 s, which gives 2,500,000 bytes per second.
    const uint64_t seconds = std::max<uint64_t>((nowMs - lastSample) / 1000, 1);
    // Unsigned, so that no difference of two sizes can overflow.
    speed = force || done <= previousDone
                ? 0
                : (static_cast<uint64_t>(done) - static_cast<uint64_t>(previousDone)) / seconds;
    sampled = true;
    previousDone = done;
    lastSample = nowMs;
    return true;
}

void TransferSpeed::standStill(int64_t done, uint64_t nowMs)
{
    // Marked sampled with speed 0, so knowsTimeLeft is false until a later sample sees bytes move.
    speed = 0;
    sampled = true;
    restart(done, nowMs);
}

uint64_t TransferSpeed::remainingBytes(int64_t total, int64_t done)
{
    // If done has passed total, as with total 100 and done 150, the result is 0 rather than a
    // wrapped unsigned value.
    return total > done ? static_cast<uint64_t>(total) - static_cast<uint64_t>(done) : 0;
}

QString TransferSpeed::speedText() const
{
    return FTUtility::formatSize(speed, true);
}

QString TransferSpeed::timeLeftText(int64_t total, int64_t done) const
{
    return FTUtility::formatTimeLeft(remainingBytes(total, done), speed);
}
