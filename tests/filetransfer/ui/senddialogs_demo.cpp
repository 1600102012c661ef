// SPDX-License-Identifier: MIT
// Shows the send-files chooser for one and for several recipients, and the folder walk's
// progress held halfway, for looking at them on a real display:
//   senddialogs_demo [manager]   (manager: the transfer window exists, so Open file manager shows)
#include "ui/filedirdialog.h"
#include "ui/processingfilesdialog.h"

#include "../testhost.h"

#include "plugincontext.h"
#include "ui/transferdialog.h"
#include "pluginapi/iplugin.h"
#include "transferengine/fileindexer.h"

#include "lib_qelvan/filesystem.h"
#include "lib_qelvan/thread.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace qelvan {
class TLSManager;
}
extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    TestHost host;
    host.dataFolder = dir.filePath(QStringLiteral("data")).toStdString();
    host.documents = dir.path().toStdString();
    host.addUser("alexandra", u"Alexandra Montgomery-Fitzgerald");
    host.addUser("bo", u"Bo");
    host.addUser("chen", u"Chen Wei");

    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(40, 110, 170));
    QPainter painter(&picture);
    painter.setBrush(QColor(240, 200, 150));
    painter.drawEllipse(16, 8, 32, 32);
    painter.drawEllipse(8, 40, 48, 40);
    painter.end();
    host.picture.setImage(picture.constBits(), picture.width(), picture.height());

    IPlugin *plugin = createPlugin(nullptr);
    plugin->setHost(&host);
    // FT_DEMO_LANGUAGE=de shows the windows in another language, as the host would set it.
    if (qEnvironmentVariableIsSet("FT_DEMO_LANGUAGE"))
        plugin->setLanguage(qgetenv("FT_DEMO_LANGUAGE").constData());
    plugin->onLogin();

    // A tree with a long path.
    const QString deep = dir.filePath(QStringLiteral(
        "Projects/2026/quarterly reports/drafts and reviewed versions/figures for the regional sales meeting"));
    QDir().mkpath(deep);
    for (int i = 0; i < 40; ++i) {
        QFile file(deep + QStringLiteral("/chart-revenue-by-region-%1.png").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(37000 + i * 1000, 'x'));
    }
    // Held once some files are found, until the demo ends.
    auto examined = std::make_shared<std::atomic<int>>(0);
    FileIndexer::setExamineHookForTesting([examined](const std::string &) {
        if (examined->fetch_add(1) != 30)
            return;
        while (!qelvan::Thread::currentThread()->stopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });

    if (argc > 1 && QByteArray(argv[1]) == "manager")
        PluginContext::instance()->sessions.transferDialog()->hide();

    int exitCode = 0;
    {
        FileDirDialog single({QStringLiteral("alexandra")});
        single.move(10, 10);
        single.show();
        FileDirDialog several({QStringLiteral("alexandra"), QStringLiteral("bo"), QStringLiteral("chen")});
        several.move(560, 10);
        several.show();
        auto *progress = new ProcessingFilesDialog(dir.path(), {QStringLiteral("bo")});
        progress->move(10, 420);
        progress->indexPaths({dir.filePath(QStringLiteral("Projects"))});
        exitCode = app.exec();
    }
    plugin->shutdown();
    FileIndexer::setExamineHookForTesting({});
    return exitCode;
}
