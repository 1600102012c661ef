// SPDX-License-Identifier: MIT
#include "antivir/scansettings.h"

#include "plugincontext.h"

ScanSettings ScanSettings::from(const PluginContext *context)
{
    ScanSettings copy;
    // Without a context every field keeps its default: no external tool and empty paths.
    if (!context)
        return copy;
    copy.useExternalTool = context->settings.scanExternalTool;
    copy.toolPath = QString::fromStdString(context->settings.usedAvFilePath);
    copy.toolArguments = QString::fromStdString(context->settings.usedAvNameCmdName);
    copy.productPath = context->antivirusInfo.productExe();
    return copy;
}
