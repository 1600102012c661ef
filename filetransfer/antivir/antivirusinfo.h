// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

class AntivirusInfoPrivate;

// The antivirus product found on this machine. One instance lives with the plugin's state;
// the query runs on a discovery thread of its own.
class AntivirusInfo final
{
public:
    AntivirusInfo();
    ~AntivirusInfo();
    AntivirusInfo(const AntivirusInfo &) = delete;
    AntivirusInfo &operator=(const AntivirusInfo &) = delete;

    // Runs the query and waits for it; returns at once when discovery cannot run.
    void refresh();
    // Starts a query without waiting, so that the product is known before anyone asks.
    void requestQuery();

    // Empty when no product was found.
    QString displayName() const;
    QString productExe() const;
    QString productFolder() const;
    QString instanceGuid() const;
    // Whether the product found can really scan; a product without signatures fails every scan.
    bool hasSignatures() const;

private:
    std::unique_ptr<AntivirusInfoPrivate> d;
};
