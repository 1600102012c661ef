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

// The offscreen platform keeps its screen objects past the application's end; fontconfig
// keeps its caches from the first window that shows text.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:QScreen::QScreen\n"
           "leak:QPlatformScreen::QPlatformScreen\n"
           "leak:QWindowSystemInterface::handleScreenAdded\n"
           "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
           "leak:QObject::QObject\n"
           "leak:libfontconfig.so\n";
}

// The application and the plugin are made before the first input, so that no input is
// charged with their allocations.
extern "C" __attribute__((visibility("default"))) int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzPlugin::instance();
    return 0;
}

FuzzPlugin &FuzzPlugin::instance()
{
    // Made in place: the host records under locks and is neither copied nor moved.
    static FuzzPlugin fuzz;
    static bool connected = false;
    if (!connected) {
        connected = true;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz";
        static char *argv[] = {name, nullptr};
        static QApplication app(argc, argv);
        static QTemporaryDir dir;
        qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/xdg")).toUtf8());
        MessageBoxes::setShower([](QMessageBox::Icon, const QString &, const QString &) {});
        MessageBoxes::setAsker([](const QString &, const QString &) { return false; });

        fuzz.host.dataFolder = dir.path().toStdString();
        fuzz.host.documents = dir.path().toStdString();
        fuzz.host.addUser("bob", u"Bob");
        fuzz.host.addUser("4711", u"Partner");
        fuzz.plugin = createPlugin(nullptr);
        fuzz.plugin->setHost(&fuzz.host);
        fuzz.plugin->onLogin();
        // The chooser is modal and the folder walk would roam the disk: a fuzzer answers neither.
        PluginContext::instance()->hooks.chooseFiles = [](const QStringList &) { return QStringList(); };
        PluginContext::instance()->hooks.indexFolders = [](const QString &, const QStringList &, const QStringList &) {};
        PluginContext::instance()->savedPaths.rememberPath("sid", "\\in[x]");
    }
    return fuzz;
}
