// SPDX-License-Identifier: MIT
#include "ui/transferdialog.h"

#include "sessions/ftsession.h"
#include "ui/frameservices.h"
#include "ui/taskbarprogress.h"
#include "ui/transferframe.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Full scale of the taskbar display, the same 0 to 1000 scale TaskbarProgress takes.
// setTaskbarValue treats reaching it while a transfer was active as the end: it takes the display
// away and flashes the window.
constexpr int taskbarMaximum = 1000;
// The size fit waits this long, so the layout changes made by the current call are in place before
// the window is measured.
constexpr int sizeFitDelayMs = 50;

} // namespace

TransferDialog::TransferDialog(QWidget *parent)
    : QDialog(parent)
{
    // Every widget is made here, so setupUi must come before the connect below that uses
    // btnCancel.
    setupUi();
    setWindowIcon(QIcon(QStringLiteral(":/filetransfer/images/filetransfer.png")));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    // The window's own Close button asks, then cancels every transfer through cancelAll.
    connect(btnCancel, &QPushButton::clicked, this, &TransferDialog::onBtnCancel);
}

TransferDialog::~TransferDialog() = default;

void TransferDialog::setupUi()
{
    setObjectName(QStringLiteral("TransferDialog"));
    resize(530, 306);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lblInformation = new QLabel(this);
    lblInformation->setObjectName(QStringLiteral("lblInformation"));
    lblInformation->setAlignment(Qt::AlignCenter);
    gridLayout->addWidget(lblInformation, 0, 0, 1, 3);

    scrTransfers = new QScrollArea(this);
    scrTransfers->setObjectName(QStringLiteral("scrTransfers"));
    scrTransfers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrTransfers->setWidgetResizable(true);
    scrTransfers->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    // A placeholder: addFrame swaps it for the frames' container when the first frame arrives, and
    // QScrollArea deletes the widget it replaces.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrTransfers->setWidget(scrollAreaWidgetContents);
    gridLayout->addWidget(scrTransfers, 1, 0, 1, 3);

    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setFixedSize(120, 25);
    gridLayout->addWidget(btnCancel, 2, 0);

    horizontalSpacer = new QSpacerItem(278, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 2, 2);

    // The object name and "class" property are what the style sheets match on.
    scrTransfers->setObjectName(QStringLiteral("Transfers"));
    scrTransfers->setProperty("class", QStringLiteral("ScrollArea FileTransfer"));
    retranslateUi();
}

void TransferDialog::retranslateUi()
{
    btnCancel->setText(tr("Close"));
    setWindowTitle(tr("%1 - File transfer").arg(frameservices::applicationName()));
    // The transfer count label is worded in the current language too.
    updateInformation();
}

void TransferDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}

// The frame gets its rows before it is shown. The session is handed the frame last, once the frame
// has its rows and sits in the window.
TransferFrame *TransferDialog::addTransfer(FTSession *session, const std::vector<FileInfo> &entries,
                                           const QString &basePath)
{
    auto *frame = new TransferFrame(session, this);
    frame->setFiles(entries, basePath);
    addFrame(frame);
    show();
    raise();
    activateWindow();
    session->setFrame(frame);
    return frame;
}

void TransferDialog::addFrame(TransferFrame *frame)
{
    frames.append(frame);
    // The container is built on the first frame only. setWidget deletes the placeholder, so its
    // pointer is cleared here.
    if (!framesLayout) {
        framesContainer = new QFrame();
        framesContainer->setObjectName(QStringLiteral("Transfers"));
        framesContainer->setProperty("class", QStringLiteral("ScrollAreaFrame FileTransfer"));
        framesContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        framesLayout = new QVBoxLayout(framesContainer);
        scrTransfers->setWidget(framesContainer);
        scrollAreaWidgetContents = nullptr;
        // An expanding spacer at the bottom of the list keeps the frames stacked at the top while
        // none is open.
        bottomSpacer = new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
        framesLayout->addItem(bottomSpacer);
    }
    // Index 0 puts the newest frame on top; the spacer stays last.
    framesLayout->insertWidget(0, frame);
    framesContainer->show();
    frame->show();
    updateInformation();
    scheduleSizeFit();
}

void TransferDialog::removeFrame(TransferFrame *frame)
{
    // An open frame is closed first, and the spacer takes the spare height again, so the frames
    // left behind fill the window as before.
    if (frame == detailsShown) {
        frame->setCollapsed(true);
        detailsShown = nullptr;
        framesLayout->invalidate();
        framesLayout->update();
        bottomSpacer->changeSize(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding);
        scheduleSizeFit();
    }
    frames.removeAll(frame);
    framesLayout->removeWidget(frame);
    frame->hide();
    // The frame is deleted later because this call can come from inside the frame's own slot:
    // onBtnClose reaches here through removeSession and removeTransfer.
    frame->deleteLater();
    updateInformation();
    // While frames remain, the taskbar and the size follow the new list; with none left, the
    // window goes away itself.
    if (!frames.isEmpty()) {
        updateTaskbarProgress();
        scheduleSizeFit();
        return;
    }
    // Holders see it go through their QPointer.
    deleteLater();
}

void TransferDialog::removeTransfer(const std::string &sessionId)
{
    // Only the first frame of that session is removed; an unknown ID changes nothing.
    for (TransferFrame *frame : qAsConst(frames)) {
        if (frame->session()->sessionId() == sessionId) {
            removeFrame(frame);
            return;
        }
    }
}

void TransferDialog::setTransferringForSession(const std::string &sessionId)
{
    for (TransferFrame *frame : qAsConst(frames)) {
        if (frame->session()->sessionId() == sessionId) {
            frame->setTransferring();
            return;
        }
    }
}

void TransferDialog::showDetails(TransferFrame *frame)
{
    // At most one frame shows its details; a null frame closes them all.
    if (detailsShown)
        detailsShown->setCollapsed(true);
    detailsShown = frame;
    if (frame)
        frame->setCollapsed(false);
    if (framesLayout) {
        // With a frame open, the spacer stops claiming spare height, so the frames get it. With
        // none open, the spacer takes it.
        bottomSpacer->changeSize(20, 1, QSizePolicy::Minimum,
                                 frame ? QSizePolicy::Minimum : QSizePolicy::Expanding);
        // invalidate and update make the layout reflect the new spacer size at once instead of on
        // the next layout pass.
        framesLayout->invalidate();
        framesLayout->update();
    }
    scheduleSizeFit();
}

TransferFrame *TransferDialog::detailsFrame() const
{
    // detailsShown is a QPointer, so this is null once that frame has been deleted.
    return detailsShown.data();
}

void TransferDialog::updateInformation()
{
    const int count = frames.size();
    // Only a count of exactly 1 takes the singular; 0 reads as "0 transfers".
    lblInformation->setText((count == 1 ? tr("%1 transfer") : tr("%1 transfers")).arg(count));
}

void TransferDialog::scheduleSizeFit()
{
    // Each call queues its own fit, so several calls in a row run the fit several times.
    QTimer::singleShot(sizeFitDelayMs, this, &TransferDialog::updateMinimumSizeInternal);
}

void TransferDialog::updateMinimumSizeInternal()
{
    if (!framesLayout)
        return;
    QScreen *screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect client = geometry();
    const QRect outer = frameGeometry();
    // frameGeometry includes the title bar and borders, so this is the height the decoration adds.
    const int decorationHeight = outer.height() - client.height();

    // The layout is activated before the scroll area is measured, so the margins below come from
    // current geometry.
    framesLayout->invalidate();
    framesLayout->activate();
    // Margins are the room the dialog spends around the scroll area; they are added to the frames'
    // hint.
    const int marginWidth = client.width() - scrTransfers->width();
    const int marginHeight = client.height() - scrTransfers->height();

    const QSize hint = framesLayout->sizeHint();
    int minimumWidth = hint.width() + marginWidth;
    // A visible vertical scroll bar takes width from the frames, so its width is added back.
    if (scrTransfers->verticalScrollBar()->isVisible())
        minimumWidth += scrTransfers->verticalScrollBar()->width();
    // The frames' own hint plus the scroll area's frame.
    const int frameWidth = 2 * scrTransfers->frameWidth();
    minimumWidth += frameWidth;

    int wantedHeight = decorationHeight + hint.height() + marginHeight + frameWidth;
    // The window may grow down to the screen's available bottom and no further. For example, with
    // the top at 100, a wanted height of 900 and the bottom at 900, the excess is 100 and the
    // wanted height drops to 800.
    const int excess = outer.top() + wantedHeight - available.bottom();
    if (excess > 0)
        wantedHeight -= excess;
    const int wantedClientHeight = std::max(wantedHeight - decorationHeight, minimumSizeHint().height());

    // The minimum width never exceeds the screen's available width.
    setMinimumWidth(std::min(minimumWidth, available.width()));
    // The window only grows here; a taller window is left as it is.
    if (client.height() < wantedClientHeight)
        resize(width(), wantedClientHeight);
    // Only the first fit sets a minimum height; later fits can grow the window but leave that
    // minimum alone.
    if (firstSizing) {
        firstSizing = false;
        setMinimumHeight(wantedClientHeight);
    }
}

bool TransferDialog::cancelAll(bool quiet)
{
    bool running = false;
    for (TransferFrame *frame : qAsConst(frames)) {
        // A transfer that is neither finished nor completed counts as running, and only then is
        // the user asked.
        if (!frame->session()->isFinished() && !frame->session()->isCompleted()) {
            running = true;
            break;
        }
    }
    // quiet skips the question. A No answer leaves every transfer untouched and returns false.
    if (running && !quiet
        && !frameservices::askQuestion(this, frameservices::menuTitle(), tr("Cancel ALL file transfers?")))
        return false;
    // removeSession comes back here as removeTransfer, which changes the list.
    const QList<TransferFrame *> all = frames;
    for (TransferFrame *frame : all) {
        FTSession *session = frame->session();
        // The ID is copied before cancel, so removeSession gets it whatever cancel does to the
        // session.
        const std::string id = session->sessionId();
        session->cancel(true);
        frameservices::removeSession(id);
    }
    return true;
}

void TransferDialog::onBtnCancel()
{
    cancelAll(false);
}

void TransferDialog::onActionView()
{
    show();
    raise();
    activateWindow();
}

void TransferDialog::closeEvent(QCloseEvent *event)
{
    // Closing goes ahead when frameservices allows it outright or when cancelAll goes through.
    // After a No, the close is ignored and the window stays.
    if (frameservices::allowClose(event) || cancelAll(false))
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// ---- taskbar

void TransferDialog::setTaskbar(std::unique_ptr<TaskbarProgress> display)
{
    taskbar = std::move(display);
    // A null display marks the taskbar as failed, so setTaskbarValue never creates one on its own.
    taskbarFailed = !taskbar;
}

void TransferDialog::updateTaskbarProgress()
{
    int running = 0;
    int64_t sum = 0;
    for (TransferFrame *frame : qAsConst(frames)) {
        if (frame->isRunning()) {
            ++running;
            sum += frame->progressValue();
        }
    }
    // When the last running transfer stops, the display first goes to full while still active,
    // which removes it and flashes the window. It then resets to 0 as inactive and is taken away
    // again, because setValue makes the display visible.
    if (running == 0 && taskbarActive) {
        setTaskbarValue(taskbarMaximum);
        taskbarValue = taskbarMaximum;
        taskbarActive = false;
        setTaskbarValue(0);
        taskbarValue = 0;
        // The display stays away until a transfer runs again.
        if (taskbar)
            taskbar->setNoProgress();
        return;
    }
    taskbarActive = running > 0;
    // The average over running frames, by integer division. For example, two frames at 300 and 700
    // give 500, and one frame gives its own value.
    const int value = static_cast<int>(running > 1 ? sum / running : sum);
    // The platform is only called when the value changes.
    if (value != taskbarValue) {
        setTaskbarValue(value);
        taskbarValue = value;
    }
}

void TransferDialog::setTaskbarValue(int value)
{
    // The display is made on first use. Once creating it fails, no later call tries again.
    if (!taskbar) {
        if (taskbarFailed)
            return;
        taskbar = TaskbarProgress::create(this);
        if (!taskbar) {
            taskbarFailed = true;
            return;
        }
        // The display is first shown at zero before the real value is set.
        taskbar->setValue(0);
    }
    taskbar->setValue(value);
    // Full while a transfer is active: the display goes away and the window asks for attention.
    if (value >= taskbarMaximum && taskbarActive) {
        taskbar->setNoProgress();
        taskbar->flash();
    }
}
