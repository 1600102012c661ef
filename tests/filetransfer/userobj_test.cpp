// SPDX-License-Identifier: MIT
#include "testhost.h"

#include "userobj.h"
#include "variableimpl.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Wraps the char16_t literals and UserObj's UTF-16 getters in QString, so that EXPECT_EQ compares
// the text itself rather than two pointer values.
QString text(const char16_t *value)
{
    return QString::fromUtf16(value);
}

} // namespace

// One row: the source's status and kind go in, and the expected status name and status() come out.
// Status 7 is expected to give an empty name and still report 7. The last row has status 0 and
// kind 1 but expects Online and 1, so kind alone lifts an offline user to online.
struct StatusCase {
    unsigned status;
    unsigned kind;
    const char16_t *statusName;
    unsigned resultStatus;
};

class UserStatusNames : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(UserStatusNames, FollowStatusAndKind)
{
    TestUser source("u", u"U", GetParam().status, GetParam().kind);
    UserObj user(&source);
    EXPECT_EQ(text(user.statusText()), text(GetParam().statusName));
    EXPECT_EQ(user.status(), GetParam().resultStatus);
}

INSTANTIATE_TEST_SUITE_P(UserObjTest, UserStatusNames,
                         ::testing::Values(StatusCase{0, 0, u"Offline", 0}, StatusCase{1, 0, u"Online", 1},
                                           StatusCase{2, 0, u"Away", 2}, StatusCase{3, 0, u"Busy", 3},
                                           StatusCase{7, 0, u"", 7}, StatusCase{0, 1, u"Online", 1}));

TEST(UserObjTest, CopiesEveryField)
{
    TestUser source("id1", u"Name", 2);
    source.loginName = "login";
    source.first = u"F";
    source.last = u"L";
    source.statusMessage = u"At lunch";
    source.items = {"x", "y"};
    source.userTag = "tag";
    UserObj user(&source);
    EXPECT_STREQ(user.id(), "id1");
    EXPECT_STREQ(user.login(), "login");
    EXPECT_EQ(text(user.displayName()), QStringLiteral("Name"));
    // Once a status message is set, statusText returns the message in place of the status name,
    // which for status 2 would be Away.
    EXPECT_EQ(text(user.statusText()), QStringLiteral("At lunch"));
    EXPECT_TRUE(user.hasStatusMessage());
    // Status 2 is expected to count as both away and connected.
    EXPECT_TRUE(user.isAway());
    EXPECT_TRUE(user.isConnected());
    EXPECT_EQ(user.listCount(), 2);
    EXPECT_STREQ(user.listItem(1), "y");
    // listItem checks its bounds. With two items, index 2 and index -1 both give nullptr instead
    // of reading past the list.
    EXPECT_EQ(user.listItem(2), nullptr);
    EXPECT_EQ(user.listItem(-1), nullptr);
    EXPECT_STREQ(user.tag(), "tag");
    EXPECT_EQ(text(user.detail5()), QStringLiteral("d5"));
    // The copy must keep the fields: its id is expected to read id1 just like the original.
    UserObj copy = user;
    EXPECT_STREQ(copy.id(), "id1");
}

// The display name falls back in this order. A non-empty display name wins. Otherwise first and
// last names are joined by one space, or whichever one is non-empty is used alone. Otherwise the
// login is used. A first name that is a single blank counts as empty and gives the login.
// All-empty input gives an empty name.
struct NameCase {
    const char16_t *display;
    const char16_t *first;
    const char16_t *last;
    const char *login;
    const char16_t *expected;
};

class DerivedDisplayName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(DerivedDisplayName, FromNamesThenLogin)
{
    TestUser source("id", GetParam().display);
    source.first = GetParam().first;
    source.last = GetParam().last;
    source.loginName = GetParam().login;
    UserObj user(&source);
    EXPECT_EQ(text(user.displayName()), text(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(UserObjTest, DerivedDisplayName,
                         ::testing::Values(NameCase{u"Shown", u"A", u"B", "l", u"Shown"},
                                           NameCase{u"", u"Ann", u"Lee", "l", u"Ann Lee"},
                                           NameCase{u"", u"Ann", u"", "l", u"Ann"},
                                           NameCase{u"", u"", u"Lee", "l", u"Lee"},
                                           NameCase{u"", u" ", u"", "login", u"login"},
                                           NameCase{u"", u"", u"", "", u""}));

// A user with no tag is expected to return nullptr, not an empty string. assign(nullptr) detaches
// the object, and it then reads as both null and offline.
TEST(UserObjTest, TagIsNullWhenEmptyAndNullSourceClears)
{
    TestUser source("id", u"N");
    UserObj user(&source);
    EXPECT_EQ(user.tag(), nullptr);
    user.assign(nullptr);
    EXPECT_TRUE(user.isNull());
    EXPECT_TRUE(user.isOffline());
}

// setValue keeps exactly count bytes: abcdef with 3 reads back abc, so the stored value is
// terminated after those bytes. A null source with count 4 leaves an empty value, and a new
// VariableImpl already reads as empty.
TEST(VariableImplTest, HoldsExactlyTheGivenBytes)
{
    VariableImpl variable;
    EXPECT_STREQ(variable.value(), "");
    variable.setValue("abcdef", 3);
    EXPECT_STREQ(variable.value(), "abc");
    variable.setValue(nullptr, 4);
    EXPECT_STREQ(variable.value(), "");
}
