// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// Runs one scanning command without a shell and waits for it, giving up (and killing the
// command) once keepRunning turns false, so that a hanging tool cannot block its owner.
class ScanProcess final
{
public:
    struct Outcome {
        bool started = false;
        bool exitedNormally = false;
        int exitCode = -1;
    };

    static Outcome run(const QString &program, const QStringList &arguments, const std::atomic<bool> &keepRunning);
};
