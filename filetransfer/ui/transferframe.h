// SPDX-License-Identifier: MIT
#pragma once

#include "antivir/antivirusmanager.h"
#include "startedfile.h"
#include "transfernotice.h"
#include "transferspeed.h"
#include "transferengine/fileinfo.h"

#include <lib_qelvan/tickcounter.h>

#include <QBasicTimer>
#include <QFrame>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

class FTSession;
class FileManager;
class TransferDialog;
class QAction;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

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

    // Data of the file rows, at Qt::UserRole + n.
    enum RowRole : int {
        RoleFileId = 0,
        RoleDone = 1,
        RoleSize = 2,
        RoleCompleted = 3,
        RoleFailed = 4,
        RolePausedByLocal = 5,
        RolePausedByPeer = 6,
        RoleFullPath = 7,
        RoleRelativePath = 8,
        RolePartPath = 9,
        RoleInfected = 10,
        RoleKey = 11,
    };

    TransferFrame(FTSession *session, QWidget *parent);
    ~TransferFrame() override;

    // location: what Locate shows, "/" separators; empty takes it from the entries.
    void setFiles(const std::vector<FileInfo> &entries, const QString &location);
    void setTransferring();
    void setAccepted();
    void setRejected();
    void setAborted();
    void setError();
    void checkPartnerOffline();
    void updateTexts();
    // The tool tip's line on whether the transfer is end-to-end encrypted, and to which certificate.
    QString encryptionNote() const;
    void updateAvatar();
    // The partner's status changed: whether the files can be sent again.
    void updateSendAgain();
    // The only call from the engine's thread: progress changed since the last refresh.
    void markDirty() { dirty.store(true, std::memory_order_release); }
    // Ends the refresh with a last forced one and lets go of the engine's file objects; the
    // session calls it before its engine goes away.
    void stopRefresh();
    void setCollapsed(bool collapsed);
    bool isCollapsed() const { return collapsed; }

    FTSession *session() const { return transferSession; }
    int32_t state() const { return currentState; }
    const QString &statusText() const { return status; }
    const QString &location() const { return locationPath; }
    // The overall bar value, 0..1000, as the progress bar shows it.
    int progressValue() const;
    // Still counts for the taskbar: below 1000 and not ended by a rejection, abort, error
    // or the partner going offline.
    bool isRunning() const;
    // A file row's pie: percent of a circle from 12 o'clock clockwise (361 degrees at 100).
    static QPixmap progressIcon(int percent, bool force, const QSize &size);

signals:
    void sendingStarted(const StartedFile &file);
    void sendingProgress(quint64 fileID, qint64 seekPos, qint64 bytesTransferred);
    void sendingCompleted(quint64 fileID);
    void sendingCanceled(bool byLocal);
    void sendingPaused(quint64 fileID, bool byLocal, bool paused);
    void sendingPaused(bool byLocal, bool paused);
    void sendingError(quint64 fileID, bool byLocal, quint8 errorType);
    void sendingFinished();
    void receivingStarted(const StartedFile &file);
    void receivingProgress(quint64 fileID, qint64 seekPos, qint64 bytesTransferred);
    void receivingCompleted(quint64 fileID);
    void receivingCanceled(bool byLocal);
    void receivingPaused(quint64 fileID, bool byLocal, bool paused);
    void receivingPaused(bool byLocal, bool paused);
    void receivingError(quint64 fileID, bool byLocal, quint8 errorType);
    void receivingFinished();

public slots:
    // Results of the virus scan of the received files.
    void onScanFileCompleted(const QString &path, bool haveViruses);
    void onScanFileError(const QString &path);
    void onAllFilesScanned();

private slots:
    void onSendingStartedPriv(const StartedFile &file);
    void onSendingProgressPriv(quint64 fileID, qint64 seekPos, qint64 bytesTransferred);
    void onSendingCompletedPriv(quint64 fileID);
    void onSendingCanceledPriv(bool byLocal);
    void onSendingPausedPriv(quint64 fileID, bool byLocal, bool paused);
    void onSendingPausedPriv(bool byLocal, bool paused);
    void onSendingErrorPriv(quint64 fileID, bool byLocal, quint8 errorType);
    void onSendingFinishedPriv();
    void onReceivingStartedPriv(const StartedFile &file);
    void onReceivingProgressPriv(quint64 fileID, qint64 seekPos, qint64 bytesTransferred);
    void onReceivingCompletedPriv(quint64 fileID);
    void onReceivingCanceledPriv(bool byLocal);
    void onReceivingPausedPriv(quint64 fileID, bool byLocal, bool paused);
    void onReceivingPausedPriv(bool byLocal, bool paused);
    void onReceivingErrorPriv(quint64 fileID, bool byLocal, quint8 errorType);
    void onReceivingFinishedPriv();

    void onBtnClose();
    void onBtnDetails(bool checked);
    void onBtnPause(bool checked);
    void onBtnLocate();
    void onBtnExecute();
    void onBtnExecuteSingleFile();
    void onBtnSendAgain();
    void onCurrentItemChanged(QTreeWidgetItem *current);
    void onItemDoubleClicked(QTreeWidgetItem *item);
    void onFilesViewContextMenuRequested(const QPoint &pos);
    void onActionExecuteFile();
    void onActionLocateFile();
    void onActionPauseFile();
    void onActionResumeFile();

protected:
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void updateProgressColors();
    void setupUi();
    void retranslateUi();
    void connectSignals();
    void applyStyleNames();
    void updateState();
    void updateControls();
    void showRunningControls();
    void showEndedControls();
    void showCompletedControls();
    QByteArray outcomeName() const;
    std::optional<TransferNotice::Ending> endingOf() const;
    bool isScanPending() const;
    QString scanOutcome() const;
    QString pauseStatus() const;
    void applyAutoClose();
    void showStandingStill();
    // The sending side of a broken transfer may send the same selection again.
    void offerSendAgain();
    void scheduleWindowFit();

    QTreeWidgetItem *setupRow(const FileInfo &entry, QTreeWidgetItem *row = nullptr);
    QTreeWidgetItem *findRowById(quint64 fileID) const;
    QTreeWidgetItem *findRowByRelativePath(const std::string &relativePath) const;
    bool isOverflowRow(const QTreeWidgetItem *row) const;
    void indexRow(QTreeWidgetItem *row);
    void forgetRowIndex(QTreeWidgetItem *row);
    void forgetRowFile(QTreeWidgetItem *row);
    void releaseFiles();
    void growTotal();
    void updateProgress(bool force);
    void updateSpeed(bool force);
    void updateRowProgress(QTreeWidgetItem *row, bool force);
    QPixmap rowIcon(int percent, bool force) const;
    QIcon skinIcon(const char *name) const;
    void stopTimerWithRefresh();
    void markUnfinishedRowsFailed();
    void setPauseState();
    bool isTransferState() const;

    void fileStarted(const StartedFile &file);
    void showLatestRow();
    void fileCompleted(quint64 fileID);
    void fileFailed(quint64 fileID);
    void markMismatch(quint64 fileID, quint8 errorType);
    void filePaused(quint64 fileID, bool byLocal, bool paused);
    void transferPaused(bool byLocal, bool paused);
    void transferFinished();
    void showCompletion();
    void dropUnstartedRows();
    static QPushButton *newCompletionButton(QWidget *parent, const QString &name);
    void showSingleFileControls(QTreeWidgetItem *row);
    bool scanConfigured() const;
    void startScan(const QStringList &paths);

    void setRowLocalPause(bool paused);
    void openPath(const QString &path) const;
    void locateFile(const QString &path, bool rootForFolders) const;
    QStringList droppedPaths(const QDropEvent *event) const;

    FTSession *transferSession = nullptr;
    // Tells the conversation, once, how the transfer ended.
    TransferNotice notice;
    QPointer<TransferDialog> window;
    int32_t currentState = StateNone;
    std::atomic<bool> dirty{false};

    int32_t partnerPausedFiles = 0;
    int32_t localPausedFiles = 0;
    bool collapsed = true;
    bool pausedByLocal = false;
    bool pausedByPeer = false;
    bool hadErrors = false;
    // Files whose content the partner's digest confirmed, and files that failed because it
    // did not; both also go to the host as the properties "verifiedFiles" and "mismatchedFiles".
    int verifiedFiles = 0;
    int mismatchedFiles = 0;
    bool scanDone = false;
    bool virusFound = false;
    bool scanFailed = false; // some file could not be scanned
    bool closing = false;
    bool filesSet = false;
    bool sentAgain = false;
    int64_t done = 0;
    int64_t total = 0;
    qelvan::TickCounter tickCounter;
    TransferSpeed transferSpeed;
    QBasicTimer progressTimer;
    QString status;
    QString locationPath;
    QList<QTreeWidgetItem *> activeRows;
    QTreeWidgetItem *overflowMarkerRow = nullptr;
    QTreeWidgetItem *overflowReusableRow = nullptr;
    QHash<int, const FileManager *> fileMap;
    // The files started and not yet ended, by file ID, row or no row: what the frame counts.
    QHash<quint64, const FileManager *> unfinishedFiles;
    // The rows by file ID, and those not started yet by relative path in the tree's order.
    QHash<quint64, QTreeWidgetItem *> rowsById;
    QHash<QString, QList<QTreeWidgetItem *>> unstartedRows;
    QTreeWidgetItem *rowToShow = nullptr; // the row last started, shown at the next refresh
    // Drawn or read once: many rows show the same pictures.
    mutable QHash<int, QPixmap> pieCache;
    mutable QHash<QByteArray, QIcon> iconCache;
    int32_t nextKey = 0;
    AntivirusManager antivirus;

    QMenu *contextMenu = nullptr;
    QAction *actionOpen = nullptr;
    QAction *actionLocate = nullptr;
    QAction *actionPause = nullptr;
    QAction *actionResume = nullptr;

    QGridLayout *mainLayout = nullptr;
    QFrame *frmControlFrame = nullptr;
    QGridLayout *grdControlLayout = nullptr;
    QLabel *lblAvatar = nullptr;
    QLabel *lblTransferInfo = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *btnDetails = nullptr;
    QPushButton *btnClose = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *lblImportantInfo = nullptr;
    QProgressBar *pbPercents = nullptr;
    QHBoxLayout *horizontalLayout_Stats = nullptr;
    QVBoxLayout *infoVLayout = nullptr;
    QLabel *lblSpeed = nullptr;
    QLabel *lblTimeLeft = nullptr;
    QHBoxLayout *horizontalLayout_Execute = nullptr;
    QSpacerItem *horizontalSpacer_Stats = nullptr;
    QVBoxLayout *sizeLayout = nullptr;
    QLabel *lblTotalSize = nullptr;
    QLabel *lblReceivedDataSize = nullptr;
    QCheckBox *chkAutoClose = nullptr;
    QFrame *frmAdditionalInfo = nullptr;
    QGridLayout *gridLayout = nullptr;
    QTreeWidget *treeFiles = nullptr;
    QSpacerItem *horizontalSpacer_Buttons = nullptr;
    QHBoxLayout *controlBtnsHLayout = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnPause = nullptr;

    QLabel *lblFileName = nullptr;
    QPushButton *btnLocate = nullptr;
    QPushButton *btnExecute = nullptr;
    QPushButton *btnExecuteSingleFile = nullptr;
    QPushButton *btnSendAgain = nullptr;
};
