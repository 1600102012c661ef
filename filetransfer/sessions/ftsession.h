// SPDX-License-Identifier: MIT
#pragma once

#include "controlcodes.h"
#include "sessions/ftcommunicator.h"
#include "transferengine/fileinfo.h"
#include "transferengine/ifiletransfermanagerlistener.h"
#include "userobj.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class IPluginHost;
class IUser;
class RequestDialog;
class ResumeRecords;
class TransferFrame;
namespace qelvan {
class IModuleConnection;
}

// One transfer with one partner, from the request to its end; both directions. Lives on the
// user-interface thread; the engine's callbacks arrive on the communicator's thread, which
// only emits the frame's signals, touches the atomic flags and counters, and queues the rest.
class FTSession final : public QObject, public IFileTransferManagerListener
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FTSession)

public:
    FTSession(const IUser *partner, const std::string &sessionId, QObject *parent = nullptr);
    ~FTSession() override;

    void init(bool isSender, const QString &targetFolder, const std::vector<FileInfo> &entries,
              int32_t totalFilesCount, uint64_t totalSize);
    void announceRequest();
    void handleNotificationAction(int action);
    void showRequestDialog();
    void onAccepted(const std::string &partnerKey);
    void onRefused(const std::string &partnerKey);
    void onVersionMismatch(const std::string &partnerVersion);
    void onConnectionFailedReply();
    void onCommunicationErrorReply();
    void attachConnection(qelvan::IModuleConnection *connection);
    void cancel(bool byLocal);
    void onContactChanged(const IUser *user);
    void onContactPictureChanged(const IUser *user);
    void onContactStatusChanged(const std::string &userId);
    void postChatEvent(const QString &text, const std::string &userId, int kind);
    void setFrame(TransferFrame *frame);
    void detachFrame();

    void sendRequest();
    void sendReply(ReplyCode reply);
    void sendTakeoverNotice();

    // Ends the communicator's thread, then runs then. When the thread is blocked handing a
    // completed file or the end of the transfer to the frame, the user-interface thread may
    // be inside that very hand-over: the stop is then deferred to the event loop.
    void stopCommunicator(const std::function<void()> &then = {});

    // What the frame and the request dialog read.
    const UserObj &partner() const { return partnerUser; }
    const std::string &sessionId() const { return id; }
    const std::string &partnerKey() const { return partnerLoginKey; }
    void setPartnerKey(const std::string &key) { partnerLoginKey = key; }
    bool isSender() const { return sender.load(); }
    bool isFinished() const { return finished.load(); }
    bool isCompleted() const { return completed.load(); }
    bool isAccepted() const { return accepted.load(); }
    bool isStarted() const { return started.load(); }
    bool hasConnection() const;
    // Receiver: the names an earlier transfer from this partner left in the chosen target.
    std::vector<std::string> recordedPartials() const;
    uint64_t totalSize() const { return totalSizeValue; }
    int32_t totalFilesCount() const { return totalFilesCountValue; }
    const std::vector<FileInfo> &entries() const { return entryList; }
    // Sender: what the user picked ("/" form), each file or folder once, in the list's order.
    QStringList sentSelection() const;
    const QString &targetFolder() const { return targetFolderPath; }
    // Receiver: the target the user chose, "/" separators; a folder ends with "/".
    const QString &saveFolder() const { return saveFolderPath; }
    FTCommunicator &communicator() { return comm; }
    TransferFrame *frame() const { return transferFrame.load(); }
    RequestDialog *requestDialog() const;
    int doneCount() const { return done.load(); }
    // Set while a request waits unseen; the request dialog clears it on activation.
    bool takeUnseen() { return unseen.exchange(false); }

public slots:
    void onConnectionSuccess();
    void onConnectionFailed();
    void onConnectionError();
    void onMessageBoxAccepted();
    void onMessageBoxCanceled();
    void onTransferFinished();
    void onFrameDestroyed(QObject *object);

private:
    // IFileTransferManagerListener: called on the communicator's thread (the canceled
    // reports also by the session itself on the user-interface thread).
    void sendingStarted(FileManager *fileManager) override;
    void sendingProgress(uint64_t fileID, int64_t seekPos, int64_t bytesTransferred) override;
    void sendingCompleted(uint64_t fileID) override;
    void sendingCanceled(bool byLocal) override;
    void sendingPaused(bool byLocal, bool paused) override;
    void sendingPaused(uint64_t fileID, bool byLocal, bool paused) override;
    void sendingError(uint64_t fileID, bool byLocal, uint8_t errorType) override;
    void receivingStarted(FileManager *fileManager) override;
    void receivingProgress(uint64_t fileID, int64_t seekPos, int64_t bytesTransferred) override;
    void receivingCompleted(uint64_t fileID) override;
    void receivingCanceled(bool byLocal) override;
    void receivingPaused(bool byLocal, bool paused) override;
    void receivingPaused(uint64_t fileID, bool byLocal, bool paused) override;
    void receivingError(uint64_t fileID, bool byLocal, uint8_t errorType) override;

    // Shared by the sending and receiving twins.
    void fileCompleted(uint64_t fileID, bool sending);
    void transferCanceled(bool byLocal, bool sending);
    void fileFailed(uint64_t fileID);
    // The partner went offline: the transfer ends so, unless it has ended already.
    void partnerGone();
    void finishFrame(bool sending);
    void queueTransferFinished();
    // Hands the frame a completed file or the end; the thread waits for the frame.
    void emitBlocking(const std::function<void(TransferFrame *)> &emission);
    // The frame, about to be sent a queued signal from the engine's thread.
    TransferFrame *handOverFrame() const;

    void showNotice(const QString &pattern);
    void showEstablished();
    void startTransfer();
    void postEvent(const std::string &text);
    // From the communicator's thread: runs on the user-interface thread later.
    void postEventLater(const std::string &text);
    void postCompletion();
    // Receiver: which files of this transfer are being written, for a later one to continue.
    void recordPartial(const FileManager &file);
    void forgetPartial(uint64_t fileID);
    void forgetPartials();
    // The host's notice of an incoming request: the first three names, Save, Save as, Reject.
    void showRequestNotification(IPluginHost &services, const QString &notice);
    void closeRequestDialog();
    void releaseRequestDialog();

    UserObj partnerUser;
    std::string id;
    std::string partnerLoginKey;
    FTCommunicator comm;
    std::atomic<bool> sender{false};
    std::atomic<bool> finished{false};
    bool partnerLeft = false; // gone offline while the data connection was still open
    std::atomic<bool> completed{false};
    std::atomic<bool> accepted{false};
    std::atomic<bool> started{false};
    std::atomic<bool> unseen{false};
    QString targetFolderPath;
    std::vector<FileInfo> entryList;
    // Written by the communicator's thread only.
    QList<quint64> failedFileIds;
    QPointer<RequestDialog> dialog;
    // Answered dialogs waiting for their deferred deletion; they must not outlive the
    // session they point to.
    QList<QPointer<RequestDialog>> leavingDialogs;
    std::atomic<TransferFrame *> transferFrame{nullptr};
    // The frame the communicator's thread is handing something to and waiting on.
    std::atomic<TransferFrame *> blockedOn{nullptr};
    std::atomic<int> done{0};
    int32_t totalFilesCountValue = 0;
    uint64_t totalSizeValue = 0;
    QString saveFolderPath;
    // Set on accepting, before the engine exists; then read by the communicator's thread.
    ResumeRecords *resumeRecords = nullptr;
    std::string resumeTarget;
    // The communicator's thread only.
    std::unordered_map<uint64_t, std::string> recordedNames;
};
