// SPDX-License-Identifier: MIT
#pragma once

#include "antivir/scanresult.h"
#include "antivir/scansettings.h"

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>

// Scans received files one after the other on a thread of its own, with the installed
// product or the user's command-line tool, and reports each file's outcome.
class AntivirusManager final : public QThread
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AntivirusManager)

public:
    explicit AntivirusManager(QObject *parent = nullptr);
    ~AntivirusManager() override;

    // Queue files with the settings as they are now; starts the thread on first use.
    void addFile(const QString &path);
    void addFiles(const QStringList &paths);

signals:
    // Emitted on the manager's thread.
    void scanError(const QString &path);
    void scanCompleted(const QString &path, bool haveViruses);
    void allFilesScanned();

protected:
    void run() override;

private:
    // Manager's thread: waits until files are queued; their settings, or false once stopped.
    bool waitForFiles(ScanSettings &settings);
    // A file the scanner removed or complained about counts as infected; a scan that did not
    // run or answered oddly is an error.
    void report(const QString &path, ScanResult result);

    // Written by the owner's thread, read by the manager's thread.
    std::atomic<bool> running{false};
    // Standard ones, not Qt's: the thread sanitizer sees their ordering.
    std::mutex mutex;
    std::condition_variable condition;
    // Guarded by mutex.
    QStringList queue;
    ScanSettings pendingSettings;
};
