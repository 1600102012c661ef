// SPDX-License-Identifier: MIT
#include "hostuser.h"

#include "pluginapi/plainuser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the status table: the row's test name, the numeric status set on the user, the custom
// text set beside it, and the text statusText() must return.
struct StatusNameCase {
    const char *name;
    unsigned status;
    const char16_t *message;
    const char16_t *shown;
};

// Runs the single status check once for each StatusNameCase listed in the instantiation below.
class HostUserStatusText : public ::testing::TestWithParam<StatusNameCase>
{
};

TEST_P(HostUserStatusText, IsTheCustomTextOrTheStatusName)
{
    // The status and custom text are set directly on a fresh user, so statusText() depends on
    // these two fields alone.
    HostUser user;
    user.userStatus = GetParam().status;
    user.statusMessage = GetParam().message;
    // Comparing as std::u16string checks the characters rather than the pointers.
    EXPECT_EQ(std::u16string(user.statusText()), std::u16string(GetParam().shown));
}

// The lambda names each instance after its row, e.g. Cases/HostUserStatusText.UnknownReadsOffline;
// status 7 has no name of its own and must read as Offline, and the CustomText row shows that a
// non-empty message wins over the status name Away.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostUserStatusText,
    ::testing::Values(StatusNameCase{"Offline", 0, u"", u"Offline"}, StatusNameCase{"Online", 1, u"", u"Online"},
                      StatusNameCase{"Away", 2, u"", u"Away"}, StatusNameCase{"Busy", 3, u"", u"Busy"},
                      StatusNameCase{"UnknownReadsOffline", 7, u"", u"Offline"},
                      StatusNameCase{"CustomText", 2, u"At lunch", u"At lunch"}),
    [](const ::testing::TestParamInfo<StatusNameCase> &info) { return std::string(info.param.name); });

// The plugin's copies are made through assign from the host's users: every field crosses, the
// status name does not pass for a custom text, and a null source empties the copy.
TEST(HostUserTest, CopiesThroughAssignCarryEveryFieldAndNullEmpties)
{
    HostUser contact;
    contact.userId = "42";
    contact.loginName = "ann";
    contact.name = u"Ann Lee";
    contact.first = u"Ann";
    contact.last = u"Lee";
    // details[4] is read back through detail5(), so the detail accessors count from one; detail1()
    // must stay empty because only index 4 is set.
    contact.details[4] = u"five";
    contact.items = {"x", "y"};
    contact.extra = u"more";
    contact.userStatus = 3;
    contact.userKind = 1;
    contact.userTag = "t";

    PlainUser copy;
    copy.assign(&contact);
    EXPECT_STREQ(copy.id(), "42");
    EXPECT_STREQ(copy.login(), "ann");
    EXPECT_EQ(std::u16string(copy.displayName()), u"Ann Lee");
    EXPECT_EQ(std::u16string(copy.firstName()), u"Ann");
    EXPECT_EQ(std::u16string(copy.lastName()), u"Lee");
    EXPECT_EQ(std::u16string(copy.detail5()), u"five");
    EXPECT_EQ(std::u16string(copy.detail1()), u"");
    ASSERT_EQ(copy.listCount(), 2);
    EXPECT_STREQ(copy.listItem(1), "y");
    // Index 2 is one past the two items, so out-of-range reads yield null rather than an empty
    // string.
    EXPECT_EQ(copy.listItem(2), nullptr);
    EXPECT_EQ(std::u16string(copy.extraText()), u"more");
    EXPECT_TRUE(copy.isBusy());
    EXPECT_EQ(copy.kind(), 1u);
    EXPECT_STREQ(copy.tag(), "t");
    EXPECT_FALSE(copy.hasStatusMessage()) << "the host's status name is no custom text";

    // Assigning a copy from itself must leave its fields intact.
    copy.assign(&copy);
    EXPECT_STREQ(copy.id(), "42");
    // A null source resets every field checked below: the null flag, offline status, an empty list
    // and a null tag.
    copy.assign(nullptr);
    EXPECT_TRUE(copy.isNull());
    EXPECT_TRUE(copy.isOffline());
    EXPECT_EQ(copy.listCount(), 0);
    EXPECT_EQ(copy.tag(), nullptr);
}

} // namespace
