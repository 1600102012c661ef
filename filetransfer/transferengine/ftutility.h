// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <cstdint>

// The size and time-left texts every window and chat event uses (context "FTUtility").
class FTUtility final
{
public:
    // "1023 bytes", "1.5 KB", "5 GB"; with perSecond "12.5 KB/sec". One truncated tenth.
    static QString formatSize(uint64_t bytes, bool perSecond = false);
    // "hh:mm:ss", hours not limited to two digits; 00:00:00 for a speed of 0.
    static QString formatTimeLeft(uint64_t remainingBytes, uint64_t bytesPerSecond);
};
