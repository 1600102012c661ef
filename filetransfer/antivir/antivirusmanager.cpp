// SPDX-License-Identifier: MIT
#include "antivir/antivirusmanager.h"

#include "antivir/commandlinescanner.h"
#include "antivir/installedproductscanner.h"
#include "plugincontext.h"

#include <memory>

AntivirusManager::AntivirusManager(QObject *parent) : QThread(parent)
{
}

// running is cleared and the condition notified under the mutex, so waitForFiles cannot test its
// predicate between the two and miss the wake-up.
AntivirusManager::~AntivirusManager()
{
    {
        std::lock_guard<std::mutex> locker(mutex);
        running.store(false, std::memory_order_release);
        condition.notify_all();
    }
    // A tool still scanning sees running cleared and is killed, so this wait is short.
    wait();
    std::lock_guard<std::mutex> locker(mutex);
    queue.clear();
}

void AntivirusManager::addFile(const QString &path)
{
    addFiles(QStringList{path});
}

void AntivirusManager::addFiles(const QStringList &paths)
{
    // Settings are read on the caller's thread; the scanning thread takes pendingSettings only in
    // waitForFiles, so files queued during a batch use that batch's settings.
    const ScanSettings settings = ScanSettings::from(PluginContext::instance());
    // isRunning is false before the first start and after run returns, so this also restarts a
    // thread that has ended; running is set before start so run's loop is entered.
    if (!isRunning()) {
        running.store(true, std::memory_order_release);
        start(QThread::InheritPriority);
    }
    std::lock_guard<std::mutex> locker(mutex);
    pendingSettings = settings;
    queue.append(paths);
    condition.notify_one();
}

void AntivirusManager::run()
{
    CommandLineScanner toolScanner;
    std::unique_ptr<InstalledProductScanner> installedScanner;
    bool useExternalTool = false;

    while (running.load(std::memory_order_acquire)) {
        ScanSettings settings;
        if (!waitForFiles(settings))
            break;
        useExternalTool = settings.useExternalTool;
        toolScanner.setExecutable(settings.toolPath);
        toolScanner.setArgumentTemplate(settings.toolArguments);
        // The installed-product scanner is rebuilt only when the product path changes; the tool
        // scanner is kept and reconfigured for every batch.
        if (!installedScanner || installedScanner->productPath() != settings.productPath)
            installedScanner = InstalledProductScanner::forProduct(settings.productPath);

        while (running.load(std::memory_order_acquire)) {
            QString path;
            {
                std::lock_guard<std::mutex> locker(mutex);
                if (queue.isEmpty())
                    break;
                path = queue.takeFirst();
            }
            // running goes to the scan so the scanner can see a stop while it works.
            const ScanResult result =
                useExternalTool ? toolScanner.scan(path, running) : installedScanner->scan(path, running);
            // After a stop the result is dropped, with no report and no allFilesScanned.
            if (!running.load(std::memory_order_acquire))
                return;
            report(path, result);
        }
        // Fires only once the queue is empty, so files added during the batch are scanned before
        // it.
        if (running.load(std::memory_order_acquire))
            emit allFilesScanned();
    }
}

bool AntivirusManager::waitForFiles(ScanSettings &settings)
{
    std::unique_lock<std::mutex> locker(mutex);
    condition.wait(locker, [this] { return !queue.isEmpty() || !running.load(std::memory_order_acquire); });
    if (!running.load(std::memory_order_acquire))
        return false;
    settings = pendingSettings;
    return true;
}

void AntivirusManager::report(const QString &path, ScanResult result)
{
    // Only Clean is reported as free of viruses; any result not listed here goes to scanError.
    switch (result) {
    case ScanResult::Clean:
        emit scanCompleted(path, false);
        break;
    case ScanResult::FileGone:
    case ScanResult::Problem:
    case ScanResult::VirusFound:
        emit scanCompleted(path, true);
        break;
    default:
        emit scanError(path);
        break;
    }
}
