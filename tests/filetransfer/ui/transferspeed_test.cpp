// SPDX-License-Identifier: MIT
#include "ui/transferspeed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The largest counter, used to show that byte differences near the int64 edge neither overflow nor
// wrap.
constexpr int64_t maxBytes = std::numeric_limits<int64_t>::max();

// One transfer's history: started at 0 ms with startDone bytes, then sampled once.
struct SpeedCase {
    // Each row restarts at 0 ms from startDone and samples once at atMs with done. taken is
    // whether the sample counts, and bytesPerSecond is the speed read after it.
    const char *name;
    int64_t startDone;
    int64_t done;
    uint64_t atMs;
    bool force;
    bool taken;
    uint64_t bytesPerSecond;
};

class SpeedSampling : public ::testing::TestWithParam<SpeedCase>
{
};

TEST_P(SpeedSampling, MeasuresWhatMovedPerWholeSecond)
{
    const SpeedCase &row = GetParam();
    TransferSpeed speed;
    speed.restart(row.startDone, 0);
    EXPECT_EQ(speed.sample(row.done, row.atMs, row.force), row.taken);
    EXPECT_EQ(speed.isSampled(), row.taken);
    EXPECT_EQ(speed.bytesPerSecond(), row.bytesPerSecond);
}

// TwoSeconds gives 5000 bytes over 2 s, which is 2500. In PartSecondsAreDropped, 2999 ms counts as
// 2 whole seconds, so 6000 gives 3000. TooSoon is refused at 1999 ms. Forced samples count at once
// but read 0. In HugeFromBelowZero, maxBytes minus -1 is 2^63, which only fits unsigned, and
// halving it gives 2^62.
INSTANTIATE_TEST_SUITE_P(
    TransferSpeedTest, SpeedSampling,
    ::testing::Values(SpeedCase{"TooSoon", 0, 5000, 1999, false, false, 0},
                      SpeedCase{"TwoSeconds", 0, 5000, 2000, false, true, 2500},
                      SpeedCase{"PartSecondsAreDropped", 0, 6000, 2999, false, true, 3000},
                      SpeedCase{"NothingMoved", 700, 700, 4000, false, true, 0},
                      SpeedCase{"CountersWentBack", 700, 100, 4000, false, true, 0},
                      SpeedCase{"ForcedReadsAsStandingStill", 0, 5000, 10, true, true, 0},
                      SpeedCase{"ForcedAtOnceReadsZero", 0, 0, 0, true, true, 0},
                      SpeedCase{"HugeJump", 0, maxBytes, 2000, false, true, static_cast<uint64_t>(maxBytes) / 2},
                      SpeedCase{"HugeFromBelowZero", -1, maxBytes, 2000, false, true,
                                (static_cast<uint64_t>(maxBytes) + 1) / 2}),
    [](const ::testing::TestParamInfo<SpeedCase> &info) { return std::string(info.param.name); });

// Restart at 1000 ms. The 3000 ms sample moves 4000 bytes in 2 s, which is 2000. At 4999 ms only
// 1999 ms have passed since the last taken sample, so it is refused. At 5000 ms, 6000 bytes in 2 s
// gives 3000.
TEST(TransferSpeedTest, EachSampleMeasuresFromThePreviousOne)
{
    TransferSpeed speed;
    speed.restart(0, 1000);
    ASSERT_TRUE(speed.sample(4000, 3000, false));
    EXPECT_EQ(speed.bytesPerSecond(), 2000u);
    EXPECT_FALSE(speed.sample(9000, 4999, false));
    ASSERT_TRUE(speed.sample(10000, 5000, false));
    EXPECT_EQ(speed.bytesPerSecond(), 3000u);
}

// standStill sets the speed to 0 and makes the start of the next window 8000 bytes at 2500 ms. So
// 4499 ms is refused, and 4500 ms gives 4000 bytes in 2 s, which is 2000. A non-zero speed makes
// the time left known again.
TEST(TransferSpeedTest, APauseStandsStillAndTheNextSampleStartsThere)
{
    TransferSpeed speed;
    speed.restart(0, 0);
    ASSERT_TRUE(speed.sample(8000, 2000, false));
    speed.standStill(8000, 2500);
    EXPECT_EQ(speed.bytesPerSecond(), 0u);
    EXPECT_FALSE(speed.knowsTimeLeft());
    EXPECT_FALSE(speed.sample(9000, 4499, false));
    ASSERT_TRUE(speed.sample(12000, 4500, false));
    EXPECT_EQ(speed.bytesPerSecond(), 2000u);
    EXPECT_TRUE(speed.knowsTimeLeft());
}

// A speed never sampled still counts as knowing the time left. Only a taken sample that reads 0
// makes it unknown.
TEST(TransferSpeedTest, TimeLeftIsUnknownOnlyOnceSampledStandingStill)
{
    TransferSpeed speed;
    EXPECT_TRUE(speed.knowsTimeLeft());
    speed.sample(0, 0, true);
    EXPECT_FALSE(speed.knowsTimeLeft());
}

// remainingBytes is total minus done, kept at 0 or above and returned unsigned. So maxBytes minus
// -1 fits, and done beyond total gives 0.
struct RemainingCase {
    int64_t total;
    int64_t done;
    uint64_t remaining;
};

class RemainingBytes : public ::testing::TestWithParam<RemainingCase>
{
};

TEST_P(RemainingBytes, NeverBelowZero)
{
    EXPECT_EQ(TransferSpeed::remainingBytes(GetParam().total, GetParam().done), GetParam().remaining);
}

INSTANTIATE_TEST_SUITE_P(TransferSpeedTest, RemainingBytes,
                         ::testing::Values(RemainingCase{100, 40, 60}, RemainingCase{0, 0, 0}, RemainingCase{40, 100, 0},
                                           RemainingCase{maxBytes, 0, static_cast<uint64_t>(maxBytes)},
                                           RemainingCase{maxBytes, -1, static_cast<uint64_t>(maxBytes) + 1},
                                           RemainingCase{-5, maxBytes, 0}));

// 2000 bytes in 2 s gives 1000 B/s. 3661000 bytes left then take 3661 s, shown as 01:01:01. A
// total below done shows zero time. After standStill the speed is 0, and zero time is shown even
// with bytes left.
TEST(TransferSpeedTest, TimeLeftIsWhatRemainsAtTheMeasuredSpeed)
{
    TransferSpeed speed;
    speed.restart(0, 0);
    speed.sample(2000, 2000, false);
    EXPECT_EQ(speed.timeLeftText(2000 + 3661 * 1000, 2000).toStdString(), "01:01:01");
    EXPECT_EQ(speed.timeLeftText(1000, 2000).toStdString(), "00:00:00");
    speed.standStill(2000, 3000);
    EXPECT_EQ(speed.timeLeftText(1000000, 2000).toStdString(), "00:00:00");
}

} // namespace
