// SPDX-License-Identifier: MIT
// Shows the send-files chooser for one and for several recipients, and the folder walk's
// progress held halfway, for looking at them on a real display:
//   senddialogs_demo [manager]   (manager: the transfer window exists, so Open file manager shows)
#include "ui/filedirdialog.h"
#include "ui/processingfilesdialog.h"

#include "demoplugin.h"

#include "plugincontext.h"
#include "ui/transferdialog.h"
#include "pluginapi/iplugin.h"
#include "transferengine/fileindexer.h"

#include "lib_qelvan/thread.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// A tree with a long path, under the folder.
void makeDeepTree(const QDir &dir)
{
    const QString deep = dir.filePath(QStringLiteral(
        "Projects/2026/quarterly reports/drafts and reviewed versions/figures for the regional sales meeting"));
    QDir().mkpath(deep);
    for (int i = 0; i < 40; ++i) {
        QFile file(deep + QStringLiteral("/chart-revenue-by-region-%1.png").arg(i));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(37000 + i * 1000, 'x'));
    }
}

// Holds the folder walk once some files are found, until the demo ends.
void holdTheWalkHalfway()
{
    auto examined = std::make_shared<std::atomic<int>>(0);
    FileIndexer::setExamineHookForTesting([examined](const std::string &) {
        if (examined->fetch_add(1) != 30)
            return;
        while (!qelvan::Thread::currentThread()->stopRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    DemoPlugin demo;
    demo.host.addUser("alexandra", u"Alexandra Montgomery-Fitzgerald");
    demo.host.addUser("bo", u"Bo");
    demo.host.addUser("chen", u"Chen Wei");
    demo.drawPicture();
    demo.start()->onLogin();
    makeDeepTree(QDir(demo.dir.path()));
    holdTheWalkHalfway();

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
        auto *progress = new ProcessingFilesDialog(demo.dir.path(), {QStringLiteral("bo")});
        progress->move(10, 420);
        progress->indexPaths({demo.dir.filePath(QStringLiteral("Projects"))});
        exitCode = app.exec();
    }
    // The walk is let go before its hook is.
    demo.shutdown();
    FileIndexer::setExamineHookForTesting({});
    return exitCode;
}
