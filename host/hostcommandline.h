// SPDX-License-Identifier: MIT
#pragma once

#include "headlessdriver.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// What ft-host was started with, read once from its command line. The checks are separate
// steps, because main makes them in a fixed order between its early exits.
struct HostCommandLine {
    // Adds every option and the paths argument to the parser.
    static void declare(QCommandLineParser &parser, const QString &defaultPlugin);
    // Reads a parser that has processed the arguments.
    static HostCommandLine read(const QCommandLineParser &parser);

    // Empty when the timeout, the rate limit and the answer are usable, else what to tell the
    // user; on success fills timeoutSeconds, rateLimit and answer.
    QString checkValues();

    QString language; // normalised; empty when --language names no language
    QStringList paths; // absolute
    bool sendToPicker = false; // "/SendTo" among the paths

    std::optional<QString> rosterFile;
    std::optional<QString> userId;
    std::optional<QString> loginKey;
    std::optional<QString> profileFolder;
    std::optional<QString> runFolder;
    std::optional<QString> xmppFile;
    std::optional<QString> target;
    std::optional<QString> sendTo;
    QString pluginPath;
    bool headless = false;
    bool keepRunning = false;
    bool fingerprint = false;

    QString timeoutText;
    QString rateText;
    QString answerText;
    qint64 timeoutSeconds = 0;
    qint64 rateLimit = 0;
    HeadlessDriver::Answer answer = HeadlessDriver::Answer::Save;
};
