// SPDX-License-Identifier: MIT
#include "fuzzplugin.h"

#include "messageboxes.h"
#include "plugincontext.h"

#include <QApplication>
#include <QTemporaryDir>

namespace qelvan {
class TLSManager;
}
extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

FuzzPlugin &FuzzPlugin::instance()
{
    static FuzzPlugin fuzz = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        static QTemporaryDir dir;
        qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/xdg")).toUtf8());
        MessageBoxes::setShower([](QMessageBox::Icon, const QString &, const QString &) {});
        MessageBoxes::setAsker([](const QString &, const QString &) { return false; });

        FuzzPlugin made;
        made.host.dataFolder = dir.path().toStdString();
        made.host.documents = dir.path().toStdString();
        made.host.addUser("bob", u"Bob");
        made.host.addUser("4711", u"Partner");
        made.plugin = createPlugin(nullptr);
        return made;
    }();
    static bool connected = false;
    if (!connected) {
        connected = true;
        fuzz.plugin->setHost(&fuzz.host);
        fuzz.plugin->onLogin();
        PluginContext::instance()->savedPaths.rememberPath("sid", "\\in[x]");
    }
    return fuzz;
}
