// SPDX-License-Identifier: MIT
#include "antivir/installedproductscanner.h"

#include "antivir/commandlinescanner.h"
#include "antivir/scanprocess.h"

#include <QFileInfo>

namespace {

// The scanning commands' exit codes.
constexpr int exitClean = 0;
constexpr int exitVirusFound = 1;

} // namespace

InstalledProductScanner::InstalledProductScanner(const QString &productPath, const QStringList &options)
    : product(productPath), options(options)
{
}

std::unique_ptr<InstalledProductScanner> InstalledProductScanner::forProduct(const QString &productPath)
{
    const QString text = qEnvironmentVariable(optionsVariable);
    return std::make_unique<InstalledProductScanner>(productPath, CommandLineScanner::splitArguments(text));
}

ScanResult InstalledProductScanner::scan(const QString &path, const std::atomic<bool> &keepRunning) const
{
    if (product.isEmpty())
        return ScanResult::NotRun;
    // An absolute path cannot be taken for an option, whatever the partner named the file.
    const QString target = QFileInfo(path).absoluteFilePath();
    QStringList arguments = options;
    arguments << QStringLiteral("--no-summary") << target;

    const ScanProcess::Outcome outcome = ScanProcess::run(product, arguments, keepRunning);
    if (!outcome.started || !outcome.exitedNormally)
        return ScanResult::NotRun;
    const bool exists = QFileInfo::exists(target);
    switch (outcome.exitCode) {
    case exitClean:
        return exists ? ScanResult::Clean : ScanResult::FileGone;
    case exitVirusFound:
        return exists ? ScanResult::VirusFound : ScanResult::FileGone;
    default:
        // Missing signatures, an unreadable file, a daemon that does not answer: not scanned.
        return ScanResult::NotRun;
    }
}
