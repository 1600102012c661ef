// SPDX-License-Identifier: MIT
#include "ui/transfernotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ending = TransferNotice::Ending;

// One row per ending: the outcome fields fed to tell() and the one notice text and kind expected.
// name only labels the test through the naming lambda at the end of the suite.
struct NoticeCase {
    const char *name;
    Ending ending;
    bool sending;
    bool hadErrors;
    const char *text;
    TransferNotice::Kind kind;
};

class NoticeTexts : public ::testing::TestWithParam<NoticeCase>
{
};

TEST_P(NoticeTexts, TellTheEndingOnce)
{
    const NoticeCase &row = GetParam();
    std::vector<std::pair<std::string, TransferNotice::Kind>> posted;
    // The callback stands in for posting a notice; each call is recorded, so the test can count
    // how many posts reached it.
    TransferNotice notice([&](const QString &text, TransferNotice::Kind kind) { posted.emplace_back(text.toStdString(), kind); });
    TransferNotice::Outcome outcome;
    outcome.ending = row.ending;
    outcome.sending = row.sending;
    outcome.hadErrors = row.hadErrors;
    outcome.partnerName = QStringLiteral("Bob");
    outcome.scanOutcome = QStringLiteral("Virus scan completed");
    // The same outcome is told twice, and only one post may result, so a second tell() for an
    // ending already told must post nothing.
    notice.tell(outcome);
    notice.tell(outcome);
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].first, row.text);
    EXPECT_EQ(posted[0].second, row.kind);
}

// The rows show how the text is built. hadErrors changes the text only for Completed and Scanned
// (AbortedReceiving has errors yet reads plainly); then the partner's name joins it, e.g. "Sending
// files to Bob: Completed with errors". Scanned adds ". " and the scan outcome. Rejected, Aborted
// and PartnerOffline come as PlainNotice, and Completed and Scanned as CompletionNotice.
INSTANTIATE_TEST_SUITE_P(
    TransferNoticeTest, NoticeTexts,
    ::testing::Values(
        NoticeCase{"RejectedSending", Ending::Rejected, true, false, "Sending files canceled", TransferNotice::PlainNotice},
        NoticeCase{"RejectedReceiving", Ending::Rejected, false, false, "Receiving files canceled",
                   TransferNotice::PlainNotice},
        NoticeCase{"AbortedSending", Ending::Aborted, true, false, "Sending files aborted", TransferNotice::PlainNotice},
        NoticeCase{"AbortedReceiving", Ending::Aborted, false, true, "Receiving files aborted", TransferNotice::PlainNotice},
        NoticeCase{"Offline", Ending::PartnerOffline, true, false, "Partner has gone offline", TransferNotice::PlainNotice},
        NoticeCase{"SentAll", Ending::Completed, true, false, "Sending files completed", TransferNotice::CompletionNotice},
        NoticeCase{"ReceivedAll", Ending::Completed, false, false, "Receiving files completed",
                   TransferNotice::CompletionNotice},
        NoticeCase{"SentSome", Ending::Completed, true, true, "Sending files to Bob: Completed with errors",
                   TransferNotice::CompletionNotice},
        NoticeCase{"ReceivedSome", Ending::Completed, false, true, "Receiving files from Bob: Completed with errors",
                   TransferNotice::CompletionNotice},
        NoticeCase{"Scanned", Ending::Scanned, false, false, "Receiving files completed. Virus scan completed",
                   TransferNotice::CompletionNotice},
        NoticeCase{"ScannedSome", Ending::Scanned, false, true,
                   "Receiving files from Bob: Completed with errors. Virus scan completed",
                   TransferNotice::CompletionNotice}),
    [](const ::testing::TestParamInfo<NoticeCase> &info) { return std::string(info.param.name); });

} // namespace
