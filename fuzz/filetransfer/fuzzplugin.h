// SPDX-License-Identifier: MIT
#pragma once

#include "testhost.h"

#include "pluginapi/iplugin.h"

// The plugin through its entry point with an in-memory host, made once per fuzz process.
// Its folders are in a temporary directory; every message box is answered at once.
struct FuzzPlugin {
    static FuzzPlugin &instance();

    TestHost host;
    IPlugin *plugin = nullptr;
};
