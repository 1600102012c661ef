// SPDX-License-Identifier: MIT
// Input: one option byte, then messages, each a 16-bit little-endian length and that
// many bytes. The receiver writes below <base>/target; after every input everything
// else under <base> must be exactly as it was, or the target aborts.
//   option bit 0: the target is one file's path instead of a folder
//   option bit 1: cancel locally after the first half of the messages
//   option bit 2: pause everything locally before the messages
//   option bit 3: pause and resume the file last paused by the peer
//   option bit 4: the receiver offers the extensions (announcement, digests, offers)
//   option bit 5: the receiver holds files of an earlier transfer to offer: its own
//                 "held.bin.part", its own completed "whole.bin", names that lead out of
//                 the target; "stranger.bin.part" is not its own and is never continued
#include "fuzzmessages.h"
#include "quietlistener.h"
#include "scratchfolder.h"
#include "transferengine/fileinfo.h"
#include "transferengine/ftextensions.h"
#include "transferengine/ftreceiver.h"
#include "transferengine/memorypipe.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>
#include <QPair>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Workspace {
    ScratchFolder base{"transferengine-fuzz"};
    QString target;
    QString outside;
    QMap<QString, QString> snapshot;

    Workspace()
    {
        target = base.path() + QStringLiteral("/target");
        outside = base.path() + QStringLiteral("/outside");
        QDir().mkpath(outside + QStringLiteral("/deeper"));
        for (const QString &path : {outside + QStringLiteral("/victim"), outside + QStringLiteral("/deeper/victim"),
                                    outside + QStringLiteral("/victim.part"), base.path() + QStringLiteral("/victim")}) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write("keep me") != 7)
                std::abort();
        }
        snapshot = take();
    }

    // Everything under base except the target folder, with size and modification time.
    QMap<QString, QString> take() const
    {
        QMap<QString, QString> entries;
        QDirIterator it(base.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path == target || path.startsWith(target + QLatin1Char('/')))
                continue;
            const QFileInfo info = it.fileInfo();
            entries.insert(path, QStringLiteral("%1 %2 %3")
                                     .arg(info.size())
                                     .arg(info.lastModified().toMSecsSinceEpoch())
                                     .arg(int(info.permissions())));
        }
        return entries;
    }

    // A stranger's ".part" file: no write of the receiver may continue it.
    static QByteArray strangerBytes() { return QByteArrayLiteral("a stranger's bytes 5c1e9a07d3b2f468"); }

    void resetTarget()
    {
        // Whatever the last input left, names QDir cannot spell included.
        ScratchFolder::removeTree(QFile::encodeName(target).toStdString());
        QDir().mkpath(target + QStringLiteral("/sub"));
        const QList<QPair<QString, QByteArray>> held{{QStringLiteral("/held.bin.part"), QByteArray(40960, 'h')},
                                                     {QStringLiteral("/whole.bin"), QByteArray(30000, 'w')},
                                                     {QStringLiteral("/stranger.bin.part"), strangerBytes()}};
        for (const auto &file : held) {
            QFile out(target + file.first);
            if (!out.open(QIODevice::WriteOnly) || out.write(file.second) != file.second.size())
                std::abort();
        }
        // Links that lead out of the target: a write through them would land outside.
        QFile::link(outside, target + QStringLiteral("/link"));
        QFile::link(outside + QStringLiteral("/victim"), target + QStringLiteral("/filelink.part"));
        QFile::link(outside, target + QStringLiteral("/sub/up"));
    }
};

Workspace &workspace()
{
    // Removed again when the fuzzer exits normally, and before a finding aborts it.
    static Workspace w;
    return w;
}

[[noreturn]] void fail()
{
    workspace().base.remove();
    std::abort();
}

void feedReceiver(const Workspace &w, uint8_t options, const std::vector<FuzzMessage> &messages)
{
    MemoryPipe pipe;
    QuietListener listener;
    FTReceiver receiver(pipe.end(MemoryPipe::ReceiverSide), &listener);
    if (options & 16)
        receiver.offerExtensions(FTExtensions::Verify | FTExtensions::Resume);
    if (options & 1)
        receiver.start(w.base.libraryPath(QStringLiteral("target/single.bin")), false);
    else
        receiver.start(w.base.libraryPath(QStringLiteral("target")), true);
    if (options & 32)
        receiver.holdPartials({"held.bin", "whole.bin", "link\\victim", "filelink", "..\\outside\\victim",
                               "sub\\up\\victim"});
    if (options & 4)
        receiver.pauseAll(true);
    IFileTransferCommunicator *peer = pipe.end(MemoryPipe::SenderSide);
    for (size_t i = 0; i < messages.size(); ++i) {
        peer->send(messages[i].data, messages[i].size, false);
        receiver.receivePump();
        if ((options & 2) && i == messages.size() / 2)
            receiver.cancel();
        if ((options & 8) && listener.lastPaused)
            receiver.pauseFile(listener.lastPaused, i % 2);
    }
}

// Replaced is fine, continued never.
void checkStrangerNotContinued(const Workspace &w)
{
    QFile stranger(w.target + QStringLiteral("/stranger.bin.part"));
    if (!stranger.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = stranger.readAll();
    if (bytes.size() > Workspace::strangerBytes().size() && bytes.startsWith(Workspace::strangerBytes())) {
        std::fprintf(stderr, "the receiver continued a stranger's .part file\n");
        fail();
    }
}

void checkOutsideUnchanged(const Workspace &w)
{
    const QMap<QString, QString> now = w.take();
    if (now == w.snapshot)
        return;
    std::fprintf(stderr, "the receiver changed something outside its target folder:\n");
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (w.snapshot.value(it.key()) != it.value())
            std::fprintf(stderr, "  now     %s %s\n", qPrintable(it.key()), qPrintable(it.value()));
    }
    for (auto it = w.snapshot.cbegin(); it != w.snapshot.cend(); ++it) {
        if (now.value(it.key()) != it.value())
            std::fprintf(stderr, "  before  %s %s\n", qPrintable(it.key()), qPrintable(it.value()));
    }
    fail();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    Workspace &w = workspace();
    w.resetTarget();
    feedReceiver(w, data[0], splitMessages(data + 1, size - 1));
    checkStrangerNotContinued(w);
    checkOutsideUnchanged(w);
    return 0;
}
