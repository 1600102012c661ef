// SPDX-License-Identifier: MIT
#include "lib_qelvan/tlsmanager.h"

#include "lib_qelvan/tlsmanagerimpl.h"

namespace qelvan {

namespace {

// Both live until the process ends: threads may still look themselves up while static
// objects are being destroyed.
TLSManager *current = nullptr;
bool ownCurrent = false;

} // namespace

std::recursive_mutex &TLSManager::registryLock()
{
    static std::recursive_mutex *const lock = new std::recursive_mutex;
    return *lock;
}

TLSManager *TLSManager::instance()
{
    std::lock_guard<std::recursive_mutex> guard(registryLock());
    if (!current) {
        current = new TLSManagerImpl;
        ownCurrent = true;
    }
    return current;
}

void TLSManager::install(TLSManager *registry)
{
    std::lock_guard<std::recursive_mutex> guard(registryLock());
    if (!registry || registry == current)
        return;
    if (current && ownCurrent) {
        auto *own = static_cast<TLSManagerImpl *>(current);
        for (const Entry &entry : own->entries())
            registry->add(entry.thread);
        delete own;
    }
    current = registry;
    ownCurrent = false;
}

} // namespace qelvan
