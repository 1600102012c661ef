// SPDX-License-Identifier: MIT
// Shows the transfer window with one frame per requested state, for looking at it on a
// real display (not part of the test run):
//   transferwindow_demo [--size WxH] [--details N] STATE...
// STATE: waiting, connecting, running, paused, partnerpaused, completed, single, errors,
// rejected, aborted, error, offline, virus.
#include "../testhost.h"

#include "plugincontext.h"
#include "pluginapi/iplugin.h"
#include "sessions/ftsession.h"
#include "transferengine/filemanager.h"
#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace qelvan {
class TLSManager;
}
extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

namespace {

struct Demo {
    QTemporaryDir dir;
    TestHost host;
    TestUser *partner = nullptr;
    std::vector<std::unique_ptr<FileManager>> files;
    int nextId = 1;

    std::vector<FileInfo> entries(int count, const QString &prefix)
    {
        std::vector<FileInfo> list;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1 report %2 with a rather long name.pdf").arg(prefix).arg(i);
            list.emplace_back((dir.path() + QStringLiteral("/") + name).toStdString(), name.toStdString(),
                              int64_t(1) << (20 + i % 4), 1700000000, false);
        }
        return list;
    }

    FileManager *fileOf(FTSession *session, size_t i)
    {
        FileInfo info = session->entries().at(i);
        info.fileID = (uint64_t{1} << 32) + static_cast<uint64_t>(nextId++);
        files.push_back(std::make_unique<FileManager>(info));
        return files.back().get();
    }

    static void onEngineThread(FTSession *session, const std::function<void(IFileTransferManagerListener *)> &events)
    {
        std::atomic<bool> finished{false};
        std::thread engine([&] {
            events(session);
            finished = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
        });
        while (!finished)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        engine.join();
        QCoreApplication::processEvents();
    }

    FTSession *sending(int count)
    {
        std::vector<FileInfo> list = entries(count, QStringLiteral("Sent"));
        uint64_t total = 0;
        for (const FileInfo &entry : list)
            total += static_cast<uint64_t>(entry.size);
        FTSession *session = PluginContext::instance()->sessions.createOutgoingSession(partner);
        session->init(true, dir.path(), list, count, total);
        return session;
    }

    FTSession *receiving(int count)
    {
        std::vector<FileInfo> list = entries(count, QStringLiteral("Received"));
        uint64_t total = 0;
        for (const FileInfo &entry : list)
            total += static_cast<uint64_t>(entry.size);
        const std::string id = "bob_k_20240101000000_" + std::to_string(nextId++);
        SessionRegistry &registry = PluginContext::instance()->sessions;
        registry.onIncomingRequest(partner, "k", id, list, count, total);
        registry.handleNotificationAction(id, 1);
        FTSession *session = registry.session(id);
        auto *connection = new TestConnection; // lives as long as the demo
        connection->session = id;
        session->attachConnection(connection);
        return session;
    }

    // Starts every file and moves each to the given share.
    void progress(FTSession *session, int percent)
    {
        TransferFrame *frame = session->frame();
        frame->setTransferring();
        std::vector<FileManager *> started;
        for (size_t i = 0; i < session->entries().size(); ++i)
            started.push_back(fileOf(session, i));
        const bool sender = session->isSender();
        onEngineThread(session, [&](IFileTransferManagerListener *engine) {
            for (FileManager *file : started) {
                sender ? engine->sendingStarted(file) : engine->receivingStarted(file);
                (sender ? file->ackedPosition : file->position) = file->size * percent / 100;
            }
        });
        emit frame->sendingProgress(0, 0, 0);
    }

    void complete(FTSession *session, bool withError)
    {
        const size_t first = files.size();
        progress(session, 100);
        const bool sender = session->isSender();
        onEngineThread(session, [&](IFileTransferManagerListener *engine) {
            for (size_t i = first; i < files.size(); ++i) {
                FileManager *file = files[i].get();
                if (withError && i + 1 == files.size())
                    sender ? engine->sendingError(file->fileID, true, 1) : engine->receivingError(file->fileID, true, 1);
                else
                    sender ? engine->sendingCompleted(file->fileID) : engine->receivingCompleted(file->fileID);
            }
            if (!withError)
                sender ? engine->sendingCompleted(0) : engine->receivingCompleted(0);
        });
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStringList states;
    QSize size;
    int details = -1;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--size") && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        } else if (args[i] == QLatin1String("--details") && i + 1 < args.size()) {
            details = args[++i].toInt();
        } else {
            states << args[i];
        }
    }

    Demo demo;
    QDir(demo.dir.path()).mkpath(QStringLiteral("data"));
    demo.host.dataFolder = (demo.dir.path() + QStringLiteral("/data")).toStdString();
    demo.host.documents = (demo.dir.path() + QStringLiteral("/docs")).toStdString();
    demo.partner = &demo.host.addUser("bob", u"Roberta Longname-Example");
    IPlugin *plugin = createPlugin(nullptr);
    plugin->setHost(&demo.host);
    // FT_DEMO_LANGUAGE=de shows the window in another language, as the host would set it.
    if (qEnvironmentVariableIsSet("FT_DEMO_LANGUAGE"))
        plugin->setLanguage(qgetenv("FT_DEMO_LANGUAGE").constData());
    plugin->onLogin();

    std::vector<FTSession *> sessions;
    for (const QString &state : states) {
        FTSession *session = nullptr;
        if (state == QLatin1String("waiting")) {
            session = demo.sending(3);
        } else if (state == QLatin1String("connecting")) {
            SessionRegistry &registry = PluginContext::instance()->sessions;
            const std::string id = "bob_k_20240101000000_c";
            std::vector<FileInfo> list = demo.entries(2, QStringLiteral("Incoming"));
            registry.onIncomingRequest(demo.partner, "k", id, list, 2, 3u << 20);
            registry.handleNotificationAction(id, 1);
            session = registry.session(id);
        } else if (state == QLatin1String("running")) {
            session = demo.sending(4);
            demo.progress(session, 37);
        } else if (state == QLatin1String("paused") || state == QLatin1String("partnerpaused")) {
            session = demo.receiving(3);
            demo.progress(session, 62);
            const bool local = state == QLatin1String("paused");
            Demo::onEngineThread(session, [&](IFileTransferManagerListener *engine) {
                engine->receivingPaused(local, true);
            });
        } else if (state == QLatin1String("completed")) {
            session = demo.sending(3);
            demo.complete(session, false);
        } else if (state == QLatin1String("single")) {
            session = demo.receiving(1);
            demo.complete(session, false);
        } else if (state == QLatin1String("errors")) {
            session = demo.sending(3);
            demo.complete(session, true);
        } else if (state == QLatin1String("rejected")) {
            session = demo.sending(2);
            session->frame()->setRejected();
        } else if (state == QLatin1String("aborted")) {
            session = demo.sending(2);
            demo.progress(session, 20);
            session->frame()->setAborted();
        } else if (state == QLatin1String("error")) {
            session = demo.receiving(2);
            demo.progress(session, 45);
            session->frame()->setError();
        } else if (state == QLatin1String("offline")) {
            session = demo.sending(2);
            demo.partner->userStatus = 0;
            PluginContext::instance()->sessions.contactStatusChanged("bob");
            demo.partner->userStatus = 1;
        } else if (state == QLatin1String("virus")) {
            session = demo.receiving(2);
            demo.complete(session, false);
            TransferFrame *frame = session->frame();
            const QString infected = QString::fromStdString(session->entries().front().localPath);
            frame->onScanFileCompleted(infected, true);
            frame->onAllFilesScanned();
        }
        if (session)
            sessions.push_back(session);
    }

    TransferDialog *window = PluginContext::instance()->sessions.existingTransferDialog();
    if (!window)
        return 1;
    if (details >= 0 && details < static_cast<int>(sessions.size()))
        window->showDetails(sessions[static_cast<size_t>(details)]->frame());
    if (size.isValid()) {
        QTimer::singleShot(200, window, [window, size] { window->resize(size); });
    }
    window->move(0, 0);
    const int result = app.exec();
    plugin->shutdown();
    return result;
}
