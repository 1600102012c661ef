// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"
#include "transferengine/ientryindexerlistener.h"

#include <QBasicTimer>
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class FileIndexer;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpacerItem;

// Shows the walk over the chosen folders and, when it ends, starts one sending session per
// recipient with the files found. Non-modal; deletes itself however it ends.
class ProcessingFilesDialog final : public QDialog, public IEntryIndexerListener
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProcessingFilesDialog)

public:
    ProcessingFilesDialog(const QString &basePath, const QStringList &recipients, QWidget *parent = nullptr);
    ~ProcessingFilesDialog() override;

    // Starts the walk over the paths ("/" form) and shows the dialog; nothing while a
    // walk exists.
    void indexPaths(const QStringList &paths);

    // Every dialog not yet destroyed, in order of creation.
    static const QList<ProcessingFilesDialog *> &openDialogs();
    // Cancels and deletes every open dialog (plugin shutdown).
    static void cancelAll();

    // The files collected so far on the user-interface thread, in report order.
    const std::vector<FileInfo> &collectedEntries() const { return entries; }

    void indexingStarted() override;
    void entryIndexed(std::unique_ptr<FileInfo> entry) override;
    void entrySkipped(const std::string &path) override;
    void indexingFinished() override;

signals:
    void indexingCompleted();
    void indexingCanceled();

public slots:
    void onIndexingCanceled();
    void onIndexingCompleted();
    // Escape: the same as Cancel while the walk runs.
    void reject() override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    // Moves what the walk collected since the last call into entries; shows the figures.
    void refresh();
    // Ends the walk and waits for its thread.
    void stopIndexer();
    void startSessions();
    void showSkippedLinks();

    QString basePath;
    QStringList recipients;
    std::unique_ptr<FileIndexer> indexer;
    QBasicTimer refreshTimer;
    // Written on the user-interface thread, read by the indexer's.
    std::atomic<bool> canceled{false};
    bool completed = false;
    std::vector<FileInfo> entries;

    // Filled on the indexer's thread and taken by refresh; held only for a swap or an append.
    std::mutex lock;
    std::vector<FileInfo> batch;
    uint64_t totalSize = 0;
    std::string currentFile;
    std::vector<std::string> skippedLinks;

    QGridLayout *gridLayout = nullptr;
    QLabel *lblProcessing = nullptr;
    QLabel *lblSize = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *lblCurrentFile = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *btnCancel = nullptr;
};
