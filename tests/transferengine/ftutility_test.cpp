// SPDX-License-Identifier: MIT
#include "transferengine/ftutility.h"

#include <gtest/gtest.h>

namespace {

// One table row: the byte count, whether it is a rate, and the exact text expected from
// FTUtility::formatSize.
struct SizeRow {
    uint64_t bytes;
    bool perSecond;
    const char *text;
};

// Google Test finds this overload through argument-dependent lookup and uses it to name the row in
// failure messages, instead of dumping its raw bytes.
void PrintTo(const SizeRow &row, std::ostream *os)
{
    *os << row.bytes << (row.perSecond ? " per second" : "");
}

class FTUtilitySize : public ::testing::TestWithParam<SizeRow>
{
};

struct TimeRow {
    uint64_t remaining;
    uint64_t speed;
    const char *text;
};

void PrintTo(const TimeRow &row, std::ostream *os)
{
    *os << row.remaining << " at " << row.speed;
}

class FTUtilityTimeLeft : public ::testing::TestWithParam<TimeRow>
{
};

} // namespace

// Each row is checked on its own, so one failing row does not hide the others.
TEST_P(FTUtilitySize, Formats)
{
    const SizeRow &row = GetParam();
    EXPECT_EQ(FTUtility::formatSize(row.bytes, row.perSecond).toStdString(), row.text);
}

// Sizes are divided by 1024 per unit and at most one decimal is kept; for example 1536 / 1024
// gives "1.5 KB", and a whole quotient such as 1048576 prints as "1 MB" with no ".0"; a rate only
// appends "/sec".
INSTANTIATE_TEST_SUITE_P(
    Table, FTUtilitySize,
    ::testing::Values(SizeRow{0, false, "0 bytes"}, SizeRow{1023, false, "1023 bytes"}, SizeRow{1024, false, "1 KB"},
                      SizeRow{1536, false, "1.5 KB"},
                      // The tenth is truncated, never rounded up to the next whole unit.
                      SizeRow{2047, false, "1.9 KB"}, SizeRow{1025, false, "1.0 KB"},
                      SizeRow{1048576, false, "1 MB"}, SizeRow{5ull << 30, false, "5 GB"},
                      SizeRow{(5ull << 30) + (1ull << 29), false, "5.5 GB"}, SizeRow{1ull << 40, false, "1 TB"},
                      SizeRow{~0ull, false, "16777215.9 TB"}, SizeRow{12800, true, "12.5 KB/sec"},
                      SizeRow{0, true, "0 bytes/sec"}, SizeRow{3ull << 20, true, "3 MB/sec"}));

// Remaining bytes are divided by the speed with integer division; for example 7199 / 2 = 3599
// seconds, which prints as "00:59:59".
TEST_P(FTUtilityTimeLeft, Formats)
{
    const TimeRow &row = GetParam();
    EXPECT_EQ(FTUtility::formatTimeLeft(row.remaining, row.speed).toStdString(), row.text);
}

// A zero speed and zero remaining bytes both give "00:00:00", and the hours are not capped at two
// digits, so 360000 seconds prints "100:00:00".
INSTANTIATE_TEST_SUITE_P(Table, FTUtilityTimeLeft,
                         ::testing::Values(TimeRow{1000, 0, "00:00:00"}, TimeRow{0, 10, "00:00:00"},
                                           TimeRow{59, 1, "00:00:59"}, TimeRow{3599 * 2 + 1, 2, "00:59:59"},
                                           TimeRow{3661, 1, "01:01:01"}, TimeRow{360000, 1, "100:00:00"},
                                           TimeRow{720000, 2, "100:00:00"},
                                           // Seconds are taken modulo 2^32.
                                           TimeRow{(1ull << 32) + 61, 1, "00:01:01"}));
