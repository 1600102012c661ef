// SPDX-License-Identifier: MIT
#pragma once

#include "testhost.h"

#include <QTemporaryDir>

class IPlugin;

// The plugin on a stand-in host over a temporary folder, for the programs that show its
// windows on a real display (not part of the test run). FT_DEMO_LANGUAGE=de shows them in
// another language, as the host would set it.
class DemoPlugin
{
public:
    DemoPlugin();
    // Shuts the plugin down if the demo has not.
    ~DemoPlugin();
    DemoPlugin(const DemoPlugin &) = delete;
    DemoPlugin &operator=(const DemoPlugin &) = delete;

    // Hands the host, as the demo has set it up, to a new plugin.
    IPlugin *start();
    // Gives every user of the host the same drawn face.
    void drawPicture();
    void shutdown();

    QTemporaryDir dir;
    TestHost host;

private:
    IPlugin *plugin = nullptr;
};
