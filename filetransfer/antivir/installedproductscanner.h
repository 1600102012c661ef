// SPDX-License-Identifier: MIT
#pragma once

#include "antivir/scanresult.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

// Scans with the antivirus product that discovery found on this machine.
class InstalledProductScanner final
{
public:
    // Options given to the product before the file on every scan, as words of a command line,
    // e.g. "-d /path/to/signatures.hdb"; read by forProduct.
    static constexpr const char *optionsVariable = "FILETRANSFER_AV_OPTIONS";

    InstalledProductScanner(const QString &productPath, const QStringList &options);

    // The scanner for the discovered product at productPath (empty: none found), with the
    // options of optionsVariable.
    static std::unique_ptr<InstalledProductScanner> forProduct(const QString &productPath);

    const QString &productPath() const { return product; }
    // Clean, VirusFound, or FileGone when the product removed the file; NotRun when there is
    // no product or the scan could not really run (missing, no signatures, crashed, stopped).
    ScanResult scan(const QString &path, const std::atomic<bool> &keepRunning) const;

private:
    QString product;
    QStringList options;
};
