// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QFrame>
#include <QString>

#include <atomic>
#include <cstdint>
#include <vector>

class FTSession;
class FileManager;

// One transfer inside the transfer window. Its signals are emitted by the session on the
// engine's thread and delivered to the frame's own slots on the user-interface thread.
class TransferFrame final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransferFrame)

public:
    enum State : int32_t {
        StateNone = 0,
        StateTransferring = 2,
        StateRejected = 4,
        StateAborted = 8,
        StateCompleted = 16,
        StateScanCompleted = 32,
        StateWaitingToAccept = 64,
        StateConnecting = 128,
        StatePaused = 256,
        StateOffline = 512,
        StateError = 1024,
    };

    TransferFrame(FTSession *session, QWidget *parent);
    ~TransferFrame() override;

    void setFiles(const std::vector<FileInfo> &entries, const QString &location);
    void setTransferring();
    void setAccepted();
    void setRejected();
    void setAborted();
    void setError();
    void checkPartnerOffline();
    void updateTexts();
    void updateAvatar();
    // The only call from the engine's thread: progress changed since the last refresh.
    void markDirty() { dirty.store(true, std::memory_order_release); }
    void setCollapsed(bool collapsed);

    FTSession *session() const { return transferSession; }
    int32_t state() const { return currentState; }
    // The overall bar value, 0..1000, as the progress bar shows it.
    int progressValue() const;

signals:
    void sendingStarted(FileManager *fileManager);
    void sendingProgress(quint64 fileID, qint64 seekPos, qint64 bytesTransferred);
    void sendingCompleted(quint64 fileID);
    void sendingCanceled(bool byLocal);
    void sendingPaused(quint64 fileID, bool byLocal, bool paused);
    void sendingPaused(bool byLocal, bool paused);
    void sendingError(quint64 fileID, bool byLocal, quint8 errorType);
    void sendingFinished();
    void receivingStarted(FileManager *fileManager);
    void receivingProgress(quint64 fileID, qint64 seekPos, qint64 bytesTransferred);
    void receivingCompleted(quint64 fileID);
    void receivingCanceled(bool byLocal);
    void receivingPaused(quint64 fileID, bool byLocal, bool paused);
    void receivingPaused(bool byLocal, bool paused);
    void receivingError(quint64 fileID, bool byLocal, quint8 errorType);
    void receivingFinished();

private:
    FTSession *transferSession = nullptr;
    int32_t currentState = StateNone;
    std::atomic<bool> dirty{false};
    // The form, the rows and the rest belong to the implementation.
};
