// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include "pathconvert.h"

using SessionRegistryTest = PluginFixture;

TEST_F(SessionRegistryTest, SessionIdsJoinUserKeyTimeAndCounter)
{
    plugin->onLogin();
    // The clock is replaced so the id's time part is fixed; it is written as year, month, day,
    // hour, minute and second with no separators.
    context().sessions.now = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 1)); };
    // The parts are user id, login key, time and a counter from 0 that rises by one per id; me and
    // key1 come from the fixture's host.
    EXPECT_EQ(context().sessions.newSessionId(), "me_key1_20240307090501_0");
    EXPECT_EQ(context().sessions.newSessionId(), "me_key1_20240307090501_1");
}

// Ids are filled in one pass: a "%2" in the user id stays as it is.
TEST_F(SessionRegistryTest, PlaceholdersInTheUserIdStay)
{
    // If the id were filled in by repeated substitution, the later parts would replace %2 and %4
    // here.
    host.self.userId = "%2%4";
    plugin->onLogin();
    context().sessions.now = [] { return QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)); };
    EXPECT_EQ(context().sessions.newSessionId(), "%2%4_key1_20240101000000_0");
}

TEST(PathConvertTest, TurnsSeparatorsBothWays)
{
    // Slashes become backslashes on the way to the library and back again; non-ASCII UTF-8 bytes
    // pass through unchanged in both directions.
    EXPECT_EQ(pathconvert::toLibraryPath(QStringLiteral("/home/a/x y.txt")), "\\home\\a\\x y.txt");
    EXPECT_EQ(pathconvert::toQtPath("\\home\\a\\\xc3\xa9.txt"), QString::fromUtf8("/home/a/\xc3\xa9.txt"));
    EXPECT_EQ(pathconvert::toLibraryPath(QString::fromUtf8("/\xc3\xa9")), "\\\xc3\xa9");
}
