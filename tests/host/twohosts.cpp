// SPDX-License-Identifier: MIT
#include "twohosts.h"

#include "testfiles.h"

#include <QFileInfo>

using namespace TestFiles;

// Prefixes each host's transcript with its name, so a failed expectation shows both outputs apart;
// it becomes a std::string so it can be streamed into gtest's failure messages.
std::string TwoHosts::transcripts()
{
    return ("alice:\n" + alice.transcript() + "\nbob:\n" + bob.transcript()).toStdString();
}

// Bob's profile folder is path("bob") in the work folder, so "tree/a.txt" maps to
// work/bob/Documents/Received Files/tree/a.txt.
QString TwoHosts::received(const QString &relative) const
{
    return work.filePath(QStringLiteral("bob/Documents/Received Files/") + relative);
}

// The folder holds one file, so there is a real request for Bob to reject; both hosts must exit
// with 1.
void TwoHosts::rejectTheRequest()
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("tree/a.txt")), "a"));
    startSending({QStringLiteral("--answer"), QStringLiteral("reject")}, {}, {path(QStringLiteral("tree"))});
    EXPECT_EQ(alice.finish(), 1) << transcripts();
    EXPECT_EQ(bob.finish(), 1) << transcripts();
    EXPECT_TRUE(alice.hasLine(QStringLiteral("event: Bob rejected the file transfer"))) << transcripts();
    EXPECT_FALSE(QFileInfo::exists(received(QStringLiteral("tree"))));
}

void TwoHosts::cancelARunningTransfer(HostProcess &canceller)
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("big.bin")), patternBytes(SlowFileSize, 3)));
    startSending({}, slowLink, {path(QStringLiteral("big.bin"))});
    // Waiting for the notice means Cancel is clicked while the transfer is already running, not
    // before it has begun.
    ASSERT_FALSE(canceller.waitForLine(QStringLiteral("notice: A file transfer with")).isEmpty()) << transcripts();
    canceller.write("click Cancel");
    ASSERT_EQ(canceller.waitForLine(QStringLiteral("clicked")).toStdString(), "clicked Cancel") << transcripts();
    EXPECT_EQ(alice.finish(), 1) << transcripts();
    EXPECT_EQ(bob.finish(), 1) << transcripts();
    EXPECT_TRUE(canceller.hasLine(QStringLiteral("event: You canceled the transfer"))) << transcripts();
    // The check only requires that the received contents differ from the pattern, so a partial
    // file and an absent file both pass.
    EXPECT_NE(readFile(received(QStringLiteral("big.bin"))), patternBytes(SlowFileSize, 3));
}

void TwoHosts::pauseAndResume()
{
    ASSERT_TRUE(writeFile(path(QStringLiteral("big.bin")), patternBytes(4 * 1000 * 1000, 4)));
    startSending({}, slowLink, {path(QStringLiteral("big.bin"))});
    ASSERT_FALSE(alice.waitForLine(QStringLiteral("notice: A file transfer with")).isEmpty()) << transcripts();
    alice.write("click Pause");
    ASSERT_EQ(alice.waitForLine(QStringLiteral("clicked")).toStdString(), "clicked Pause") << transcripts();
    // The same button is clicked a second time, and the transfer is expected to complete, so this
    // second click must resume it.
    alice.write("click Pause");
    ASSERT_EQ(alice.waitForLine(QStringLiteral("clicked")).toStdString(), "clicked Pause") << transcripts();
    EXPECT_EQ(alice.finish(), 0) << transcripts();
    EXPECT_EQ(bob.finish(), 0) << transcripts();
    EXPECT_EQ(readFile(received(QStringLiteral("big.bin"))), patternBytes(4 * 1000 * 1000, 4));
}
