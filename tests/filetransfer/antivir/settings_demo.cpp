// SPDX-License-Identifier: MIT
// Shows the settings window with the antivirus settings beside it, with the real discovery,
// for a look on a real display (e.g. under xshot). Not a test.
#include "../testhost.h"

#include "plugincontext.h"
#include "pluginapi/iplugin.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>

namespace qelvan {
class TLSManager;
}

extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    TestHost host;
    host.dataFolder = (dir.path() + QStringLiteral("/data")).toStdString();
    host.documents = (dir.path() + QStringLiteral("/docs")).toStdString();
    host.managed = app.arguments().contains(QStringLiteral("--managed"));
    IPlugin *plugin = createPlugin(nullptr);
    plugin->setHost(&host);
    // FT_DEMO_LANGUAGE=de shows the window in another language, as the host would set it.
    if (qEnvironmentVariableIsSet("FT_DEMO_LANGUAGE"))
        plugin->setLanguage(qgetenv("FT_DEMO_LANGUAGE").constData());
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
    const int result = app.exec();
    plugin->shutdown();
    return result;
}
