// SPDX-License-Identifier: MIT
// Shows the transfer window with one frame per requested state, for looking at it on a
// real display (not part of the test run):
//   transferwindow_demo [--size WxH] [--details N] STATE...
// STATE: waiting, connecting, running, paused, partnerpaused, completed, single, errors,
// rejected, aborted, error, offline, virus.
#include "demoplugin.h"

#include "plugincontext.h"
#include "pluginapi/iplugin.h"
#include "sessions/ftsession.h"
#include "transferengine/filemanager.h"
#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// details of -1 means no frame is opened in detail. An invalid size means the window keeps its own
// size.
struct Options {
    QStringList states;
    QSize size;
    int details = -1;
};

// "--size 800x600" splits on 'x' into QSize(800, 600). A missing or non-numeric part reads as 0
// and leaves the size invalid. A flag given last without its value is taken as a state name
// instead.
Options parseOptions(const QStringList &args)
{
    Options options;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--size") && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            options.size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        } else if (args[i] == QLatin1String("--details") && i + 1 < args.size()) {
            options.details = args[++i].toInt();
        } else {
            options.states << args[i];
        }
    }
    return options;
}

// Holds the partner, the engine file objects the frames point at, and the id counter shared by
// request ids and file ids.
struct Demo {
    TestUser *partner = nullptr;
    std::vector<std::unique_ptr<FileManager>> files;
    int nextId = 1;
    // Last: the plugin shuts down before the files its frames point at are let go.
    DemoPlugin plugin;

    // Sizes cycle through 1 MiB shifted by i % 4, so they are 1, 2, 4 and 8 MiB, and then 1 MiB
    // again for i = 4.
    std::vector<FileInfo> entries(int count, const QString &prefix)
    {
        std::vector<FileInfo> list;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("%1 report %2 with a rather long name.pdf").arg(prefix).arg(i);
            list.emplace_back((plugin.dir.path() + QStringLiteral("/") + name).toStdString(), name.toStdString(),
                              int64_t(1) << (20 + i % 4), 1700000000, false);
        }
        return list;
    }

    // Ids are 2^32 plus the shared counter. Unlike the test fixture, no ".part" path is set for
    // receivers.
    FileManager *fileOf(FTSession *session, size_t i)
    {
        FileInfo info = session->entries().at(i);
        info.fileID = (uint64_t{1} << 32) + static_cast<uint64_t>(nextId++);
        files.push_back(std::make_unique<FileManager>(info));
        return files.back().get();
    }

    // The empty queued call after finished is set wakes the loop blocked in WaitForMoreEvents.
    // Joining before return keeps the captured locals alive while the thread runs.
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

    // No connection is attached, so the frame stays waiting for the partner.
    FTSession *sending(int count)
    {
        std::vector<FileInfo> list = entries(count, QStringLiteral("Sent"));
        uint64_t total = 0;
        for (const FileInfo &entry : list)
            total += static_cast<uint64_t>(entry.size);
        FTSession *session = PluginContext::instance()->sessions.createOutgoingSession(partner);
        session->init(true, plugin.dir.path(), list, count, total);
        return session;
    }

    // The request is accepted before the connection is attached, and the connection makes the
    // session start.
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

    // Accepted but never given a connection, so the frame stays connecting. 3u << 20 is 3 MiB, the
    // 1 MiB plus 2 MiB of the two entries.
    FTSession *connecting()
    {
        SessionRegistry &registry = PluginContext::instance()->sessions;
        const std::string id = "bob_k_20240101000000_c";
        std::vector<FileInfo> list = entries(2, QStringLiteral("Incoming"));
        registry.onIncomingRequest(partner, "k", id, list, 2, 3u << 20);
        registry.handleNotificationAction(id, 1);
        return registry.session(id);
    }

    // Starts every file and moves each to the given share.
    FTSession *progressed(FTSession *session, int percent)
    {
        // Progress runs first, and the session is returned so the call can be nested inside
        // others.
        progress(session, percent);
        return session;
    }

    // Three received files at 62%, then paused. local tells whether this side paused or the
    // partner did, which is what "paused" and "partnerpaused" differ in.
    FTSession *paused(bool local)
    {
        FTSession *session = progressed(receiving(3), 62);
        onEngineThread(session, [&](IFileTransferManagerListener *engine) { engine->receivingPaused(local, true); });
        return session;
    }

    FTSession *completed(FTSession *session, bool withError)
    {
        complete(session, withError);
        return session;
    }

    // Bob is set offline only while the registry handles the status change, and then online again,
    // so sessions built after this one still see him online.
    FTSession *offline()
    {
        FTSession *session = sending(2);
        partner->userStatus = 0;
        PluginContext::instance()->sessions.contactStatusChanged("bob");
        partner->userStatus = 1;
        return session;
    }

    // The first file is reported infected, and then the scan as a whole finishes, after the
    // transfer has completed cleanly.
    FTSession *infected()
    {
        FTSession *session = completed(receiving(2), false);
        TransferFrame *frame = session->frame();
        const QString infected = QString::fromStdString(session->entries().front().localPath);
        frame->onScanFileCompleted(infected, true);
        frame->onAllFilesScanned();
        return session;
    }

    // A frame in the named state; null for a name not known.
    FTSession *show(const QString &state)
    {
        // Names are searched in table order, and only the first match builds its state. An unknown
        // name returns null, which main skips.
        const std::pair<const char *, std::function<FTSession *()>> states[] = {
            {"waiting", [this] { return sending(3); }},
            {"connecting", [this] { return connecting(); }},
            {"running", [this] { return progressed(sending(4), 37); }},
            {"paused", [this] { return paused(true); }},
            {"partnerpaused", [this] { return paused(false); }},
            {"completed", [this] { return completed(sending(3), false); }},
            {"single", [this] { return completed(receiving(1), false); }},
            {"errors", [this] { return completed(sending(3), true); }},
            {"rejected",
             [this] {
                 FTSession *session = sending(2);
                 session->frame()->setRejected();
                 return session;
             }},
            {"aborted",
             [this] {
                 FTSession *session = progressed(sending(2), 20);
                 session->frame()->setAborted();
                 return session;
             }},
            {"error",
             [this] {
                 FTSession *session = progressed(receiving(2), 45);
                 session->frame()->setError();
                 return session;
             }},
            {"offline", [this] { return offline(); }},
            {"virus", [this] { return infected(); }},
        };
        for (const auto &[name, make] : states)
            if (state == QLatin1String(name))
                return make();
        return nullptr;
    }

    // Starts every file and moves each to the given share.
    void progress(FTSession *session, int percent)
    {
        // The frame is set to transferring before any engine event reaches it. Positions become
        // size * percent / 100, e.g. a 1 MiB file at 37% reaches 387973 bytes, using the acked
        // position for a sender and the position for a receiver.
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
        // The frame's progress signal is emitted once, with zeros, after all the positions are
        // set.
        emit frame->sendingProgress(0, 0, 0);
    }

    void complete(FTSession *session, bool withError)
    {
        // progress() appends this session's files, so first marks where they begin in files. With
        // withError the last of them ends in an error, and the whole transfer is not ended with id
        // 0.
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

// The Demo is built after the QApplication and so destroyed before it. The program exits with 1
// when no known state made a window. details indexes only the sessions that were built. The resize
// waits 200 ms on a timer owned by the window.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const Options options = parseOptions(app.arguments().mid(1));

    Demo demo;
    demo.partner = &demo.plugin.host.addUser("bob", u"Roberta Longname-Example");
    demo.plugin.start()->onLogin();
    std::vector<FTSession *> sessions;
    for (const QString &state : options.states) {
        if (FTSession *session = demo.show(state))
            sessions.push_back(session);
    }

    TransferDialog *window = PluginContext::instance()->sessions.existingTransferDialog();
    if (!window)
        return 1;
    if (options.details >= 0 && options.details < static_cast<int>(sessions.size()))
        window->showDetails(sessions[static_cast<size_t>(options.details)]->frame());
    if (options.size.isValid())
        QTimer::singleShot(200, window, [window, size = options.size] { window->resize(size); });
    window->move(0, 0);
    return app.exec();
}
