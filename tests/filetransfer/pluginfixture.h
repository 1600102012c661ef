// SPDX-License-Identifier: MIT
#pragma once

#include "hostedpluginfixture.h"

#include <QStringList>

#include <string>
#include <vector>

// The hosted plugin with its hooks recording: file choosers, folder indexing, sending and the
// antivirus product the tests pretend to have.
class PluginFixture : public HostedPluginFixture
{
protected:
    struct Sending {
        std::string partnerId;
        QString targetFolder;
        std::vector<FileInfo> entries;
        int32_t totalFilesCount = 0;
        uint64_t totalSize = 0;
    };
    struct Indexing {
        QString baseFolder;
        QStringList recipients;
        QStringList paths;
    };

    void SetUp() override;

    std::vector<Sending> sendings;
    std::vector<Indexing> indexings;
    std::vector<QStringList> chooserCalls;
    QStringList chooserResult;
    QString antivirusName;
    bool antivirusSignatures = true;
};
