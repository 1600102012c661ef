// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Runs this process's event loop (the test's own transports and clients answer from it) until
// done says so or boundMs passes; done's last answer.
bool pumpUntil(const std::function<bool()> &done, int boundMs = 30000);
