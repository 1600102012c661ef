// SPDX-License-Identifier: MIT
#include "antivir/scanprocess.h"

#include <QProcess>

namespace {

// How often the wait loop checks keepRunning; a stop request is noticed within about this many
// milliseconds.
constexpr int pollMs = 100;

} // namespace

ScanProcess::Outcome ScanProcess::run(const QString &program, const QStringList &arguments,
                                      const std::atomic<bool> &keepRunning)
{
    Outcome outcome;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // The verdict is the exit code; the tool's chatter must not fill a pipe nobody reads.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    // Waits without a time limit; a missing or non-executable program fails here and leaves
    // started false.
    if (!process.waitForStarted(-1))
        return outcome;
    outcome.started = true;

    while (!process.waitForFinished(pollMs)) {
        // waitForFinished also returns false when the process has already ended, so without this
        // check the loop would never stop.
        if (process.state() == QProcess::NotRunning)
            break;
        if (!keepRunning.load(std::memory_order_acquire)) {
            process.kill();
            // The process is reaped after the kill; started stays true but exitedNormally stays
            // false, which callers treat as not scanned.
            process.waitForFinished(-1);
            return outcome;
        }
    }
    // Both checks are needed: a crashed process can still report an exit code, which must not be
    // read as a verdict.
    outcome.exitedNormally = process.exitStatus() == QProcess::NormalExit && process.error() != QProcess::Crashed;
    outcome.exitCode = process.exitCode();
    return outcome;
}
