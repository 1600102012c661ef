// SPDX-License-Identifier: MIT
#include "antivir/antivirussettings.h"
#include "antivir/commandlinescanner.h"

#include <gtest/gtest.h>

namespace {

// One row: the gtest name, the template as stored in the settings, the file path, and the argument
// list buildArguments should return.
struct ArgumentCase {
    const char *name;
    QString argumentTemplate;
    QString path;
    QStringList expected;
};

// A path holding quotes, the literal marker, a semicolon, a tilde and a command substitution.
// Every row that uses it expects it back unchanged as a single element.
const QString hostile = QStringLiteral("/in/odd \"q\" 'r' $path ; rm -rf ~ $(id).txt");

class BuildArgumentsTest : public ::testing::TestWithParam<ArgumentCase>
{
};

// The rows show the template is split into words by shell-like quoting first, and $path is then
// replaced inside each word, so blanks in the path never split it. Single quotes do not shield the
// marker. '' gives an empty argument. A template without the marker gets the path appended as a
// last word. An unclosed double quote runs to the end of the text.
TEST_P(BuildArgumentsTest, TemplateIsSplitThenPathReplacedInsideEachWord)
{
    const ArgumentCase &row = GetParam();
    EXPECT_EQ(CommandLineScanner::buildArguments(row.argumentTemplate, row.path), row.expected);
}

// The partner names the file: its name must stay one argument, never words of a command.
INSTANTIATE_TEST_SUITE_P(
    Templates, BuildArgumentsTest,
    ::testing::Values(
        ArgumentCase{"BlankInPath", "/scan $path /quiet", "/in/a b.txt", {"/scan", "/in/a b.txt", "/quiet"}},
        ArgumentCase{"EmptyTemplate", "", "/in/a b.txt", {"/in/a b.txt"}},
        ArgumentCase{"PathInsideAWord", "--file=$path", "/in/x", {"--file=/in/x"}},
        ArgumentCase{"PathTwice", "$path --log=$path.log", "/in/x", {"/in/x", "--log=/in/x.log"}},
        ArgumentCase{"HostileNameStaysOneArgument", "-s $path -v", hostile, {"-s", hostile, "-v"}},
        ArgumentCase{"QuotedTemplateWords", "--report \"a b\" 'c d' e\\ f $path", "/in/x",
                     {"--report", "a b", "c d", "e f", "/in/x"}},
        ArgumentCase{"EscapesInsideDoubleQuotes", "\"say \\\"hi\\\" \\$HOME\" $path", "/in/x",
                     {"say \"hi\" $HOME", "/in/x"}},
        ArgumentCase{"EmptyQuotedWordIsKept", "'' $path", "/in/x", {"", "/in/x"}},
        ArgumentCase{"QuotedMarkerIsStillReplaced", "'$path'", "/in/x", {"/in/x"}},
        // Mended: a template without the marker used to run the tool without the file.
        ArgumentCase{"NoMarkerAppendsPath", "--remove", "/in/x", {"--remove", "/in/x"}},
        ArgumentCase{"UnclosedQuoteEndsWithText", "\"a b $path", "/in/x", {"a b /in/x"}}),
    [](const ::testing::TestParamInfo<ArgumentCase> &info) { return std::string(info.param.name); });

// Quotes around the whole executable are removed while the blank inside stays. A path typed
// without quotes is kept as it is.
TEST(CommandLineScannerTest, SurroundingQuotesOfTheExecutableAreDropped)
{
    CommandLineScanner scanner;
    scanner.setExecutable(QStringLiteral("\"/opt/av tool/scan\""));
    EXPECT_EQ(scanner.executable(), QStringLiteral("/opt/av tool/scan"));
    scanner.setExecutable(QStringLiteral("/opt/scan"));
    EXPECT_EQ(scanner.executable(), QStringLiteral("/opt/scan"));
}

// One row: the gtest name, the text typed in the command-line field, and what storedArguments
// returns for it.
struct StoredCase {
    const char *name;
    QString typed;
    QString stored;
};

class StoredArgumentsTest : public ::testing::TestWithParam<StoredCase>
{
};

// The marker is appended with no separator only when it occurs nowhere, even inside a word. For
// example "/scan" becomes "/scan$path" and "" becomes "$path".
TEST_P(StoredArgumentsTest, MarkerIsAppendedWhenMissing)
{
    EXPECT_EQ(AntivirusSettings::storedArguments(GetParam().typed), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Arguments, StoredArgumentsTest,
                         ::testing::Values(StoredCase{"NoMarker", "/scan", "/scan$path"},
                                           StoredCase{"Empty", "", "$path"},
                                           StoredCase{"MarkerBetween", "-a $path -b", "-a $path -b"},
                                           StoredCase{"MarkerInsideAWord", "--in=$path.x", "--in=$path.x"}),
                         [](const ::testing::TestParamInfo<StoredCase> &info) { return std::string(info.param.name); });

} // namespace
