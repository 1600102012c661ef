// SPDX-License-Identifier: MIT
#include "ui/transferframe.h"

#include "lib_qelvan/handover.h"
#include "pathconvert.h"
#include "plugincontext.h"
#include "sessions/ftsession.h"
#include "transferengine/filemanager.h"
#include "transferengine/ftutility.h"
#include "transferengine/ifiletransfermanagerlistener.h"
#include "ui/filelocator.h"
#include "ui/frameservices.h"
#include "ui/transferdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QLocale>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QTimerEvent>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Full scale of the progress bar and of progressValue: 1000 steps, a tenth of a percent each.
constexpr int progressMaximum = 1000;
// How often the refresh timer reads the engine's counters.
constexpr int refreshIntervalMs = 100;
// Once the tree holds more than this many rows, that is from 201 on, each further new file gets no
// row of its own. Instead it shares one reusable row placed under a "..." marker row.
constexpr int rowsBeforeOverflow = 200;
// Keys into fileMap run from 1 to this value and then wrap back to 1. Key 0 means the row has no
// file object.
constexpr int lastKey = 99999;

QVariant rowData(const QTreeWidgetItem *row, TransferFrame::RowRole role)
{
    // A row's own values sit in column 0 under Qt::UserRole plus the role. The byte counts Done
    // and Size sit in column 2, as rowDone and rowSize read them.
    return row->data(0, Qt::UserRole + role);
}

void setRowData(QTreeWidgetItem *row, TransferFrame::RowRole role, const QVariant &value)
{
    row->setData(0, Qt::UserRole + role, value);
}

qint64 rowDone(const QTreeWidgetItem *row)
{
    return row->data(2, Qt::UserRole + TransferFrame::RoleDone).toLongLong();
}

qint64 rowSize(const QTreeWidgetItem *row)
{
    return row->data(2, Qt::UserRole + TransferFrame::RoleSize).toLongLong();
}

bool rowFlag(const QTreeWidgetItem *row, TransferFrame::RowRole role)
{
    return rowData(row, role).toBool();
}

// Whole percent of size; a file of size 0 counts as not started until it completes.
int percentOf(qint64 part, qint64 size)
{
    // For example, part 50 of size 200 gives 25, and part 250 of size 200 gives 100.
    if (size <= 0 || part <= 0)
        return 0;
    if (part >= size)
        return 100;
    // The product is formed in 128 bits, so part times 100 cannot overflow for any 64-bit size.
    return static_cast<int>(static_cast<__int128>(part) * 100 / size);
}

// Sizes come from the partner; adding them up must not overflow.
int64_t saturatingAdd(int64_t a, int64_t b)
{
    int64_t sum = 0;
    // On overflow the sum sticks at the end it ran past: a positive b only overflows upward, a
    // negative one only downward.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

QString fileNameOf(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

TransferFrame::TransferFrame(FTSession *session, QWidget *parent)
    : QFrame(parent)
    , transferSession(session)
    , notice([session](const QString &text, TransferNotice::Kind kind) {
        // Messages to the conversation go through the session, addressed to its partner.
        session->postChatEvent(text, session->partner().id(), kind);
    })
    , window(qobject_cast<TransferDialog *>(parent))
{
    setupUi();
    // The virus warning and the time left stay hidden until there is something to show.
    lblImportantInfo->hide();
    lblTimeLeft->hide();
    // Read by the host, which reports each transfer's outcome as its own plugin saw it.
    setProperty("sessionId", QByteArray::fromStdString(session->sessionId()));

    // The actions get their texts in updateTexts.
    contextMenu = new QMenu(this);
    actionOpen = contextMenu->addAction(QString());
    actionLocate = contextMenu->addAction(QString());
    contextMenu->addSeparator();
    actionPause = contextMenu->addAction(QString());
    actionResume = contextMenu->addAction(QString());

    treeFiles->setColumnWidth(0, 250);
    setCollapsed(true);
    connectSignals();
    applyStyleNames();

    const bool sending = transferSession->isSender();
    // Close-when-complete starts from the stored setting for this direction.
    chkAutoClose->setChecked(frameservices::autoCloseSetting(sending));
    lblSpeed->setText(FTUtility::formatSize(0, true));
    lblReceivedDataSize->setText(FTUtility::formatSize(0));
    updateAvatar();
    updateProgressColors();
    // A sender starts waiting for the partner to accept, a receiver connecting; updateTexts then
    // sets the status shown beside the partner's name.
    currentState = sending ? StateWaitingToAccept : StateConnecting;
    updateTexts();
}

TransferFrame::~TransferFrame() = default;

void TransferFrame::setupUi()
{
    setObjectName(QStringLiteral("TransferFrame"));
    resize(550, 388);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAcceptDrops(true);

    mainLayout = new QGridLayout(this);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setContentsMargins(0, 0, 0, 0);

    frmControlFrame = new QFrame(this);
    frmControlFrame->setObjectName(QStringLiteral("frmControlFrame"));
    frmControlFrame->setFrameShape(QFrame::StyledPanel);
    frmControlFrame->setFrameShadow(QFrame::Sunken);
    grdControlLayout = new QGridLayout(frmControlFrame);
    grdControlLayout->setObjectName(QStringLiteral("grdControlLayout"));
    // The frame draws its border inside its own rectangle: the picture stays clear of it.
    const int border = frmControlFrame->frameWidth();
    grdControlLayout->setContentsMargins(border, border, border, border);

    lblAvatar = new QLabel(frmControlFrame);
    lblAvatar->setObjectName(QStringLiteral("lblAvatar"));
    lblAvatar->setFixedSize(100, 100);
    lblAvatar->setAlignment(Qt::AlignCenter);
    // The avatar spans the three rows of the control frame.
    grdControlLayout->addWidget(lblAvatar, 0, 0, 3, 1);

    lblTransferInfo = new QLabel(frmControlFrame);
    lblTransferInfo->setObjectName(QStringLiteral("lblTransferInfo"));
    lblTransferInfo->setTextFormat(Qt::PlainText);
    // A long partner name or state wraps instead of widening the window.
    lblTransferInfo->setWordWrap(true);
    lblTransferInfo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    grdControlLayout->addWidget(lblTransferInfo, 0, 1);
    grdControlLayout->setColumnStretch(1, 1);

    horizontalSpacer = new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
    grdControlLayout->addItem(horizontalSpacer, 0, 2);

    btnDetails = new QPushButton(frmControlFrame);
    btnDetails->setObjectName(QStringLiteral("btnDetails"));
    btnDetails->setFixedSize(23, 23);
    btnDetails->setCheckable(true);
    // The theme's icon when there is one, otherwise the style's.
    btnDetails->setIcon(QIcon::fromTheme(QStringLiteral("go-down"), style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)));
    grdControlLayout->addWidget(btnDetails, 0, 3);

    btnClose = new QPushButton(frmControlFrame);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setFixedSize(23, 23);
    btnClose->setIcon(QIcon::fromTheme(QStringLiteral("window-close"), style()->standardIcon(QStyle::SP_TitleBarCloseButton)));
    grdControlLayout->addWidget(btnClose, 0, 4);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    lblImportantInfo = new QLabel(frmControlFrame);
    lblImportantInfo->setObjectName(QStringLiteral("lblImportantInfo"));
    lblImportantInfo->setStyleSheet(QStringLiteral("color: red;"));
    lblImportantInfo->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(lblImportantInfo);
    pbPercents = new QProgressBar(frmControlFrame);
    pbPercents->setObjectName(QStringLiteral("pbPercents"));
    pbPercents->setRange(0, progressMaximum);
    pbPercents->setValue(0);
    pbPercents->setTextVisible(true);
    // The frame's other figures are written with Latin digits: one digit system per line.
    pbPercents->setLocale(QLocale::c());
    horizontalLayout->addWidget(pbPercents);
    grdControlLayout->addLayout(horizontalLayout, 1, 1, 1, 4);

    horizontalLayout_Stats = new QHBoxLayout();
    horizontalLayout_Stats->setObjectName(QStringLiteral("horizontalLayout_Stats"));
    infoVLayout = new QVBoxLayout();
    infoVLayout->setObjectName(QStringLiteral("infoVLayout"));
    lblSpeed = new QLabel(frmControlFrame);
    lblSpeed->setObjectName(QStringLiteral("lblSpeed"));
    infoVLayout->addWidget(lblSpeed);
    lblTimeLeft = new QLabel(frmControlFrame);
    lblTimeLeft->setObjectName(QStringLiteral("lblTimeLeft"));
    infoVLayout->addWidget(lblTimeLeft);
    horizontalLayout_Execute = new QHBoxLayout();
    horizontalLayout_Execute->setObjectName(QStringLiteral("horizontalLayout_Execute"));
    horizontalLayout_Execute->setSpacing(4);
    infoVLayout->addLayout(horizontalLayout_Execute);
    horizontalLayout_Stats->addLayout(infoVLayout);
    horizontalSpacer_Stats = new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout_Stats->addItem(horizontalSpacer_Stats);
    sizeLayout = new QVBoxLayout();
    sizeLayout->setObjectName(QStringLiteral("sizeLayout"));
    lblTotalSize = new QLabel(frmControlFrame);
    lblTotalSize->setObjectName(QStringLiteral("lblTotalSize"));
    lblTotalSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeLayout->addWidget(lblTotalSize);
    lblReceivedDataSize = new QLabel(frmControlFrame);
    lblReceivedDataSize->setObjectName(QStringLiteral("lblReceivedDataSize"));
    lblReceivedDataSize->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sizeLayout->addWidget(lblReceivedDataSize);
    horizontalLayout_Stats->addLayout(sizeLayout);
    grdControlLayout->addLayout(horizontalLayout_Stats, 2, 1, 1, 4);

    mainLayout->addWidget(frmControlFrame, 0, 0);

    chkAutoClose = new QCheckBox(this);
    chkAutoClose->setObjectName(QStringLiteral("chkAutoClose"));
    chkAutoClose->setMinimumHeight(26);
    mainLayout->addWidget(chkAutoClose, 1, 0);

    frmAdditionalInfo = new QFrame(this);
    frmAdditionalInfo->setObjectName(QStringLiteral("frmAdditionalInfo"));
    frmAdditionalInfo->setFrameShape(QFrame::StyledPanel);
    frmAdditionalInfo->setFrameShadow(QFrame::Sunken);
    gridLayout = new QGridLayout(frmAdditionalInfo);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    treeFiles = new QTreeWidget(frmAdditionalInfo);
    treeFiles->setObjectName(QStringLiteral("treeFiles"));
    treeFiles->setColumnCount(3);
    treeFiles->setContextMenuPolicy(Qt::CustomContextMenu);
    treeFiles->setIconSize(QSize(16, 16));
    treeFiles->setRootIsDecorated(false);
    // Rows hold one line of text beside a 16-pixel picture. With uniform heights a changed
    // row is not measured again, which for each of thousands of files shaped its texts.
    treeFiles->setUniformRowHeights(true);
    treeFiles->header()->setDefaultSectionSize(100);
    treeFiles->header()->setDefaultAlignment(Qt::AlignCenter);
    gridLayout->addWidget(treeFiles, 0, 0, 1, 2);
    horizontalSpacer_Buttons = new QSpacerItem(289, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_Buttons, 1, 0);
    controlBtnsHLayout = new QHBoxLayout();
    controlBtnsHLayout->setObjectName(QStringLiteral("controlBtnsHLayout"));
    controlBtnsHLayout->setSpacing(6);
    btnCancel = new QPushButton(frmAdditionalInfo);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(100, 25);
    controlBtnsHLayout->addWidget(btnCancel);
    btnPause = new QPushButton(frmAdditionalInfo);
    btnPause->setObjectName(QStringLiteral("btnPause"));
    btnPause->setMinimumSize(100, 25);
    btnPause->setCheckable(true);
    controlBtnsHLayout->addWidget(btnPause);
    gridLayout->addLayout(controlBtnsHLayout, 1, 1);
    mainLayout->addWidget(frmAdditionalInfo, 2, 0);

    // Captions until the first values arrive; retranslateUi leaves these labels alone,
    // since they show values from then on.
    lblSpeed->setText(tr("Speed:"));
    lblTimeLeft->setText(tr("Time left:"));
    lblTotalSize->setText(tr("Total size:"));
    lblReceivedDataSize->setText(tr("Received size:"));
    retranslateUi();
}

void TransferFrame::retranslateUi()
{
    btnDetails->setToolTip(tr("Details"));
    btnClose->setToolTip(tr("Close"));
    lblImportantInfo->setText(tr("WARNING: Virus detected"));
    chkAutoClose->setText(tr("Close when transfer completes"));
    treeFiles->setHeaderLabels({tr("File"), tr("Size"), tr("Done")});
    btnCancel->setText(tr("Cancel"));
    btnPause->setText(tr("Pause"));

    if (filesSet)
        lblTotalSize->setText(FTUtility::formatSize(static_cast<uint64_t>(std::max<int64_t>(total, 0))));
    // Speed and time left are written again only once a first sample exists; until then the
    // captions stay.
    if (transferSpeed.isSampled()) {
        lblSpeed->setText(transferSpeed.speedText());
        lblTimeLeft->setText(transferSpeed.timeLeftText(total, done) + QLatin1Char(' ') + tr("left"));
    }
}

void TransferFrame::connectSignals()
{
    // StartedFile travels by value through the queued connections below, so its type must be
    // registered first.
    qRegisterMetaType<StartedFile>();
    connect(&antivirus, &AntivirusManager::scanCompleted, this, &TransferFrame::onScanFileCompleted);
    connect(&antivirus, &AntivirusManager::scanError, this, &TransferFrame::onScanFileError);
    connect(&antivirus, &AntivirusManager::allFilesScanned, this, &TransferFrame::onAllFilesScanned);
    // The engine's thread emits these signals; queued connections run the slots on the frame's
    // thread.
    connect(this, &TransferFrame::sendingStarted, this, &TransferFrame::onSendingStartedPriv, Qt::QueuedConnection);
    connect(this, &TransferFrame::sendingProgress, this, &TransferFrame::onSendingProgressPriv, Qt::QueuedConnection);
    connect(this, &TransferFrame::sendingCompleted, this, &TransferFrame::onSendingCompletedPriv, Qt::QueuedConnection);
    connect(this, &TransferFrame::sendingCanceled, this, &TransferFrame::onSendingCanceledPriv, Qt::QueuedConnection);
    connect(this, qOverload<quint64, bool, bool>(&TransferFrame::sendingPaused), this,
            qOverload<quint64, bool, bool>(&TransferFrame::onSendingPausedPriv), Qt::QueuedConnection);
    connect(this, qOverload<bool, bool>(&TransferFrame::sendingPaused), this,
            qOverload<bool, bool>(&TransferFrame::onSendingPausedPriv), Qt::QueuedConnection);
    connect(this, &TransferFrame::sendingError, this, &TransferFrame::onSendingErrorPriv, Qt::QueuedConnection);
    // Blocking queued: the emitting thread waits until transferFinished has run, so the frame can
    // read and release the file objects first. Such a connection must not be emitted from the
    // frame's own thread, or it would wait on itself.
    connect(this, &TransferFrame::sendingFinished, this, &TransferFrame::onSendingFinishedPriv,
            Qt::BlockingQueuedConnection);

    connect(this, &TransferFrame::receivingStarted, this, &TransferFrame::onReceivingStartedPriv,
            Qt::QueuedConnection);
    connect(this, &TransferFrame::receivingProgress, this, &TransferFrame::onReceivingProgressPriv,
            Qt::QueuedConnection);
    connect(this, &TransferFrame::receivingCompleted, this, &TransferFrame::onReceivingCompletedPriv,
            Qt::QueuedConnection);
    connect(this, &TransferFrame::receivingCanceled, this, &TransferFrame::onReceivingCanceledPriv,
            Qt::QueuedConnection);
    connect(this, qOverload<quint64, bool, bool>(&TransferFrame::receivingPaused), this,
            qOverload<quint64, bool, bool>(&TransferFrame::onReceivingPausedPriv), Qt::QueuedConnection);
    connect(this, qOverload<bool, bool>(&TransferFrame::receivingPaused), this,
            qOverload<bool, bool>(&TransferFrame::onReceivingPausedPriv), Qt::QueuedConnection);
    connect(this, &TransferFrame::receivingError, this, &TransferFrame::onReceivingErrorPriv, Qt::QueuedConnection);
    connect(this, &TransferFrame::receivingFinished, this, &TransferFrame::onReceivingFinishedPriv,
            Qt::BlockingQueuedConnection);

    // Close and Cancel share onBtnClose, which asks before cancelling a transfer still running.
    connect(btnClose, &QPushButton::clicked, this, &TransferFrame::onBtnClose);
    connect(btnCancel, &QPushButton::clicked, this, &TransferFrame::onBtnClose);
    connect(btnDetails, &QPushButton::clicked, this, &TransferFrame::onBtnDetails);
    connect(btnPause, &QPushButton::clicked, this, &TransferFrame::onBtnPause);
    connect(treeFiles, &QTreeWidget::currentItemChanged, this, &TransferFrame::onCurrentItemChanged);
    connect(treeFiles, &QTreeWidget::itemDoubleClicked, this, &TransferFrame::onItemDoubleClicked);
    connect(treeFiles, &QTreeWidget::customContextMenuRequested, this,
            &TransferFrame::onFilesViewContextMenuRequested);
    connect(actionOpen, &QAction::triggered, this, &TransferFrame::onActionExecuteFile);
    connect(actionLocate, &QAction::triggered, this, &TransferFrame::onActionLocateFile);
    connect(actionPause, &QAction::triggered, this, &TransferFrame::onActionPauseFile);
    connect(actionResume, &QAction::triggered, this, &TransferFrame::onActionResumeFile);
}

void TransferFrame::applyStyleNames()
{
    const QString button = QStringLiteral("Button FileTransfer");
    const QString label = QStringLiteral("Label FileTransfer");
    // These object names replace those set in setupUi; the style sheets select by these names and
    // the "class" properties.
    setObjectName(QStringLiteral("Transfer"));
    setProperty("class", QStringLiteral("Frame FileTransfer"));
    btnCancel->setObjectName(QStringLiteral("Cancel"));
    btnClose->setObjectName(QStringLiteral("Close"));
    btnDetails->setObjectName(QStringLiteral("Details"));
    btnPause->setObjectName(QStringLiteral("Pause"));
    for (QPushButton *b : {btnCancel, btnClose, btnDetails, btnPause})
        b->setProperty("class", button);
    lblTransferInfo->setObjectName(QStringLiteral("TransferInfo"));
    lblSpeed->setObjectName(QStringLiteral("Speed"));
    lblTimeLeft->setObjectName(QStringLiteral("Timeleft"));
    lblTotalSize->setObjectName(QStringLiteral("Totalsize"));
    for (QLabel *l : {lblTransferInfo, lblSpeed, lblTimeLeft, lblTotalSize})
        l->setProperty("class", label);
    lblAvatar->setObjectName(QStringLiteral("Avatar"));
    lblAvatar->setProperty("class", QStringLiteral("Label Tavrin"));
    // The bar is named by direction, so sending and receiving can be styled apart.
    pbPercents->setObjectName(transferSession->isSender() ? QStringLiteral("Sender") : QStringLiteral("Receiver"));
    pbPercents->setProperty("class", QStringLiteral("Progressbar FileTransfer"));
}

bool TransferFrame::isOverflowRow(const QTreeWidgetItem *row) const
{
    return row && (row == overflowMarkerRow || row == overflowReusableRow);
}

QTreeWidgetItem *TransferFrame::setupRow(const FileInfo &entry, QTreeWidgetItem *row)
{
    if (!row) {
        // For example, with 201 rows present the next new file creates the "..." marker and the
        // reusable row. It and every later file then write over that one row.
        if (treeFiles->topLevelItemCount() > rowsBeforeOverflow) {
            if (!overflowMarkerRow) {
                overflowMarkerRow = new QTreeWidgetItem(treeFiles);
                overflowMarkerRow->setText(0, QStringLiteral("..."));
                overflowMarkerRow->setIcon(0, rowIcon(0, false));
                // The marker's file ID 0 keeps it out of the index by ID; isOverflowRow keeps it
                // out of the index by path.
                setRowData(overflowMarkerRow, RoleFileId, quint64(0));
                overflowReusableRow = new QTreeWidgetItem(treeFiles);
            }
            row = overflowReusableRow;
        } else {
            row = new QTreeWidgetItem(treeFiles);
        }
    }
    // The row's old key and index entries are read from its role data, so they must be forgotten
    // before the values below overwrite them.
    forgetRowFile(row);
    activeRows.removeAll(row);
    forgetRowIndex(row);

    const QString fullPath = pathconvert::toQtPath(entry.localPath);
    const QString relativePath = pathconvert::toQtPath(entry.relativePath);
    // The relative path is shown when the full path ends with it; otherwise the file name. For
    // example, "/home/u/dir/a.txt" with "dir/a.txt" shows "dir/a.txt".
    row->setText(0, fullPath.endsWith(relativePath) ? relativePath : fileNameOf(fullPath));
    row->setToolTip(0, fullPath);
    row->setIcon(0, rowIcon(0, false));
    row->setText(1, FTUtility::formatSize(static_cast<uint64_t>(std::max<int64_t>(entry.size, 0))));
    row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(2, QStringLiteral("0%"));
    row->setTextAlignment(2, Qt::AlignCenter);
    // File ID 0 marks an entry not yet started; indexRow files such rows by relative path instead.
    setRowData(row, RoleFileId, quint64(entry.fileID));
    row->setData(2, Qt::UserRole + RoleDone, qint64(0));
    row->setData(2, Qt::UserRole + RoleSize, qint64(entry.size));
    // A reused row starts over: no completion, failure, pause or infection marks remain.
    for (RowRole flag : {RoleCompleted, RoleFailed, RolePausedByLocal, RolePausedByPeer, RoleInfected})
        setRowData(row, flag, false);
    setRowData(row, RoleFullPath, fullPath);
    setRowData(row, RoleRelativePath, QString::fromStdString(entry.relativePath));
    setRowData(row, RolePartPath, QString());
    // Key 0: no engine object is read for this row until fileStarted gives it one.
    setRowData(row, RoleKey, 0);
    indexRow(row);
    return row;
}

// Thousands of files each look up their row when they start and complete: the rows are
// indexed by file ID, and those not started yet by relative path, in the tree's order.
void TransferFrame::indexRow(QTreeWidgetItem *row)
{
    const quint64 fileID = rowData(row, RoleFileId).toULongLong();
    if (fileID != 0) {
        // With a duplicate ID, the first indexed row keeps it.
        if (!rowsById.contains(fileID))
            rowsById.insert(fileID, row);
    } else if (!isOverflowRow(row)) {
        // Rows with the same path are appended in order, so findRowByRelativePath hands out the
        // earliest one first.
        unstartedRows[rowData(row, RoleRelativePath).toString()].append(row);
    }
}

void TransferFrame::forgetRowIndex(QTreeWidgetItem *row)
{
    const quint64 fileID = rowData(row, RoleFileId).toULongLong();
    // The ID entry is only removed while it points at this row, since another row may own that ID.
    if (fileID != 0 && rowsById.value(fileID) == row)
        rowsById.remove(fileID);
    const QString relative = rowData(row, RoleRelativePath).toString();
    auto unstarted = unstartedRows.find(relative);
    if (unstarted != unstartedRows.end()) {
        unstarted->removeOne(row);
        // An emptied path list is erased, so every list left in unstartedRows has a first row.
        if (unstarted->isEmpty())
            unstartedRows.erase(unstarted);
    }
}

QTreeWidgetItem *TransferFrame::findRowById(quint64 fileID) const
{
    // ID 0 never matches; unstarted rows are found only by path.
    return fileID == 0 ? nullptr : rowsById.value(fileID, nullptr);
}

QTreeWidgetItem *TransferFrame::findRowByRelativePath(const std::string &relativePath) const
{
    const auto unstarted = unstartedRows.constFind(QString::fromStdString(relativePath));
    return unstarted == unstartedRows.constEnd() ? nullptr : unstarted->first();
}

void TransferFrame::forgetRowFile(QTreeWidgetItem *row)
{
    // Dropping the map entry as well means updateRowProgress finds no file for this key
    // afterwards.
    const int key = rowData(row, RoleKey).toInt();
    if (key != 0)
        fileMap.remove(key);
    setRowData(row, RoleKey, 0);
}

// The engine destroys its file objects once the transfer has ended; no row may point at
// one after that.
void TransferFrame::releaseFiles()
{
    // Clearing every key also covers rows no longer active, including the reusable overflow row.
    for (QTreeWidgetItem *row : qAsConst(activeRows))
        setRowData(row, RoleKey, 0);
    for (int i = 0, n = treeFiles->topLevelItemCount(); i < n; ++i)
        setRowData(treeFiles->topLevelItem(i), RoleKey, 0);
    activeRows.clear();
    fileMap.clear();
    unfinishedFiles.clear();
}

QPixmap TransferFrame::progressIcon(int percent, bool force, const QSize &size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    // An empty pixmap until 1%, unless force asks for the ring of a started file at 0%.
    if (percent >= 1 || force) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(70, 220, 100));
        // Qt counts sixteenths of a degree, counter-clockwise from 3 o'clock.
        const int degrees = percent * 361 / 100;
        // It starts at 90 degrees, which is 12 o'clock, and a negative span runs clockwise.
        painter.drawPie(QRect(QPoint(0, 0), size), 90 * 16, -degrees * 16);
        painter.setPen(QPen());
        painter.setBrush(Qt::NoBrush);
        // The outline is one pixel smaller, so its right and bottom edges stay inside the pixmap.
        painter.drawEllipse(QRect(0, 0, size.width() - 1, size.height() - 1));
    }
    return pixmap;
}

QPixmap TransferFrame::rowIcon(int percent, bool force) const
{
    // One entry per percent and force pair. For example, 0 forced is key 1 and 37 unforced is key
    // 74, so there are at most 202 pixmaps at the tree's icon size.
    const int key = percent * 2 + (force ? 1 : 0);
    auto cached = pieCache.constFind(key);
    if (cached == pieCache.constEnd())
        cached = pieCache.insert(key, progressIcon(percent, force, treeFiles->iconSize()));
    return *cached;
}

QIcon TransferFrame::skinIcon(const char *name) const
{
    const QByteArray key(name);
    auto cached = iconCache.constFind(key);
    // Each skin icon is loaded once per frame and reused after that.
    if (cached == iconCache.constEnd())
        cached = iconCache.insert(key, frameservices::skinIcon(name));
    return *cached;
}

void TransferFrame::setFiles(const std::vector<FileInfo> &entries, const QString &location)
{
    // A given location is kept. An empty one is taken from the first entry whose path can be read:
    // its folder when there are several entries, itself when there is one.
    locationPath = location;
    for (const FileInfo &entry : entries) {
        setupRow(entry);
        if (locationPath.isEmpty()) {
            const QString fullPath = pathconvert::toQtPath(entry.localPath);
            // canonicalPath is empty for a path that does not exist, so the next entry is then
            // tried.
            locationPath = entries.size() > 1 ? QFileInfo(fullPath).canonicalPath() : fullPath;
        }
    }
    filesSet = true;
    // The session's total, capped so it fits the signed counters.
    total = static_cast<int64_t>(std::min<uint64_t>(transferSession->totalSize(), INT64_MAX));
    lblTotalSize->setText(FTUtility::formatSize(static_cast<uint64_t>(total)));
}

void TransferFrame::setTransferring()
{
    currentState = StateTransferring;
    updateTexts();
    // The timer starts once. Speed is then measured from the bytes already done, so they never
    // count as speed.
    if (!progressTimer.isActive()) {
        transferSpeed.restart(done, tickCounter.now());
        progressTimer.start(refreshIntervalMs, this);
    }
}

void TransferFrame::setAccepted()
{
    // Accepted with a connection goes straight to transferring, otherwise to connecting.
    currentState = transferSession->hasConnection() ? StateTransferring : StateConnecting;
    updateTexts();
}

void TransferFrame::setRejected()
{
    currentState = StateRejected;
    updateTexts();
    // Rows not completed are marked failed, then no row may read an engine object.
    markUnfinishedRowsFailed();
    releaseFiles();
}

void TransferFrame::setAborted()
{
    currentState = StateAborted;
    updateTexts();
    // The timer stops with one last refresh before the file objects are let go.
    stopTimerWithRefresh();
    markUnfinishedRowsFailed();
    releaseFiles();
}

void TransferFrame::setError()
{
    currentState = StateError;
    updateTexts();
    stopTimerWithRefresh();
    markUnfinishedRowsFailed();
    releaseFiles();
}

void TransferFrame::checkPartnerOffline()
{
    if (!transferSession->partner().isOffline())
        return;
    // A transfer that has already ended keeps its outcome.
    switch (currentState) {
    case StateRejected:
    case StateAborted:
    case StateCompleted:
    case StateScanCompleted:
    case StateError:
        return;
    default:
        break;
    }
    currentState = StateOffline;
    updateTexts();
    // The partner went offline: refreshing ends and the engine's objects are let go, but rows keep
    // their marks.
    stopTimerWithRefresh();
    releaseFiles();
}

void TransferFrame::stopRefresh()
{
    stopTimerWithRefresh();
    releaseFiles();
}

void TransferFrame::stopTimerWithRefresh()
{
    if (!progressTimer.isActive())
        return;
    progressTimer.stop();
    markDirty();
    updateProgress(true);
}

void TransferFrame::markUnfinishedRowsFailed()
{
    const QIcon failed = skinIcon("filetransfer/failed.png");
    for (int i = 0, n = treeFiles->topLevelItemCount(); i < n; ++i) {
        QTreeWidgetItem *row = treeFiles->topLevelItem(i);
        // The marker row and completed rows keep their icons; every other row, the reusable one
        // included, turns failed.
        if (row == overflowMarkerRow || rowFlag(row, RoleCompleted))
            continue;
        row->setIcon(0, failed);
        setRowData(row, RoleFailed, true);
    }
}

void TransferFrame::timerEvent(QTimerEvent *event)
{
    // Other timers go to the base class.
    if (event->timerId() != progressTimer.timerId()) {
        QFrame::timerEvent(event);
        return;
    }
    // A tick queued before the timer stopped is dropped.
    if (!progressTimer.isActive())
        return;
    // With nothing reported the speed is still sampled: a transfer that stands reads 0.
    if (dirty.load(std::memory_order_acquire))
        updateProgress(false);
    else
        updateSpeed(false);
}

int TransferFrame::progressValue() const
{
    int value = 0;
    // Formed in 128 bits and clamped to 0 through 1000. For example, 250 done of 1000 gives 250.
    if (total >= 1)
        value = static_cast<int>(std::clamp<__int128>(static_cast<__int128>(std::max<int64_t>(done, 0)) * progressMaximum / total,
                                                      0, progressMaximum));
    // With no size, or nothing counted yet, the session decides: full once completed, 0 before.
    if (total < 1 || value == 0)
        value = transferSession->isCompleted() ? progressMaximum : 0;
    return value;
}

bool TransferFrame::isRunning() const
{
    // An ended transfer never runs; any other state runs until progress is full.
    switch (currentState) {
    case StateRejected:
    case StateAborted:
    case StateOffline:
    case StateError:
        return false;
    default:
        return progressValue() < progressMaximum;
    }
}

void TransferFrame::updateProgress(bool force)
{
    showLatestRow();
    // Cleared before the counters are read, so a report that lands meanwhile is not lost.
    dirty.store(false, std::memory_order_release);
    if (window)
        window->updateTaskbarProgress();
    updateSpeed(force);
    // A copy of the list is walked, so the loop is unaffected by changes to activeRows.
    const QList<QTreeWidgetItem *> rows = activeRows;
    for (QTreeWidgetItem *row : rows)
        updateRowProgress(row, false);
    // While the bar is busy during a scan (maximum 0) or full after it (maximum 1), progress no
    // longer moves it.
    if (pbPercents->maximum() == progressMaximum)
        pbPercents->setValue(progressValue());
    lblReceivedDataSize->setText(FTUtility::formatSize(static_cast<uint64_t>(std::max<int64_t>(done, 0))));
}

void TransferFrame::updateSpeed(bool force)
{
    // sample answers false while no new sample is due; force asks for one anyway.
    if (!transferSpeed.sample(done, tickCounter.now(), force))
        return;
    lblSpeed->setText(transferSpeed.speedText());
    // The total grows before time left is worked out from it.
    growTotal();
    lblTimeLeft->setText(transferSpeed.timeLeftText(total, done) + QLatin1Char(' ') + tr("left"));
    // While nothing moves no time left can be told.
    if (isTransferState())
        lblTimeLeft->setVisible(transferSpeed.bytesPerSecond() > 0);
}

// The whole transfer paused: what was measured before no longer holds.
void TransferFrame::showStandingStill()
{
    transferSpeed.standStill(done, tickCounter.now());
    lblSpeed->setText(transferSpeed.speedText());
    lblTimeLeft->hide();
}

void TransferFrame::growTotal()
{
    // Counted bytes can exceed the announced total; the total follows so the bar never passes
    // full. For example, a total of 900 with 950 done becomes 950.
    if (done > total) {
        total = done;
        lblTotalSize->setText(FTUtility::formatSize(static_cast<uint64_t>(total)));
    }
}

void TransferFrame::updateRowProgress(QTreeWidgetItem *row, bool force)
{
    const FileManager *file = fileMap.value(rowData(row, RoleKey).toInt(), nullptr);
    // Rows whose file completed, failed or was released have no file here and stay as they are.
    if (!file)
        return;
    // A forced update first puts the empty icon back, as after a resume.
    if (force)
        row->setIcon(0, rowIcon(0, false));
    // One atomic load each: the engine's thread moves these while we read.
    const qint64 reached = transferSession->isSender() ? file->ackedPosition.load(std::memory_order_relaxed)
                                                        : file->position.load(std::memory_order_relaxed);
    // The acknowledged position is the partner's word: never past the file's end.
    const qint64 size = rowSize(row);
    // The position is clamped to 0 through the row's size.
    const qint64 now = std::clamp<qint64>(reached, 0, std::max<qint64>(size, 0));
    const qint64 before = rowDone(row);
    // Unforced, only forward movement counts. A forced read may also lower the count, since done
    // moves by now minus before.
    if (!force && before >= now)
        return;
    // For example, with 400 done before and 600 now, the frame's done grows by 200.
    done = saturatingAdd(done, now - before);
    row->setData(2, Qt::UserRole + RoleDone, now);
    growTotal();
    const int oldPercent = percentOf(before, size);
    const int newPercent = percentOf(now, size);
    // The icon and percent are only redrawn when the whole percent changes. A paused row keeps its
    // pause icon.
    if (!force
        && (oldPercent == newPercent || rowFlag(row, RolePausedByLocal) || rowFlag(row, RolePausedByPeer)))
        return;
    row->setIcon(0, rowIcon(newPercent, force));
    row->setText(2, QString::number(newPercent) + QLatin1Char('%'));
}

void TransferFrame::onSendingStartedPriv(const StartedFile &file)
{
    FT_HANDOVER_ACQUIRE(this);
    fileStarted(file);
}

void TransferFrame::onReceivingStartedPriv(const StartedFile &file)
{
    FT_HANDOVER_ACQUIRE(this);
    fileStarted(file);
}

void TransferFrame::fileStarted(const StartedFile &file)
{
    // The handover mark is acquired before any other field of the copy is read.
    file.handOver.acquire();
    // Without counters there is nothing to follow.
    if (!file.counters)
        return;
    const FileInfo &info = file.info;
    QTreeWidgetItem *row = findRowById(info.fileID);
    if (!row)
        row = findRowByRelativePath(info.relativePath);
    // A restarted file only loses its row's pause marks; the engine keeps its own flags,
    // which belong to the connection thread.
    row = setupRow(info, row);
    // For example, after 99999 comes 1; 0 is never handed out.
    nextKey = nextKey >= lastKey ? 1 : nextKey + 1;
    fileMap.insert(nextKey, file.counters);
    setRowData(row, RoleKey, nextKey);
    // Kept by file ID until completion or failure, so fileCompleted can read whether the file was
    // verified.
    unfinishedFiles.insert(info.fileID, file.counters);
    if (!transferSession->isSender())
        setRowData(row, RolePartPath, pathconvert::toQtPath(file.partPath));
    if (!rowFlag(row, RolePausedByLocal) && !rowFlag(row, RolePausedByPeer))
        row->setIcon(0, rowIcon(0, true));
    // What the receiver held from an earlier transfer counts as done, never as speed.
    const qint64 held = std::min<qint64>(file.counters->continuedFrom, std::max<qint64>(rowSize(row), 0));
    if (const qint64 added = held - rowDone(row); added > 0) {
        done = saturatingAdd(done, added);
        transferSpeed.addUnmoved(added);
        row->setData(2, Qt::UserRole + RoleDone, held);
    }
    // From now on each refresh reads this row's counters.
    activeRows.append(row);
    // Scrolling lays the whole view out: it is done once per refresh, not once per file.
    rowToShow = row;
}

void TransferFrame::showLatestRow()
{
    if (rowToShow)
        treeFiles->scrollToItem(rowToShow);
    rowToShow = nullptr;
}

// The arguments are unused: progress is read from the file objects themselves.
void TransferFrame::onSendingProgressPriv(quint64, qint64, qint64)
{
    FT_HANDOVER_ACQUIRE(this);
    updateProgress(false);
}

void TransferFrame::onReceivingProgressPriv(quint64, qint64, qint64)
{
    FT_HANDOVER_ACQUIRE(this);
    updateProgress(false);
}

void TransferFrame::onSendingCompletedPriv(quint64 fileID)
{
    FT_HANDOVER_ACQUIRE(this);
    fileCompleted(fileID);
}

void TransferFrame::onReceivingCompletedPriv(quint64 fileID)
{
    FT_HANDOVER_ACQUIRE(this);
    fileCompleted(fileID);
}

void TransferFrame::fileCompleted(quint64 fileID)
{
    // The file object is still there: the engine hands a completion over before it lets go.
    // It counts whether or not it still has a row: a later file may have taken the shared one.
    const FileManager *file = unfinishedFiles.take(fileID);
    // A missing entry, one already completed or failed, reads as not verified.
    const bool verified = file && file->verified;
    if (verified)
        setProperty("verifiedFiles", ++verifiedFiles);
    QTreeWidgetItem *row = findRowById(fileID);
    if (!row)
        return;
    // The row leaves the refresh and no longer reads the file object.
    activeRows.removeAll(row);
    row->setIcon(0, skinIcon("filetransfer/completed.png"));
    if (verified)
        row->setToolTip(0, rowData(row, RoleFullPath).toString() + QLatin1Char('\n')
                               + tr("Verified: the content matches the sender's byte for byte"));
    forgetRowFile(row);
    setRowData(row, RoleCompleted, true);
    // The received file now sits at its full path, so Locate stops pointing at the ".part" file.
    if (!transferSession->isSender())
        setRowData(row, RolePartPath, QString());
    row->setText(2, QStringLiteral("100%"));
    const qint64 size = rowSize(row);
    const qint64 before = rowDone(row);
    // Whatever the counters had not reached is counted now. For example, a size of 1000 with 800
    // done adds 200.
    if (before < size) {
        done = saturatingAdd(done, size - before);
        row->setData(2, Qt::UserRole + RoleDone, size);
        growTotal();
    }
}

void TransferFrame::onSendingErrorPriv(quint64 fileID, bool byLocal, quint8 errorType)
{
    FT_HANDOVER_ACQUIRE(this);
    // The row is reset as failed first; the explanation below then replaces its percent text.
    fileFailed(fileID);
    QTreeWidgetItem *row = findRowById(fileID);
    if (row && byLocal && errorType == IFileTransferManagerListener::UnsendableEntry) {
        row->setToolTip(0, tr("This item cannot be sent: its name contains \"\\\" or it is no ordinary file or folder"));
        row->setText(2, tr("Error"));
    }
    // Only an error the partner reports can be a content mismatch on the sending side.
    if (!byLocal)
        markMismatch(fileID, errorType);
}

void TransferFrame::onReceivingErrorPriv(quint64 fileID, bool, quint8 errorType)
{
    FT_HANDOVER_ACQUIRE(this);
    fileFailed(fileID);
    markMismatch(fileID, errorType);
}

// Either side learns that the content that arrived differed from what was sent.
void TransferFrame::markMismatch(quint64 fileID, quint8 errorType)
{
    QTreeWidgetItem *row = findRowById(fileID);
    // Any other error type leaves the row as fileFailed left it.
    if (!row || errorType != IFileTransferManagerListener::ContentMismatch)
        return;
    row->setToolTip(0, rowData(row, RoleFullPath).toString() + QLatin1Char('\n')
                           + tr("The content that arrived did not match the content sent; the file was not kept"));
    row->setText(2, tr("Error"));
    // Counted as a dynamic property beside verifiedFiles.
    setProperty("mismatchedFiles", ++mismatchedFiles);
}

void TransferFrame::fileFailed(quint64 fileID)
{
    // Any failure, even of a file without a row, marks the transfer as having errors.
    hadErrors = true;
    unfinishedFiles.remove(fileID);
    QTreeWidgetItem *row = findRowById(fileID);
    if (!row)
        return;
    activeRows.removeAll(row);
    // The engine may let go of a failed file at any time; the row must not read it again.
    forgetRowFile(row);
    // What came of a failed file is gone: it no longer counts as transferred.
    done = std::max<int64_t>(0, done - rowDone(row));
    row->setData(2, Qt::UserRole + RoleDone, qint64(0));
    row->setIcon(0, skinIcon("filetransfer/failed.png"));
    setRowData(row, RoleFailed, true);
}

void TransferFrame::onSendingPausedPriv(quint64 fileID, bool byLocal, bool paused)
{
    FT_HANDOVER_ACQUIRE(this);
    filePaused(fileID, byLocal, paused);
}

void TransferFrame::onReceivingPausedPriv(quint64 fileID, bool byLocal, bool paused)
{
    FT_HANDOVER_ACQUIRE(this);
    filePaused(fileID, byLocal, paused);
}

void TransferFrame::onSendingPausedPriv(bool byLocal, bool paused)
{
    FT_HANDOVER_ACQUIRE(this);
    transferPaused(byLocal, paused);
}

void TransferFrame::onReceivingPausedPriv(bool byLocal, bool paused)
{
    FT_HANDOVER_ACQUIRE(this);
    transferPaused(byLocal, paused);
}

bool TransferFrame::isTransferState() const
{
    return currentState == StateTransferring || currentState == StatePaused;
}

// A late pause report never pulls an ended transfer back to a running state.
void TransferFrame::setPauseState()
{
    if (!isTransferState())
        return;
    // Either side pausing the whole transfer, or any single file, makes the state Paused.
    const bool anyPaused = pausedByLocal || pausedByPeer || localPausedFiles > 0 || partnerPausedFiles > 0;
    currentState = anyPaused ? StatePaused : StateTransferring;
}

void TransferFrame::filePaused(quint64 fileID, bool byLocal, bool paused)
{
    int32_t &count = byLocal ? localPausedFiles : partnerPausedFiles;
    // The count never drops below 0, so a resume without a matching pause changes nothing.
    count = std::max(0, count + (paused ? 1 : -1));
    // The count must be updated before the state is chosen from it.
    setPauseState();
    if (QTreeWidgetItem *row = findRowById(fileID)) {
        setRowData(row, byLocal ? RolePausedByLocal : RolePausedByPeer, paused);
        // A row paused by either side keeps the pause icon. Once both have resumed, its progress
        // is drawn again at once.
        if (rowFlag(row, RolePausedByLocal) || rowFlag(row, RolePausedByPeer))
            row->setIcon(0, skinIcon("filetransfer/pause.png"));
        else
            updateRowProgress(row, true);
    }
    updateTexts();
}

void TransferFrame::transferPaused(bool byLocal, bool paused)
{
    (byLocal ? pausedByLocal : pausedByPeer) = paused;
    // setChecked emits no clicked, so onBtnPause does not run again and nothing is sent back to
    // the engine.
    if (byLocal && btnPause->isChecked() != paused) {
        btnPause->setChecked(paused);
    }
    setPauseState();
    updateTexts();
}

void TransferFrame::onSendingCanceledPriv(bool)
{
    FT_HANDOVER_ACQUIRE(this);
    // The session reports the outcome; the engine goes away once this transfer is over,
    // so the refresh ends here while its file objects still exist.
    stopRefresh();
}

void TransferFrame::onReceivingCanceledPriv(bool)
{
    FT_HANDOVER_ACQUIRE(this);
    stopRefresh();
}

void TransferFrame::onSendingFinishedPriv()
{
    FT_HANDOVER_ACQUIRE(this);
    // This runs while the engine's thread waits on the blocking connection, so the release below
    // happens before the engine lets go.
    transferFinished();
    FT_HANDOVER_RELEASE(this);
}

void TransferFrame::onReceivingFinishedPriv()
{
    FT_HANDOVER_ACQUIRE(this);
    transferFinished();
    FT_HANDOVER_RELEASE(this);
}

void TransferFrame::transferFinished()
{
    // The last refresh reads the counters while the file objects still exist.
    stopTimerWithRefresh();
    // With failed files the bar and the size show what arrived, never the whole.
    if (!hadErrors)
        done = total;
    // The final figure counts as baseline, not as speed.
    transferSpeed.setBaseline(done);
    updateProgress(true);
    releaseFiles();
    // Only what arrived whole is scanned: a failed file is gone, and its scan could only fail.
    QStringList paths;
    if (!transferSession->isSender() && scanConfigured()) {
        for (int i = 0, n = treeFiles->topLevelItemCount(); i < n; ++i) {
            QTreeWidgetItem *row = treeFiles->topLevelItem(i);
            const QString path = rowData(row, RoleFullPath).toString();
            // Only rows completed and not failed, with a path, are scanned.
            if (!path.isEmpty() && rowFlag(row, RoleCompleted) && !rowFlag(row, RoleFailed))
                paths.append(path);
        }
        // With nothing to scan, the scan counts as done, so the completion is not held back
        // waiting for one.
        scanDone = paths.isEmpty();
    }
    // The completed state is set before the scan starts. A scan that reports all files at once
    // then moves it on to StateScanCompleted rather than being overwritten.
    showCompletion();
    if (!paths.isEmpty())
        startScan(paths);
}

bool TransferFrame::scanConfigured() const
{
    const PluginContext *context = PluginContext::instance();
    return context && context->isScanConfigured();
}

void TransferFrame::startScan(const QStringList &paths)
{
    antivirus.addFiles(paths);
}

void TransferFrame::offerSendAgain()
{
    // Only a sender can send the same files again.
    if (!transferSession->isSender())
        return;
    // The button is made once; later calls only update whether it is enabled.
    if (!btnSendAgain) {
        btnSendAgain = new QPushButton(frmControlFrame);
        btnSendAgain->setObjectName(QStringLiteral("SendAgain"));
        btnSendAgain->setProperty("class", QStringLiteral("Button FileTransfer"));
        btnSendAgain->setText(tr("Send again"));
        horizontalLayout_Execute->addWidget(btnSendAgain);
        connect(btnSendAgain, &QPushButton::clicked, this, &TransferFrame::onBtnSendAgain);
    }
    updateSendAgain();
}

void TransferFrame::updateSendAgain()
{
    // Offered while the partner can take files.
    if (btnSendAgain)
        btnSendAgain->setEnabled(!sentAgain && frameservices::canSendTo(transferSession->partner()));
}

void TransferFrame::onBtnSendAgain()
{
    if (sentAgain)
        return;
    const QStringList selection = transferSession->sentSelection();
    // An empty selection leaves sentAgain unset, so a later click can still try.
    if (selection.isEmpty())
        return;
    // Once: a second click would offer the partner the same files twice.
    sentAgain = true;
    btnSendAgain->setEnabled(false);
    frameservices::sendFiles(transferSession->partner().id(), selection);
}

void TransferFrame::showCompletion()
{
    // Rows never started go first, so the single-file check below counts only files that took
    // part.
    dropUnstartedRows();
    // Locate appears once, taking the place of speed and time left.
    if (!btnLocate) {
        lblSpeed->hide();
        lblTimeLeft->hide();
        btnLocate = newCompletionButton(frmControlFrame, QStringLiteral("Locate"));
        horizontalLayout_Execute->addWidget(btnLocate);
        connect(btnLocate, &QPushButton::clicked, this, &TransferFrame::onBtnLocate);
    }
    // Exactly one row left: its name and an Open button appear in the control frame.
    if (treeFiles->topLevelItemCount() == 1)
        showSingleFileControls(treeFiles->topLevelItem(0));
    if (!btnExecute) {
        // Pause and Cancel give way to Open, which follows the current row.
        btnPause->hide();
        btnCancel->hide();
        btnExecute = newCompletionButton(frmAdditionalInfo, QStringLiteral("Execute"));
        btnExecute->setMinimumSize(100, 25);
        QTreeWidgetItem *current = treeFiles->currentItem();
        btnExecute->setEnabled(current && !rowFlag(current, RoleInfected));
        controlBtnsHLayout->addWidget(btnExecute);
        connect(btnExecute, &QPushButton::clicked, this, &TransferFrame::onBtnExecute);
    }

    // Setting Completed through updateTexts tells the conversation, unless a scan is pending.
    currentState = StateCompleted;
    updateTexts();
}

// Rows of files the transfer never started have nothing to show once it has ended.
void TransferFrame::dropUnstartedRows()
{
    // Walked backwards, since deleting a row shifts the indices after it.
    for (int i = treeFiles->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *row = treeFiles->topLevelItem(i);
        if (!isOverflowRow(row) && rowData(row, RoleFileId).toULongLong() == 0) {
            activeRows.removeAll(row);
            forgetRowIndex(row);
            // The row about to be scrolled to must not outlive its deletion.
            if (row == rowToShow)
                rowToShow = nullptr;
            // Deleting a QTreeWidgetItem also takes it out of the tree.
            delete row;
        }
    }
}

QPushButton *TransferFrame::newCompletionButton(QWidget *parent, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("class", QStringLiteral("Button FileTransfer"));
    return button;
}

// A transfer of one file shows that file's name and a button that opens it.
void TransferFrame::showSingleFileControls(QTreeWidgetItem *row)
{
    const QString fileName = fileNameOf(rowData(row, RoleFullPath).toString());
    // Only when the row shows a bare file name, and only once. A single file shown with a relative
    // path, such as "dir/a.txt", gets no such controls.
    if (btnExecuteSingleFile || row->text(0) != fileName)
        return;
    btnExecuteSingleFile = newCompletionButton(frmControlFrame, QStringLiteral("Execute"));
    btnExecuteSingleFile->setEnabled(!rowFlag(row, RoleInfected));
    horizontalLayout_Execute->addWidget(btnExecuteSingleFile);
    connect(btnExecuteSingleFile, &QPushButton::clicked, this, &TransferFrame::onBtnExecuteSingleFile);
    lblTotalSize->hide();
    lblReceivedDataSize->hide();
    lblFileName = new QLabel(frmControlFrame);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setTextFormat(Qt::PlainText);
    lblFileName->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long name is shortened in the middle rather than widening the window.
    lblFileName->setText(lblFileName->fontMetrics().elidedText(fileName, Qt::ElideMiddle, 250));
    lblFileName->setToolTip(fileName);
    sizeLayout->addWidget(lblFileName);
}

void TransferFrame::applyAutoClose()
{
    // Closing happens only without errors or a failed scan while the box is ticked; otherwise the
    // box goes away.
    if (!hadErrors && !scanFailed && chkAutoClose->isChecked())
        onBtnClose();
    else
        chkAutoClose->hide();
}

// The ended transfer's outcome for the host, set before the frame tells the conversation.
QByteArray TransferFrame::outcomeName() const
{
    switch (currentState) {
    case StateRejected:
        return "rejected";
    case StateAborted:
        return "cancelled";
    case StateOffline:
        // An empty outcome means none yet, and updateState then leaves the property as it was.
        // Offline after completion gives no new outcome.
        return transferSession->isCompleted() ? QByteArray() : QByteArray("offline");
    case StateError:
        return "failed";
    case StateCompleted:
        if (hadErrors)
            return "completed-with-errors";
        // A receiver whose scan is still pending has no outcome yet.
        return !transferSession->isSender() && scanConfigured() && !scanDone ? QByteArray() : QByteArray("completed");
    case StateScanCompleted:
        // The files arrived; a scan that could not run is told in the frame, not here.
        return hadErrors ? "completed-with-errors" : virusFound ? "infected" : "completed";
    default:
        return QByteArray();
    }
}

void TransferFrame::updateState()
{
    // Only a non-empty outcome is written, so an earlier one stays.
    if (const QByteArray outcome = outcomeName(); !outcome.isEmpty())
        setProperty("outcome", outcome);
    // updateControls sets the status that updateTexts then shows.
    updateControls();
    const std::optional<TransferNotice::Ending> ending = endingOf();
    if (!ending)
        return;
    // The conversation hears of the ending before the frame may close itself.
    TransferNotice::Outcome outcome;
    outcome.ending = *ending;
    outcome.sending = transferSession->isSender();
    outcome.hadErrors = hadErrors;
    outcome.partnerName = frameservices::formatDisplayName(transferSession->partner());
    outcome.scanOutcome = scanOutcome();
    notice.tell(outcome);
    // Auto-close comes last, since onBtnClose may remove the session and this frame.
    if (*ending == TransferNotice::Ending::Completed || *ending == TransferNotice::Ending::Scanned)
        applyAutoClose();
}

// How the transfer ended, once it has; nothing while it runs or its files are scanned.
std::optional<TransferNotice::Ending> TransferFrame::endingOf() const
{
    switch (currentState) {
    case StateRejected:
        return TransferNotice::Ending::Rejected;
    case StateAborted:
        return TransferNotice::Ending::Aborted;
    case StateOffline:
        // Offline after completion is no new ending.
        if (transferSession->isCompleted())
            return std::nullopt;
        return TransferNotice::Ending::PartnerOffline;
    case StateCompleted:
        // A completed receive waits for its scan; the Scanned ending then tells it.
        if (isScanPending())
            return std::nullopt;
        return TransferNotice::Ending::Completed;
    case StateScanCompleted:
        return TransferNotice::Ending::Scanned;
    default:
        return std::nullopt;
    }
}

bool TransferFrame::isScanPending() const
{
    return !transferSession->isSender() && scanConfigured() && !scanDone;
}

// A file that could not be scanned must never read as clean.
QString TransferFrame::scanOutcome() const
{
    // A found virus comes first, then a failed scan, then a clean one.
    return virusFound ? tr("Viruses had been detected") : scanFailed ? tr("Virus scan failed") : tr("Virus scan completed");
}

QString TransferFrame::pauseStatus() const
{
    // Whole-transfer pauses come before per-file ones; both sides together read just "Paused".
    if (pausedByLocal && pausedByPeer)
        return tr("Paused");
    if (pausedByLocal)
        return tr("Paused by you");
    if (pausedByPeer)
        return tr("Paused by partner");
    if (localPausedFiles > 0 && partnerPausedFiles > 0)
        return tr("Some files paused");
    if (partnerPausedFiles > 0)
        return tr("Some files paused by partner");
    if (localPausedFiles > 0)
        return tr("Some files paused by you");
    return QString();
}

void TransferFrame::updateControls()
{
    switch (currentState) {
    case StateNone:
        status.clear();
        break;
    case StateTransferring:
    case StateWaitingToAccept:
    case StateConnecting:
    case StatePaused:
        showRunningControls();
        break;
    case StateRejected:
    case StateAborted:
    case StateError:
    case StateOffline:
        showEndedControls();
        break;
    case StateCompleted:
    case StateScanCompleted:
        showCompletedControls();
        break;
    default:
        break;
    }
}

void TransferFrame::showRunningControls()
{
    btnPause->setEnabled(true);
    btnCancel->setText(tr("Cancel"));
    if (currentState == StateTransferring) {
        // Time left shows only while an estimate exists.
        lblTimeLeft->setVisible(transferSpeed.knowsTimeLeft());
        status.clear();
    } else if (currentState == StatePaused) {
        // Only a whole-transfer pause stops the speed; a paused file leaves the others measured.
        if (pausedByLocal || pausedByPeer)
            showStandingStill();
        // An empty pause text keeps the previous status.
        if (const QString paused = pauseStatus(); !paused.isEmpty())
            status = paused;
    } else {
        status = currentState == StateWaitingToAccept ? tr("Waiting to accept") : tr("Connecting...");
    }
}

// Rejected, aborted, failed or offline: the transfer can no longer go on by itself.
void TransferFrame::showEndedControls()
{
    if (currentState == StateOffline) {
        // Offline after completion keeps the completed controls.
        if (transferSession->isCompleted())
            return;
        btnPause->setEnabled(false);
        chkAutoClose->hide();
        status = tr("Offline");
        offerSendAgain();
        return;
    }
    btnPause->setEnabled(false);
    chkAutoClose->hide();
    btnCancel->setText(tr("Close"));
    status = currentState == StateRejected ? tr("Rejected") : currentState == StateAborted ? tr("Aborted") : tr("Error");
    // Sending again is offered after an error or going offline, not after a rejection or an abort.
    if (currentState == StateError)
        offerSendAgain();
}

void TransferFrame::showCompletedControls()
{
    btnPause->setEnabled(false);
    btnCancel->setText(tr("Close"));
    if (currentState == StateCompleted) {
        status = hadErrors ? tr("Completed with errors") : tr("Completed");
        if (isScanPending()) {
            status += QStringLiteral(". ") + tr("Scanning for viruses...");
            // Range 0 to 0 makes the bar show a busy indicator while the scan runs.
            pbPercents->setRange(0, 0);
        }
        return;
    }
    // The Scanned state means the scan is over.
    scanDone = true;
    // A virus or a failed scan is always told; a clean scan with failed files reads "Completed
    // with errors".
    status = (virusFound || scanFailed || !hadErrors) ? scanOutcome() : tr("Completed with errors");
    // Range 0 to 1 at 1 shows a full bar that progress no longer moves.
    pbPercents->setRange(0, 1);
    pbPercents->setValue(1);
}

QString TransferFrame::encryptionNote() const
{
    // Said only once there is a connection: before it, nothing has been sent either way.
    std::string fingerprint;
    // Without a connection no note is added.
    if (!transferSession->communicator().connectedEncryption(fingerprint))
        return QString();
    // An empty fingerprint means the connection is not end-to-end encrypted.
    if (fingerprint.empty())
        return QStringLiteral("\n") + tr("Not end-to-end encrypted");
    return QStringLiteral("\n") + tr("End-to-end encrypted to the certificate %1").arg(QString::fromStdString(fingerprint));
}

void TransferFrame::updateTexts()
{
    // updateState runs before the headline is built, since it sets the status the headline shows.
    retranslateUi();
    updateState();
    const QString name = frameservices::formatDisplayName(transferSession->partner());
    QString headline = transferSession->isSender() ? tr("Sending files to %1").arg(name)
                                                   : tr("Receiving files from %1").arg(name);
    if (!status.isEmpty())
        headline += QStringLiteral(" (") + status + QLatin1Char(')');
    lblTransferInfo->setText(headline);
    lblTransferInfo->setToolTip(headline + encryptionNote());
    // The button reads Resume while checked.
    btnPause->setText(btnPause->isChecked() ? tr("Resume") : tr("Pause"));
    actionOpen->setText(tr("Open"));
    actionLocate->setText(tr("Locate"));
    actionPause->setText(tr("Pause"));
    actionResume->setText(tr("Resume"));
    if (btnLocate)
        btnLocate->setText(tr("Locate"));
    if (btnExecute)
        btnExecute->setText(tr("Open"));
    if (btnExecuteSingleFile)
        btnExecuteSingleFile->setText(tr("Open"));
    if (btnSendAgain)
        btnSendAgain->setText(tr("Send again"));
    scheduleWindowFit();
}

void TransferFrame::scheduleWindowFit()
{
    // Skipped once the window is gone; the timer is tied to the window, so it is dropped if the
    // window goes first.
    if (window)
        QTimer::singleShot(50, window.data(), &TransferDialog::updateMinimumSizeInternal);
}

void TransferFrame::updateAvatar()
{
    const char *id = transferSession->partner().id();
    // No ID, or no picture, leaves the current avatar.
    if (!id || !*id)
        return;
    const QImage picture = frameservices::userPicture(id);
    if (picture.isNull())
        return;
    // Scaled to the 100 by 100 label, keeping its aspect.
    lblAvatar->setPixmap(QPixmap::fromImage(picture).scaled(lblAvatar->size(), Qt::KeepAspectRatio,
                                                            Qt::SmoothTransformation));
}

void TransferFrame::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
    else if (event->type() == QEvent::StyleChange)
        updateAvatar();
    else if (event->type() == QEvent::LayoutDirectionChange)
        updateProgressColors();
}

void TransferFrame::updateProgressColors()
{
    // Right to left, the style writes the percentage over the empty part of the bar in the
    // colour meant for the filled part, white on white: one colour for both keeps it readable.
    if (!isRightToLeft()) {
        pbPercents->setPalette(QPalette());
        return;
    }
    QPalette colours = palette();
    colours.setColor(QPalette::HighlightedText, colours.color(QPalette::Text));
    pbPercents->setPalette(colours);
}

void TransferFrame::setCollapsed(bool value)
{
    collapsed = value;
    frmAdditionalInfo->setVisible(!value);
    // setChecked emits no clicked, so onBtnDetails does not run again.
    btnDetails->setChecked(!value);
}

void TransferFrame::onScanFileCompleted(const QString &path, bool haveViruses)
{
    // Clean files change nothing; a scan error arrives through onScanFileError instead.
    if (!haveViruses)
        return;
    virusFound = true;
    for (int i = 0, n = treeFiles->topLevelItemCount(); i < n; ++i) {
        QTreeWidgetItem *row = treeFiles->topLevelItem(i);
        if (rowData(row, RoleFullPath).toString() != path)
            continue;
        // The infected file gets a ".!virus" suffix. After a successful rename the row's path and
        // tooltip follow, so Open and Locate refer to the new name.
        if (QFileInfo::exists(path)) {
            const QString renamed = path + QStringLiteral(".!virus");
            if (QFile::rename(path, renamed)) {
                setRowData(row, RoleFullPath, renamed);
                row->setToolTip(0, renamed);
            }
        }
        // The row is flagged infected even when the rename fails, and the flag keeps every Open
        // path from opening it. Only the first row with the path is marked.
        setRowData(row, RoleInfected, true);
        row->setIcon(0, skinIcon("filetransfer/bug.png"));
        break;
    }
    // Open is re-evaluated for the current row, now that it may be infected.
    onCurrentItemChanged(treeFiles->currentItem());
    if (btnExecuteSingleFile)
        btnExecuteSingleFile->setEnabled(false);
    // The progress bar gives way to the virus warning.
    pbPercents->hide();
    lblImportantInfo->show();
}

void TransferFrame::onScanFileError(const QString &path)
{
    // A failed scan blocks auto-close and makes scanOutcome read as failed.
    scanFailed = true;
    for (int i = 0, n = treeFiles->topLevelItemCount(); i < n; ++i) {
        QTreeWidgetItem *row = treeFiles->topLevelItem(i);
        if (rowData(row, RoleFullPath).toString() == path) {
            row->setIcon(0, skinIcon("filetransfer/failed.png"));
            break;
        }
    }
}

void TransferFrame::onAllFilesScanned()
{
    scanDone = true;
    currentState = StateScanCompleted;
    updateTexts();
}

void TransferFrame::onBtnClose()
{
    // After the first close the frame only waits for its deferred deletion; a second click does
    // nothing.
    if (closing)
        return;
    // Only a transfer still running asks; No keeps it going.
    if (!transferSession->isFinished() && !transferSession->isCompleted()
        && !frameservices::askQuestion(this, frameservices::menuTitle(), tr("Cancel this file transfer?")))
        return;
    closing = true;
    transferSession->cancel(true);
    // removeSession comes back through the window's removeTransfer, which takes this frame away.
    frameservices::removeSession(transferSession->sessionId());
}

void TransferFrame::onBtnDetails(bool checked)
{
    // Inside the window, showDetails keeps at most one frame open; a frame without a window opens
    // or closes itself.
    if (window)
        window->showDetails(checked ? this : nullptr);
    else
        setCollapsed(!checked);
}

void TransferFrame::onBtnPause(bool checked)
{
    btnPause->setText(checked ? tr("Resume") : tr("Pause"));
    // Nothing is sent when the wanted state is already set.
    if (pausedByLocal == checked)
        return;
    pausedByLocal = checked;
    transferSession->communicator().pauseAll(checked);
    setPauseState();
    updateTexts();
}

void TransferFrame::openPath(const QString &path) const
{
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void TransferFrame::locateFile(const QString &path, bool rootForFolders) const
{
    const QFileInfo info(path);
    // An empty or missing path does nothing.
    if (path.isEmpty() || !info.exists())
        return;
    // With rootForFolders a folder goes to FileLocator::showFolder; anything else goes to
    // showItem.
    if (info.isDir() && rootForFolders)
        FileLocator::showFolder(info.absoluteFilePath());
    else
        FileLocator::showItem(info.absoluteFilePath());
}

void TransferFrame::onBtnLocate()
{
    // The receiver locates with rootForFolders set, the sender without.
    if (!locationPath.isEmpty())
        locateFile(locationPath, !transferSession->isSender());
}

void TransferFrame::onBtnExecute()
{
    // An infected row is never opened.
    if (QTreeWidgetItem *row = treeFiles->currentItem())
        if (!rowFlag(row, RoleInfected))
            openPath(rowData(row, RoleFullPath).toString());
}

void TransferFrame::onBtnExecuteSingleFile()
{
    if (QTreeWidgetItem *row = treeFiles->topLevelItem(0))
        if (!rowFlag(row, RoleInfected))
            openPath(rowData(row, RoleFullPath).toString());
}

void TransferFrame::onCurrentItemChanged(QTreeWidgetItem *current)
{
    if (btnExecute)
        btnExecute->setEnabled(current && !rowFlag(current, RoleInfected));
}

void TransferFrame::onItemDoubleClicked(QTreeWidgetItem *item)
{
    // Only a completed, clean row opens on double click.
    if (item && rowFlag(item, RoleCompleted) && !rowFlag(item, RoleInfected))
        openPath(rowData(item, RoleFullPath).toString());
}

void TransferFrame::onFilesViewContextMenuRequested(const QPoint &pos)
{
    QTreeWidgetItem *row = treeFiles->itemAt(pos);
    // The "..." marker has no menu.
    if (!row || row == overflowMarkerRow)
        return;
    treeFiles->setCurrentItem(row);
    const bool completed = rowFlag(row, RoleCompleted);
    const bool failed = rowFlag(row, RoleFailed);
    const bool infected = rowFlag(row, RoleInfected);
    // A sender's files exist locally, so Open and Locate are always offered.
    if (transferSession->isSender()) {
        actionOpen->setEnabled(true);
        actionLocate->setEnabled(true);
    } else if (completed) {
        actionOpen->setEnabled(!infected);
        actionLocate->setEnabled(true);
    } else if (failed) {
        for (QAction *action : {actionOpen, actionLocate, actionPause, actionResume})
            action->setEnabled(false);
        contextMenu->popup(treeFiles->viewport()->mapToGlobal(pos));
        return;
    } else {
        actionOpen->setEnabled(false);
        // An unfinished received file can be located once bytes have arrived, through its ".part"
        // path.
        actionLocate->setEnabled(rowDone(row) > 0);
    }
    // Pause applies only to a started file with an ID in a started session, not to finished rows
    // or the shared overflow row.
    const bool noPause = completed || failed || row == overflowReusableRow
        || rowData(row, RoleFileId).toULongLong() == 0 || !transferSession->isStarted();
    const bool pausedHere = rowFlag(row, RolePausedByLocal);
    // Exactly one of Pause and Resume is enabled, chosen by this side's pause mark.
    actionPause->setEnabled(!noPause && !pausedHere);
    actionResume->setEnabled(!noPause && pausedHere);
    contextMenu->popup(treeFiles->viewport()->mapToGlobal(pos));
}

void TransferFrame::onActionExecuteFile()
{
    onBtnExecute();
}

void TransferFrame::onActionLocateFile()
{
    QTreeWidgetItem *row = treeFiles->currentItem();
    if (!row)
        return;
    const QString part = rowData(row, RolePartPath).toString();
    // While receiving, the ".part" file is shown; once complete or sent, the full path.
    locateFile(part.isEmpty() ? rowData(row, RoleFullPath).toString() : part, false);
}

void TransferFrame::setRowLocalPause(bool paused)
{
    QTreeWidgetItem *row = treeFiles->currentItem();
    // Completed rows, overflow rows and rows with no file ID are left alone.
    if (!row || rowFlag(row, RoleCompleted) || isOverflowRow(row))
        return;
    const quint64 fileID = rowData(row, RoleFileId).toULongLong();
    if (fileID == 0)
        return;
    // The row's local mark is set at once; the engine's later report through filePaused counts the
    // paused files.
    setRowData(row, RolePausedByLocal, paused);
    if (paused || rowFlag(row, RolePausedByPeer))
        row->setIcon(0, skinIcon("filetransfer/pause.png"));
    else
        updateRowProgress(row, true);
    transferSession->communicator().pauseFile(fileID, paused);
}

void TransferFrame::onActionPauseFile()
{
    setRowLocalPause(true);
}

void TransferFrame::onActionResumeFile()
{
    setRowLocalPause(false);
}

void TransferFrame::dragEnterEvent(QDragEnterEvent *event)
{
    // Only copy drags carrying URLs are taken.
    if (event->mimeData()->hasUrls() && event->dropAction() == Qt::CopyAction)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TransferFrame::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls() && event->dropAction() == Qt::CopyAction)
        event->acceptProposedAction();
    else
        event->ignore();
}

QStringList TransferFrame::droppedPaths(const QDropEvent *event) const
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls()) {
        // Non-local URLs and paths that do not exist are dropped; the rest become absolute paths.
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (info.exists())
            paths.append(info.absoluteFilePath());
    }
    return paths;
}

void TransferFrame::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasUrls() || event->dropAction() != Qt::CopyAction) {
        event->ignore();
        return;
    }
    const QStringList paths = droppedPaths(event);
    // Files dropped on a frame go to that frame's partner, if files can be sent to them.
    if (paths.isEmpty() || !frameservices::canSendTo(transferSession->partner())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    frameservices::sendFiles(transferSession->partner().id(), paths);
}
