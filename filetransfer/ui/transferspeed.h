// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>

// The speed and time left a transfer frame shows. The bytes done are sampled at most every
// SampleMs; the speed is what moved since the last sample, per whole second. Not thread-safe:
// the frame samples it on the user-interface thread.
class TransferSpeed final
{
public:
    static constexpr uint64_t SampleMs = 2000;

    // Measures from here, as when the transfer starts.
    void restart(int64_t done, uint64_t nowMs);
    // Takes a sample once SampleMs have passed since the last one. A forced sample is taken
    // at once and reads as standing still. Whether a sample was taken.
    bool sample(int64_t done, uint64_t nowMs, bool force);
    // The whole transfer paused: what was measured before no longer holds.
    void standStill(int64_t done, uint64_t nowMs);
    // The next sample measures from done, without taking one.
    void setBaseline(int64_t done) { previousDone = done; }
    // Bytes now counted as done that never moved (held from an earlier transfer): no
    // sample counts them.
    void addUnmoved(int64_t bytes) { previousDone += bytes; }

    bool isSampled() const { return sampled; }
    uint64_t bytesPerSecond() const { return speed; }
    // While nothing moves no time left can be told; before the first sample it is not known.
    bool knowsTimeLeft() const { return !sampled || speed > 0; }

    // What is left of total, never below zero.
    static uint64_t remainingBytes(int64_t total, int64_t done);
    QString speedText() const;
    QString timeLeftText(int64_t total, int64_t done) const;

private:
    int64_t previousDone = 0;
    uint64_t lastSample = 0;
    uint64_t speed = 0;
    bool sampled = false;
};
