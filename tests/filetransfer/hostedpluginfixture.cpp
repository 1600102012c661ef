// SPDX-License-Identifier: MIT
#include "hostedpluginfixture.h"

#include "messageboxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void HostedPluginFixture::SetUp()
{
    prepareHost();
    // An ASSERT inside prepareHost only returns from prepareHost, so SetUp must check for a fatal
    // failure itself before loading the plugin.
    if (HasFatalFailure())
        return;
    loadPlugin();
}

void HostedPluginFixture::prepareHost()
{
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    host.dataFolder = path(QStringLiteral("data")).toStdString();
    host.documents = path(QStringLiteral("docs")).toStdString();
    qputenv("XDG_DATA_HOME", path(QStringLiteral("xdg")).toUtf8());

    // Boxes are recorded instead of shown; TearDown clears the shower so the lambda does not
    // outlive this fixture.
    MessageBoxes::setShower([this](QMessageBox::Icon icon, const QString &title, const QString &text) {
        boxes.push_back({icon, title, text});
    });
}

void HostedPluginFixture::loadPlugin()
{
    // The plugin is enabled before the host is handed over, and a PluginContext must exist once
    // that is done.
    plugin = createPlugin(nullptr);
    ASSERT_NE(plugin, nullptr);
    plugin->setDisabled(false);
    plugin->setHost(&host);
    ASSERT_NE(PluginContext::instance(), nullptr);
}

void HostedPluginFixture::TearDown()
{
    if (plugin) {
        plugin->shutdown();
        // Re-enabled after shutdown, so whatever asks the entry point next starts from an enabled
        // plugin. The context must be gone after shutdown.
        plugin->setDisabled(false);
    }
    EXPECT_EQ(PluginContext::instance(), nullptr);
    MessageBoxes::setShower({});
}

QString HostedPluginFixture::makeFile(const QString &name, const QByteArray &content)
{
    const QString filePath = path(name);
    // Missing parent folders are created. If the file cannot be opened, the path is still returned
    // with nothing written.
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return filePath;
}
