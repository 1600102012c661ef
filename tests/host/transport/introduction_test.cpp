// SPDX-License-Identifier: MIT
#include "introduction.h"

#include <gtest/gtest.h>

namespace {

// One parse case: the fields given to Introduction::parse and whether it must accept them.
struct IntroductionRow {
    const char *name;
    QList<QByteArray> fields;
    bool valid;
};

void PrintTo(const IntroductionRow &row, std::ostream *out)
{
    *out << row.name;
}

class IntroductionParse : public ::testing::TestWithParam<IntroductionRow>
{
};

} // namespace

TEST_P(IntroductionParse, TakesOnlyTheTwoExactForms)
{
    const std::optional<Introduction> parsed = Introduction::parse(GetParam().fields);
    ASSERT_EQ(parsed.has_value(), GetParam().valid);
    if (parsed) {
        // An accepted introduction must write back the very list it came from.
        EXPECT_EQ(parsed->fields(), GetParam().fields) << "written back byte for byte";
    }
}

// The four-field link and the six-field data forms pass. A link carrying data's session and
// version, a data form without them, an unknown kind and an empty list are all refused.
INSTANTIATE_TEST_SUITE_P(
    Fields, IntroductionParse,
    ::testing::Values(IntroductionRow{"Link", {"link", "1001", "alice-1", "bob-1"}, true},
                      IntroductionRow{"Data", {"data", "1001", "alice-1", "bob-1", "1001_alice-1_5_1", "3.0"}, true},
                      IntroductionRow{"LinkWithDataFields", {"link", "1001", "alice-1", "bob-1", "s", "3.0"}, false},
                      IntroductionRow{"DataWithoutSession", {"data", "1001", "alice-1", "bob-1"}, false},
                      IntroductionRow{"UnknownKind", {"admin", "1001", "alice-1", "bob-1"}, false},
                      IntroductionRow{"Nothing", {}, false}),
    [](const ::testing::TestParamInfo<IntroductionRow> &info) { return std::string(info.param.name); });

TEST(Introduction, NamesItsPartsAndIsWelcomedByKind)
{
    const Introduction data = *Introduction::parse({"data", "1001", "alice-1", "bob-1", "1001_alice-1_5_1", "3.0"});
    EXPECT_EQ(data.kind, Introduction::Kind::Data);
    EXPECT_EQ(data.userId, "1001");
    EXPECT_EQ(data.fromLogin, "alice-1");
    EXPECT_EQ(data.toLogin, "bob-1");
    EXPECT_EQ(data.sessionId, "1001_alice-1_5_1");
    EXPECT_EQ(data.version, "3.0");
    // The answer carries the given version only for a data introduction. A link introduction is
    // answered with a bare {"welcome"}.
    EXPECT_EQ(data.welcome("3.1"), (QList<QByteArray>{"welcome", "3.1"}));
    EXPECT_EQ(Introduction::link("1001", "alice-1", "bob-1").welcome("3.1"), QList<QByteArray>{"welcome"});
    // {"refused"} is not taken as a welcome, and versionIn reads "3.1" back out of the welcome.
    EXPECT_TRUE(Introduction::isWelcome({"welcome", "3.1"}));
    EXPECT_FALSE(Introduction::isWelcome({"refused"}));
    EXPECT_EQ(Introduction::versionIn({"welcome", "3.1"}), "3.1");
}
