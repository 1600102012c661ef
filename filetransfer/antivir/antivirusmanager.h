// SPDX-License-Identifier: MIT
#pragma once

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
    // Written by the owner's thread, read by the manager's thread.
    std::atomic<bool> running{false};
    // Standard ones, not Qt's: the thread sanitizer sees their ordering.
    std::mutex mutex;
    std::condition_variable condition;
    // Guarded by mutex.
    QStringList queue;
    ScanSettings pendingSettings;
};
