// SPDX-License-Identifier: MIT
#include "lib_qelvan/dummythread.h"

namespace qelvan {

DummyThread::DummyThread() = default;

DummyThread::~DummyThread() = default;

// Does nothing; no work is ever executed through this object.
void DummyThread::run()
{
}

bool DummyThread::autoDelete()
{
    return true;
}

} // namespace qelvan
