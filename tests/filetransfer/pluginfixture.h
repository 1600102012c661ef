// SPDX-License-Identifier: MIT
#pragma once

#include "testhost.h"

#include "plugincontext.h"
#include "pluginapi/iplugin.h"

#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qelvan {
class TLSManager;
}

extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

// The plugin through its entry point, connected to a TestHost whose folders live in a
// temporary directory; the hooks and message boxes record what reaches them.
class PluginFixture : public ::testing::Test
{
protected:
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };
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
    void TearDown() override;

    PluginContext &context() { return *PluginContext::instance(); }
    // A file of that name and content under the temporary directory; returns its path.
    QString makeFile(const QString &name, const QByteArray &content);
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir dir;
    TestHost host;
    IPlugin *plugin = nullptr;
    std::vector<Box> boxes;
    std::vector<Sending> sendings;
    std::vector<Indexing> indexings;
    std::vector<QStringList> chooserCalls;
    QStringList chooserResult;
    QString antivirusName;
    bool antivirusSignatures = true;
};
