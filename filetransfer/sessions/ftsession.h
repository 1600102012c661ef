// SPDX-License-Identifier: MIT
#pragma once

#include "sessions/ftcommunicator.h"
#include "transferengine/fileinfo.h"
#include "transferengine/ifiletransfermanagerlistener.h"
#include "userobj.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class IUser;
class RequestDialog;
class TransferFrame;
namespace qelvan {
class IModuleConnection;
}

// One transfer with one partner, from the request to its end; both directions. Lives on the
// user-interface thread; the engine's callbacks arrive on the communicator's thread.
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
    void onConnectionFailedReply(); // reply 3
    void onCommunicationErrorReply(); // reply 4
    void attachConnection(qelvan::IModuleConnection *connection);
    void cancel(bool byLocal);
    void onContactChanged(const IUser *user);
    void onContactPictureChanged(const IUser *user);
    void onContactStatusChanged(const std::string &userId);
    void postChatEvent(const QString &text, const std::string &userId, int kind);
    void setFrame(TransferFrame *frame);
    void detachFrame();

    void sendRequest();
    void sendReply(int reply);
    void sendTakeoverNotice();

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
    uint64_t totalSize() const { return totalSizeValue; }
    int32_t totalFilesCount() const { return totalFilesCountValue; }
    const std::vector<FileInfo> &entries() const { return entryList; }
    const QString &targetFolder() const { return targetFolderPath; }
    const QString &saveFolder() const { return saveFolderPath; }
    FTCommunicator &communicator() { return comm; }
    TransferFrame *frame() const { return transferFrame; }
    RequestDialog *requestDialog() const { return dialog; }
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
    // IFileTransferManagerListener: called on the communicator's thread.
    // (declared by the implementation)

    UserObj partnerUser;
    std::string id;
    std::string partnerLoginKey;
    FTCommunicator comm;
    std::atomic<bool> sender{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> completed{false};
    std::atomic<bool> accepted{false};
    std::atomic<bool> started{false};
    std::atomic<bool> unseen{false};
    QString targetFolderPath;
    std::vector<FileInfo> entryList;
    QList<quint64> failedFileIds;
    RequestDialog *dialog = nullptr;
    TransferFrame *transferFrame = nullptr;
    std::atomic<int> doneCount{0};
    int32_t totalFilesCountValue = 0;
    uint64_t totalSizeValue = 0;
    QString saveFolderPath;
};
