// SPDX-License-Identifier: MIT
// The host tests' process wrapper: a sanitizer report on a host's standard error fails the
// running test even when the process ends with the code the test expects. A shell stands in
// for ft-host, so this holds in every build, with or without a sanitizer.
#include "hostprocess.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// Runs a shell script in place of the host; the host's path and arguments become the
// script's positional parameters, which it ignores.
void startStandIn(HostProcess &process, const QString &script)
{
    process.setLauncher({QStringLiteral("/bin/sh"), QStringLiteral("-c"), script, QStringLiteral("stand-in")});
    process.start({});
}

struct ReportCase {
    const char *name;
    const char *report; // what the sanitizer prints first, on a line of its own
};

void PrintTo(const ReportCase &row, std::ostream *out)
{
    *out << row.name;
}

class HostProcessReport : public ::testing::TestWithParam<ReportCase>
{
};

TEST_P(HostProcessReport, FailsTheTestThoughTheExitCodeIsZero)
{
    HostProcess process;
    // The host prints an ordinary line first and ends normally after the report, as a
    // report printed at exit or one the sanitizer went on after would.
    startStandIn(process, QStringLiteral("echo 'ft-host: started' >&2; printf '%s\\n' '%1' '    #0 0x4f2a in main' >&2; "
                                         "echo 'ready'; exit 0")
                              .arg(QString::fromUtf8(GetParam().report)));
    int exitCode = -2;
    EXPECT_NONFATAL_FAILURE(exitCode = process.finish(30000), "the host process printed a sanitizer report");
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(process.hasLine(QStringLiteral("ready")));
}

TEST_P(HostProcessReport, FailsTheTestWhenTheHostIsKilled)
{
    HostProcess process;
    startStandIn(process, QStringLiteral("printf '%s\\n' '%1' >&2; echo 'ready'; exec sleep 60")
                              .arg(QString::fromUtf8(GetParam().report)));
    ASSERT_EQ(process.waitForLine(QStringLiteral("ready"), 30000), QStringLiteral("ready"));
    EXPECT_NONFATAL_FAILURE(process.kill(), "the host process printed a sanitizer report");
}

INSTANTIATE_TEST_SUITE_P(
    Sanitizers, HostProcessReport,
    ::testing::Values(
        ReportCase{"Address", "==4242==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010"},
        ReportCase{"Leak", "==4242==ERROR: LeakSanitizer: detected memory leaks"},
        ReportCase{"Thread", "WARNING: ThreadSanitizer: data race (pid=4242)"},
        ReportCase{"UndefinedBehaviour", "ftsender.cpp:387:12: runtime error: member call on null pointer"},
        ReportCase{"SummaryOnly", "SUMMARY: ThreadSanitizer: data race transferframe.cpp:405 in updateRowProgress"}),
    [](const ::testing::TestParamInfo<ReportCase> &info) { return std::string(info.param.name); });

TEST(HostProcessErrors, OrdinaryWarningsOnStandardErrorPassUnnoticed)
{
    HostProcess process;
    startStandIn(process, QStringLiteral("echo 'WARNING: QStandardPaths: XDG_RUNTIME_DIR not set' >&2; "
                                         "echo 'ERROR: no contact named bob' >&2; echo 'Sanitizer: off' >&2; exit 0"));
    EXPECT_EQ(process.finish(30000), 0);
}

} // namespace
