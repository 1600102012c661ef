// SPDX-License-Identifier: MIT
#pragma once

#include "lib_qelvan/tlsmanager.h"

#include <vector>

namespace qelvan {

// The library's own registry. Every operation takes TLSManager::registryLock().
class TLSManagerImpl final : public TLSManager
{
public:
    ~TLSManagerImpl() override;

    void add(Thread *thread) override;
    void remove(Thread *thread) override;
    Entry *find(uint32_t threadId) override;

    // A copy of the entries, for handing them over to another registry.
    std::vector<Entry> entries() const;

private:
    std::vector<Entry> registered;
};

} // namespace qelvan
