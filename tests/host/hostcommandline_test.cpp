// SPDX-License-Identifier: MIT
// The values ft-host checks on its command line, and what they become for the headless run.
// The whole program's exit codes and messages are covered by running it (HostOptions).
#include "hostcommandline.h"

#include <QCommandLineParser>

#include <gtest/gtest.h>

namespace {

// One command line and the outcome expected from it. error is the exact text checkValues returns.
// An empty error means the line is accepted, and only then are the remaining fields compared.
// Fields a row leaves out default to Save, a timeout of 0 and a rate limit of 0, which is what the
// Defaults row expects.
struct ValueRow {
    const char *name;
    QStringList arguments;
    const char *error; // empty: accepted
    HeadlessDriver::Answer answer = HeadlessDriver::Answer::Save;
    qint64 timeoutSeconds = 0;
    qint64 rateLimit = 0;
};

class CommandLineValues : public ::testing::TestWithParam<ValueRow>
{
};

TEST_P(CommandLineValues, AreTakenOrRefusedWithTheirMessage)
{
    const ValueRow &row = GetParam();
    QCommandLineParser parser;
    // No row passes a plugin path, so the default given here is expected back unchanged.
    HostCommandLine::declare(parser, QStringLiteral("/plugins/default.so"));
    // Every row must parse. The refusals under test come from checkValues's own range and format
    // checks, not from QCommandLineParser.
    ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("ft-host")} + row.arguments)) << qPrintable(parser.errorText());
    HostCommandLine line = HostCommandLine::read(parser);
    EXPECT_EQ(line.checkValues(), QString::fromUtf8(row.error));
    // For a refused line the other values are not compared.
    if (*row.error)
        return;
    EXPECT_EQ(line.answer, row.answer);
    EXPECT_EQ(line.timeoutSeconds, row.timeoutSeconds);
    EXPECT_EQ(line.rateLimit, row.rateLimit);
    EXPECT_EQ(line.pluginPath, QStringLiteral("/plugins/default.so"));
}

// Shared by the two save-as rows, which differ only in the target that follows.
const QStringList saveAs{QStringLiteral("--answer"), QStringLiteral("save-as")};

// The rows fix these bounds. A timeout of 86400 seconds is accepted and 86401 is refused. A
// negative timeout gets the same message. The rate limit takes plain digits only, so 1e6 is
// refused. save-as needs a non-empty --target. Answer names are case sensitive. Each row's name
// becomes its gtest case name.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineValues,
    ::testing::Values(
        ValueRow{"Defaults", {}, ""},
        ValueRow{"LongestTimeout", {QStringLiteral("--timeout"), QStringLiteral("86400")}, "", HeadlessDriver::Answer::Save, 86400},
        ValueRow{"TimeoutOverADay", {QStringLiteral("--timeout"), QStringLiteral("86401")},
                 "--timeout takes a number of seconds, not \"86401\""},
        ValueRow{"NegativeTimeout", {QStringLiteral("--timeout=-1")}, "--timeout takes a number of seconds, not \"-1\""},
        ValueRow{"RateLimit", {QStringLiteral("--rate-limit"), QStringLiteral("1000000")}, "", HeadlessDriver::Answer::Save, 0,
                 1000000},
        ValueRow{"RateNotANumber", {QStringLiteral("--rate-limit"), QStringLiteral("1e6")},
                 "--rate-limit takes a number of bytes, not \"1e6\""},
        ValueRow{"Reject", {QStringLiteral("--answer"), QStringLiteral("reject")}, "", HeadlessDriver::Answer::Reject},
        ValueRow{"None", {QStringLiteral("--answer"), QStringLiteral("none")}, "", HeadlessDriver::Answer::None},
        ValueRow{"SaveAsWithTarget", saveAs + QStringList{QStringLiteral("--target"), QStringLiteral("/tmp/x")}, "",
                 HeadlessDriver::Answer::SaveAs},
        ValueRow{"SaveAsWithEmptyTarget", saveAs + QStringList{QStringLiteral("--target"), QString()},
                 "--answer save-as needs --target"},
        ValueRow{"AnswerIsCaseSensitive", {QStringLiteral("--answer"), QStringLiteral("Save")},
                 "--answer takes save, save-as, reject or none, not \"Save\""}),
    [](const ::testing::TestParamInfo<ValueRow> &info) { return std::string(info.param.name); });

} // namespace
