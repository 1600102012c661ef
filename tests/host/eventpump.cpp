// SPDX-License-Identifier: MIT
#include "eventpump.h"

#include <QEventLoop>
#include <QTimer>

bool pumpUntil(const std::function<bool()> &done, int boundMs)
{
    constexpr int StepMs = 20;
    // Waits in 20 ms event-loop rounds, so a boundMs of 30000 allows at most 1500 rounds. done is
    // asked once more after the loop.
    for (int waited = 0; waited < boundMs && !done(); waited += StepMs) {
        QEventLoop pump;
        QTimer::singleShot(StepMs, &pump, &QEventLoop::quit);
        pump.exec();
    }
    return done();
}
