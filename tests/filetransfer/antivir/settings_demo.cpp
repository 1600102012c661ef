// SPDX-License-Identifier: MIT
// Shows the settings window with the antivirus settings beside it, with the real discovery,
// for a look on a real display (e.g. under xshot). Not a test.
#include "demoplugin.h"

#include "plugincontext.h"
#include "pluginapi/iplugin.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    DemoPlugin demo;
    demo.host.managed = app.arguments().contains(QStringLiteral("--managed"));
    IPlugin *plugin = demo.start();
    plugin->onLogin();
    PluginContext *context = PluginContext::instance();
    if (app.arguments().contains(QStringLiteral("--tool"))) {
        context->settings.scanExternalTool = true;
        context->settings.usedAvFilePath = "/usr/local/bin/scan-tool";
        context->settings.usedAvNameCmdName = "--report \"a b\" $path";
    }
    plugin->showSettings();
    QWidget *window = context->settingsDialog.data();
    window->move(20, 20);
    if (auto *button = window->findChild<QPushButton *>(QStringLiteral("btnAvSettings"))) {
        button->click();
        if (QWidget *antivirus = window->findChild<QWidget *>(QStringLiteral("AntivirusSettings")))
            antivirus->move(600, 20);
    }
    return app.exec();
}
