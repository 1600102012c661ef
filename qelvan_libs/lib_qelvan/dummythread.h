// SPDX-License-Identifier: MIT
#pragma once

#include "lib_qelvan/thread.h"

namespace qelvan {

// Placeholder for a thread the library did not start (the UI thread, Qt threads) once it
// calls an operation that needs the current thread object.
class DummyThread final : public Thread
{
public:
    DummyThread();
    ~DummyThread() override;

    void run() override;
    bool autoDelete() override;
};

} // namespace qelvan
