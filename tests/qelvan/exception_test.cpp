// SPDX-License-Identifier: MIT
#include <lib_qelvan/exception.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

using namespace qelvan;

TEST(Exception, RaiseRecordsClassFileAndLine)
{
    // The raise sits two lines below; adding or removing a line between them breaks the expected
    // line number.
    const uint32_t line = __LINE__ + 2;
    try {
        QELVAN_RAISE(FileCantSeekException);
    } catch (const Exception &e) {
        EXPECT_STREQ(e.name, "FileCantSeekException");
        EXPECT_STREQ(e.file, __FILE__);
        EXPECT_EQ(e.line, line);
        return;
    }
    FAIL() << "nothing was raised";
}

TEST(Exception, SocketExceptionKeepsTheErrorOfItsRaise)
{
    // errorCode is taken from errno when the exception is built; changing errno afterwards must
    // affect neither the original nor its copy, which is expected to keep the stored value rather
    // than read errno again.
    errno = ECONNREFUSED;
    const ConnectException raised("ConnectException", __FILE__, __LINE__);
    errno = ETIMEDOUT; // a later failing call
    const ConnectException copy(raised);
    EXPECT_EQ(raised.errorCode, ECONNREFUSED);
    EXPECT_EQ(copy.errorCode, ECONNREFUSED);
    EXPECT_STREQ(copy.name, "ConnectException");
}

// One parameter row: the expected class name, a lambda that raises it, and whether a FileException
// handler should catch it.
struct FamilyCase {
    const char *name;
    std::function<void()> raise;
    bool isFileError;
};

class ExceptionFamily : public ::testing::TestWithParam<FamilyCase>
{
};

TEST_P(ExceptionFamily, CaughtByItsBases)
{
    const FamilyCase &c = GetParam();
    bool caughtAsFile = false;
    // FileException is tried first, so a file error counts as one even if the Exception handler
    // could also match; any other type escapes and gtest reports it as an uncaught exception.
    try {
        c.raise();
    } catch (const FileException &e) {
        caughtAsFile = true;
        EXPECT_STREQ(e.name, c.name);
    } catch (const Exception &e) {
        EXPECT_STREQ(e.name, c.name);
    }
    EXPECT_EQ(caughtAsFile, c.isFileError);
}

// Each row's name becomes the test's name, so names must stay unique and hold only letters, digits
// and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(
    All, ExceptionFamily,
    ::testing::Values(FamilyCase{"FileCantCreateException", [] { QELVAN_RAISE(FileCantCreateException); }, true},
                      FamilyCase{"FileCantOpenException", [] { QELVAN_RAISE(FileCantOpenException); }, true},
                      FamilyCase{"FileCantReadException", [] { QELVAN_RAISE(FileCantReadException); }, true},
                      FamilyCase{"FileCantWriteException", [] { QELVAN_RAISE(FileCantWriteException); }, true},
                      FamilyCase{"FileCantSeekException", [] { QELVAN_RAISE(FileCantSeekException); }, true},
                      FamilyCase{"FileCantCloseException", [] { QELVAN_RAISE(FileCantCloseException); }, true},
                      FamilyCase{"FileException", [] { QELVAN_RAISE(FileException); }, true},
                      FamilyCase{"MemoryException", [] { QELVAN_RAISE(MemoryException); }, false},
                      FamilyCase{"ThreadCreateException", [] { QELVAN_RAISE(ThreadCreateException); }, false},
                      FamilyCase{"TimeoutException", [] { QELVAN_RAISE(TimeoutException); }, false},
                      FamilyCase{"Exception", [] { QELVAN_RAISE(Exception); }, false}),
    [](const ::testing::TestParamInfo<FamilyCase> &info) { return std::string(info.param.name); });
