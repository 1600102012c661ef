// SPDX-License-Identifier: MIT
#include "hostprocess.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <gtest/gtest.h>

HostProcess::~HostProcess()
{
    // A host still running when the wrapper goes is killed and waited for, up to ten seconds,
    // before the QProcess member is destroyed.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}

void HostProcess::start(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the host's Qt parts run without a display; the variables given
    // to setVariable are inserted after it, so they can override it.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto it = extraVariables.cbegin(); it != extraVariables.cend(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // The launcher's words come first, so with a launcher of {"/bin/sh", "-c", script} the program
    // is /bin/sh and the host's path becomes one of its arguments.
    const QStringList command = launcher + QStringList{QStringLiteral(FT_HOST_PATH), QStringLiteral("--headless")} + arguments;
    process.start(command.first(), command.mid(1));
    // A failed start is not reported here; a host that never started reads as NotRunning to
    // waitForLine and finish.
    process.waitForStarted(30000);
}

void HostProcess::readLines()
{
    // partial keeps what follows the last newline: "ab\ncd" adds "ab" to printed and holds "cd"
    // until its newline arrives.
    partial.append(process.readAllStandardOutput());
    int end = 0;
    while ((end = partial.indexOf('\n')) >= 0) {
        printed << QString::fromUtf8(partial.left(end));
        partial.remove(0, end + 1);
    }
}

QString HostProcess::waitForLine(const QString &prefix, int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        readLines();
        // scanned persists across calls, so each line is returned at most once and the next wait
        // resumes after it; two waits for one prefix need two such lines.
        for (; scanned < printed.size(); ++scanned) {
            if (printed[scanned].startsWith(prefix))
                return printed[scanned++];
        }
        // Lines already read are checked before this test, so a line printed just before exit is
        // still found, and a bound of 0 checks only what has arrived.
        if (process.state() == QProcess::NotRunning || clock.elapsed() > boundMs)
            return QString();
        process.waitForReadyRead(200);
    }
}

int HostProcess::finish(int boundMs)
{
    // waitForFinished also returns false for a process that has already ended, hence the state
    // check before killing.
    if (!process.waitForFinished(boundMs) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
        readLines();
        return -1;
    }
    readLines();
    checkForSanitizerReport();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void HostProcess::checkForSanitizerReport()
{
    errors.append(process.readAllStandardError());
    // A report fails the test even where the host's own exit code would pass it (a report
    // printed at exit, or one the sanitizer was told to go on after).
    static const QRegularExpression report(QStringLiteral("^(==\\d+==ERROR: |WARNING: ThreadSanitizer:|SUMMARY: \\w+Sanitizer:|.*: runtime error: )"),
                                           QRegularExpression::MultilineOption);
    // MultilineOption makes ^ match at each line start, so a report anywhere in the accumulated
    // standard error counts; the failure shows the text from that report on.
    const QString text = QString::fromUtf8(errors);
    const QRegularExpressionMatch match = report.match(text);
    if (match.hasMatch())
        ADD_FAILURE() << "the host process printed a sanitizer report:\n" << text.mid(match.capturedStart()).toStdString();
}

void HostProcess::write(const QByteArray &command)
{
    process.write(command + '\n');
    process.waitForBytesWritten(10000);
}

void HostProcess::kill()
{
    process.kill();
    process.waitForFinished(10000);
    // Standard error is scanned after the kill too, so a report printed before it still fails the
    // test.
    checkForSanitizerReport();
}

bool HostProcess::hasLine(const QString &prefix)
{
    readLines();
    // Unlike waitForLine, this searches every line from the start and leaves scanned untouched.
    for (const QString &line : printed) {
        if (line.startsWith(prefix))
            return true;
    }
    return false;
}

const QStringList &HostProcess::lines()
{
    readLines();
    return printed;
}

QString HostProcess::transcript()
{
    readLines();
    // Standard error goes into the same buffer the sanitizer check scans, so nothing read here is
    // lost to a later check.
    errors.append(process.readAllStandardError());
    return printed.join(QLatin1Char('\n')) + QStringLiteral("\n[stderr] ") + QString::fromUtf8(errors);
}
