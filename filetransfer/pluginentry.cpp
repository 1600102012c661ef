// SPDX-License-Identifier: MIT
#include "pluginimpl.h"

#include "lib_qelvan/thread.h"

// Installs the host's thread-local storage manager when one is given, then hands out the static
// plugin.
extern "C" __attribute__((visibility("default"))) IPlugin *createPlugin(qelvan::TLSManager *hostTls)
{
    if (hostTls)
        qelvan::TLSManager::install(hostTls);
    return &PluginImpl::instance();
}
