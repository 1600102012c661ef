// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class PluginContext;

// What a scan needs from the settings and from discovery, copied on the user-interface
// thread so that the scanning thread never reads the live settings.
struct ScanSettings final {
    bool useExternalTool = false;
    QString toolPath;
    QString toolArguments;
    QString productPath;

    // The current values; defaults without a context.
    static ScanSettings from(const PluginContext *context);
};
