// SPDX-License-Identifier: MIT
#pragma once

#include "hostprocess.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// Slow enough that a transfer is still running when the test acts on it.
inline const QStringList slowLink{QStringLiteral("--rate-limit"), QStringLiteral("1000000")};
constexpr qint64 SlowFileSize = 12 * 1000 * 1000;

// Two ft-host processes in a folder of their own, Alice sending and Bob receiving, whatever
// network joins them; and the transfers that end the same on every network.
class TwoHosts : public ::testing::Test
{
protected:
    // Bob starts with bobExtra and listens; then Alice starts with aliceExtra and sends paths to him.
    virtual void startSending(const QStringList &bobExtra, const QStringList &aliceExtra, const QStringList &paths) = 0;
    virtual std::string transcripts();

    QString path(const QString &name) const { return work.filePath(name); }
    QString received(const QString &relative) const;

    // Bob rejects the request: both end with an error, Alice is told, nothing is written.
    void rejectTheRequest();
    // The canceller cancels a running transfer: both end with an error and the file is not whole.
    void cancelARunningTransfer(HostProcess &canceller);
    // Alice pauses a running transfer and resumes it: it completes byte for byte.
    void pauseAndResume();

    QTemporaryDir work;
    HostProcess alice;
    HostProcess bob;
};
