// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <mutex>

namespace qelvan {

class Thread;

// Registry mapping system thread identifiers to thread objects. One per process; the
// host may hand its own over (install) so that both sides see the same threads.
class TLSManager
{
public:
    struct Entry {
        Thread *thread = nullptr;
        uint32_t threadId = 0;
    };

    virtual ~TLSManager() = default;
    // Registers the thread under its identifier; with none, first makes a DummyThread
    // for the calling thread.
    virtual void add(Thread *thread) = 0;
    virtual void remove(Thread *thread) = 0;
    // Valid while registryLock() is held.
    virtual Entry *find(uint32_t threadId) = 0;

    // The process-wide registry, made on first use.
    static TLSManager *instance();
    // Installs another registry (the host's); entries of the previous one move over and
    // the previous one is deleted when it was ours. The installed one is not owned.
    static void install(TLSManager *registry);
    // The process-wide lock guarding the registry, made on first use.
    static std::recursive_mutex &registryLock();
};

} // namespace qelvan
