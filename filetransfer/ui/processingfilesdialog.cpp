// SPDX-License-Identifier: MIT
#include "processingfilesdialog.h"

#include "messageboxes.h"
#include "pathconvert.h"
#include "plugincontext.h"
#include "pluginapi/ipluginhost.h"
#include "transferengine/fileindexer.h"
#include "transferengine/ftutility.h"
#include "userobj.h"

#include "lib_qelvan/exception.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>

#include <iterator>

namespace {

// A function-local static list, built on first use and shared by every dialog of this class.
QList<ProcessingFilesDialog *> &dialogs()
{
    static QList<ProcessingFilesDialog *> open;
    return open;
}

} // namespace

ProcessingFilesDialog::ProcessingFilesDialog(const QString &basePath, const QStringList &recipients,
                                             QWidget *parent)
    : QDialog(parent), basePath(basePath), recipients(recipients)
{
    entries.reserve(1000);
    setupUi();
    setWindowIcon(QIcon(QStringLiteral(":/filetransfer/images/filetransfer.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    connect(btnCancel, &QPushButton::clicked, this, &ProcessingFilesDialog::onIndexingCanceled);
    // Queued because indexingFinished emits on the indexer's thread. The slot then runs later on
    // this object's thread, where widgets may be touched.
    connect(this, &ProcessingFilesDialog::indexingCompleted, this, &ProcessingFilesDialog::onIndexingCompleted,
            Qt::QueuedConnection);
    // Fills the labels with empty figures before any walk has begun.
    refresh();
    dialogs().append(this);
}

ProcessingFilesDialog::~ProcessingFilesDialog()
{
    // Unregistered first, so openDialogs no longer lists a dialog that is being destroyed.
    dialogs().removeAll(this);
    // No report may reach this object once it is gone: the walk's thread ends here first.
    stopIndexer();
}

const QList<ProcessingFilesDialog *> &ProcessingFilesDialog::openDialogs()
{
    return dialogs();
}

void ProcessingFilesDialog::cancelAll()
{
    // A copy is taken because each delete removes that dialog from the live list during the loop.
    const QList<ProcessingFilesDialog *> open = dialogs();
    for (ProcessingFilesDialog *dialog : open) {
        dialog->onIndexingCanceled();
        // Deleted at once rather than waiting for the deleteLater that onIndexingCanceled queued.
        // The posted deletion goes with the object, and the destructor stops the walk.
        delete dialog;
    }
}

void ProcessingFilesDialog::setupUi()
{
    setObjectName(QStringLiteral("ProcessingFilesDialog"));
    resize(500, 140);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    lblProcessing = new QLabel(this);
    lblProcessing->setObjectName(QStringLiteral("lblProcessing"));
    lblProcessing->setTextFormat(Qt::PlainText);
    gridLayout->addWidget(lblProcessing, 0, 0, 1, 1);

    lblSize = new QLabel(this);
    lblSize->setObjectName(QStringLiteral("lblSize"));
    lblSize->setTextFormat(Qt::PlainText);
    lblSize->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    gridLayout->addWidget(lblSize, 0, 1, 1, 2);

    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    // A maximum of 0 turns the bar into a busy indicator, since the total is unknown while the
    // walk runs.
    progressBar->setMaximum(0);
    progressBar->setValue(-1);
    progressBar->setTextVisible(false);
    gridLayout->addWidget(progressBar, 1, 0, 1, 3);

    lblCurrentFile = new QLabel(this);
    lblCurrentFile->setObjectName(QStringLiteral("lblCurrentFile"));
    lblCurrentFile->setTextFormat(Qt::PlainText);
    // Any path fits: it is shortened to the label, never widening the dialog.
    lblCurrentFile->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    gridLayout->addWidget(lblCurrentFile, 2, 0, 1, 3);

    horizontalSpacer = new QSpacerItem(320, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 3, 0, 1, 2);

    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(100, 25);
    gridLayout->addWidget(btnCancel, 3, 2, 1, 1);

    retranslateUi();
}

void ProcessingFilesDialog::retranslateUi()
{
    setWindowTitle(tr("Preparing files for send"));
    lblProcessing->setText(tr("Processing files..."));
    btnCancel->setText(tr("Cancel"));
}

void ProcessingFilesDialog::indexPaths(const QStringList &paths)
{
    // A second call while a walk exists does nothing. Its paths are not added to the running walk.
    if (indexer)
        return;
    std::vector<std::string> libraryPaths;
    libraryPaths.reserve(static_cast<size_t>(paths.size()));
    for (const QString &path : paths)
        libraryPaths.push_back(pathconvert::toLibraryPath(path));

    // Reset so that reports from the new walk are accepted.
    canceled.store(false);
    // Every 50 ms the timer moves the collected batch into entries and updates the labels.
    refreshTimer.start(50, this);
    indexer = std::make_unique<FileIndexer>();
    // The listener is set before start, so no report from the thread arrives unheard.
    indexer->setListener(this);
    indexer->addPaths(libraryPaths);
    try {
        indexer->start();
    } catch (const qelvan::Exception &) {
        // No thread, no walk: nothing can be prepared, so nothing is sent.
        indexer.reset();
        refreshTimer.stop();
        canceled.store(true);
        // The dialog was never shown and removes itself. Neither signal is emitted, so callers
        // hear of no completion and no cancel.
        deleteLater();
        return;
    }
    show();
}

void ProcessingFilesDialog::indexingStarted()
{
}

void ProcessingFilesDialog::entryIndexed(std::unique_ptr<FileInfo> entry)
{
    // Folders add nothing to the size or to what is sent. After a cancel, all reports are dropped.
    if (canceled.load() || !entry || entry->isDirectory)
        return;
    // Runs on the indexer's thread. The lock keeps batch, totalSize and currentFile consistent
    // with refresh.
    std::lock_guard<std::mutex> guard(lock);
    totalSize += static_cast<uint64_t>(entry->size);
    currentFile = entry->localPath;
    batch.push_back(std::move(*entry));
}

void ProcessingFilesDialog::entrySkipped(const std::string &path)
{
    if (canceled.load())
        return;
    std::lock_guard<std::mutex> guard(lock);
    skippedLinks.push_back(path);
}

void ProcessingFilesDialog::indexingFinished()
{
    {
        std::lock_guard<std::mutex> guard(lock);
        currentFile.clear();
    }
    // After a cancel the dialog is already on its way out, so completion is not signalled.
    if (!canceled.load())
        emit indexingCompleted();
}

void ProcessingFilesDialog::refresh()
{
    std::vector<FileInfo> taken;
    uint64_t size = 0;
    std::string file;
    {
        std::lock_guard<std::mutex> guard(lock);
        // The swap takes everything reported since the last call and leaves batch empty. The move
        // into entries below then happens outside the lock.
        taken.swap(batch);
        size = totalSize;
        file = currentFile;
    }
    entries.insert(entries.end(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));

    lblSize->setText(FTUtility::formatSize(size));
    const QString shown = pathconvert::toQtPath(file);
    // Elided in the middle to the label's present width, so both ends of the path stay visible.
    // The tooltip keeps the whole path.
    lblCurrentFile->setText(lblCurrentFile->fontMetrics().elidedText(shown, Qt::ElideMiddle,
                                                                      lblCurrentFile->width()));
    lblCurrentFile->setToolTip(shown);
}

void ProcessingFilesDialog::timerEvent(QTimerEvent *event)
{
    // Only this dialog's own timer refreshes. Any other timer goes to the base class.
    if (event->timerId() == refreshTimer.timerId()) {
        refresh();
        return;
    }
    QDialog::timerEvent(event);
}

void ProcessingFilesDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // Refreshed after retranslation so the size text is formatted anew.
        refresh();
    }
}

void ProcessingFilesDialog::stopIndexer()
{
    if (indexer) {
        // Moved out first so indexer is already null while the walk ends, and later calls see no
        // walk.
        std::unique_ptr<FileIndexer> ending = std::move(indexer);
        ending->stop();
        ending->requestStop(true);
    }
    refreshTimer.stop();
    btnCancel->setEnabled(false);
}

void ProcessingFilesDialog::onIndexingCanceled()
{
    // Cancel acts once, and never after completion. A close or Escape after sessions started
    // therefore does nothing here.
    if (canceled.load() || completed)
        return;
    // The walk stops at its next check; the thread is joined when this object is deleted,
    // which the user does not wait for: the window is gone at once.
    if (indexer)
        indexer->stop();
    refreshTimer.stop();
    canceled.store(true);
    btnCancel->setEnabled(false);
    hide();
    // Emitted while the object still exists. The queued deleteLater removes it only when the event
    // loop runs again.
    emit indexingCanceled();
    deleteLater();
}

void ProcessingFilesDialog::onIndexingCompleted()
{
    // The queued completion may still be in flight when the user cancels. This guard also stops a
    // second completion.
    if (completed || canceled.load())
        return;
    completed = true;
    // The walk ends and its thread is waited for before this final refresh, so no report can land
    // in batch after it is drained.
    stopIndexer();
    refresh();

    // No entries means the selection held only folders, or nothing at all.
    if (entries.empty()) {
        MessageBoxes::information(tr("File transfer"), tr("Empty directories can not be sent!"));
    } else {
        startSessions();
    }
    // Skipped links are reported whether or not anything was sent.
    showSkippedLinks();
    deleteLater();
}

// Links inside a chosen folder may lead anywhere; the user learns which were left out.
void ProcessingFilesDialog::showSkippedLinks()
{
    std::vector<std::string> skipped;
    {
        std::lock_guard<std::mutex> guard(lock);
        skipped.swap(skippedLinks);
    }
    if (skipped.empty())
        return;
    // At most ten paths are listed, then a "..." line. For example, twelve skipped links show ten
    // names and "...".
    constexpr size_t Shown = 10;
    QStringList names;
    for (size_t i = 0; i < skipped.size() && i < Shown; ++i)
        names << pathconvert::toQtPath(skipped[i]);
    if (skipped.size() > Shown)
        names << QStringLiteral("...");
    MessageBoxes::information(tr("File transfer"),
                              tr("Links inside the chosen folders are not sent. Skipped:\n%1").arg(names.join(QLatin1Char('\n'))));
}

void ProcessingFilesDialog::startSessions()
{
    PluginContext *context = PluginContext::instance();
    IPluginHost *host = context ? context->host : nullptr;
    // Without a host or a send hook, nothing is sent and nobody is told. The dialog still deletes
    // itself.
    if (!host || !context->hooks.startSending)
        return;
    for (const QString &recipient : qAsConst(recipients)) {
        UserObj user;
        const QByteArray id = recipient.toUtf8();
        // Recipients who cannot be found or are offline are skipped. Each of the others gets its
        // own session with the same entries and totals.
        if (!host->findUser(&user, id.constData()) || user.isOffline())
            continue;
        // The walk has ended by now, so totalSize is read here without the lock.
        context->hooks.startSending(user, basePath, entries, static_cast<int32_t>(entries.size()), totalSize);
    }
}

// Closing the window or Escape means Cancel: stopping the walk early must never send
// the part of the selection found so far.
void ProcessingFilesDialog::closeEvent(QCloseEvent *event)
{
    if (!completed)
        onIndexingCanceled();
    QDialog::closeEvent(event);
}

void ProcessingFilesDialog::reject()
{
    if (!completed)
        onIndexingCanceled();
    QDialog::reject();
}
