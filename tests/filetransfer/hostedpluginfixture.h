// SPDX-License-Identifier: MIT
#pragma once

#include "testhost.h"

#include "plugincontext.h"
#include "pluginapi/iplugin.h"

#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace qelvan {
class TLSManager;
}

extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

// The plugin through its entry point, connected to a TestHost whose folders live in a
// temporary directory; the message boxes record what reaches them. A fixture that sets the
// host up further runs prepareHost, its own steps, then loadPlugin.
class HostedPluginFixture : public ::testing::Test
{
protected:
    struct Box {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    void SetUp() override;
    void TearDown() override;

    // The temporary directory with its "data" folder, the host's folders there and the
    // message-box recorder.
    void prepareHost();
    // The plugin made through its entry point, enabled and handed the host.
    void loadPlugin();

    PluginContext &context() { return *PluginContext::instance(); }
    // A file of that name and content under the temporary directory; returns its path.
    QString makeFile(const QString &name, const QByteArray &content);
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    QTemporaryDir dir;
    TestHost host;
    IPlugin *plugin = nullptr;
    std::vector<Box> boxes;
};
