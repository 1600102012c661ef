// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include "messageboxes.h"

#include <QDir>
#include <QFile>

void PluginFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    host.dataFolder = path(QStringLiteral("data")).toStdString();
    host.documents = path(QStringLiteral("docs")).toStdString();
    qputenv("XDG_DATA_HOME", path(QStringLiteral("xdg")).toUtf8());

    MessageBoxes::setShower([this](QMessageBox::Icon icon, const QString &title, const QString &text) {
        boxes.push_back({icon, title, text});
    });

    plugin = createPlugin(nullptr);
    ASSERT_NE(plugin, nullptr);
    plugin->setDisabled(false);
    plugin->setHost(&host);
    ASSERT_NE(PluginContext::instance(), nullptr);

    PluginHooks &hooks = context().hooks;
    hooks.chooseFiles = [this](const QStringList &recipients) {
        chooserCalls.push_back(recipients);
        return chooserResult;
    };
    hooks.indexFolders = [this](const QString &base, const QStringList &recipients, const QStringList &paths) {
        indexings.push_back({base, recipients, paths});
    };
    hooks.antivirusProductName = [this] { return antivirusName; };
    hooks.antivirusHasSignatures = [this] { return antivirusSignatures; };
    hooks.startSending = [this](const IUser &partner, const QString &target, const std::vector<FileInfo> &entries,
                                int32_t count, uint64_t size) {
        sendings.push_back({partner.id(), target, entries, count, size});
    };
}

void PluginFixture::TearDown()
{
    if (plugin) {
        plugin->shutdown();
        plugin->setDisabled(false);
    }
    EXPECT_EQ(PluginContext::instance(), nullptr);
    MessageBoxes::setShower({});
}

QString PluginFixture::makeFile(const QString &name, const QByteArray &content)
{
    const QString filePath = path(name);
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QFile file(filePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return filePath;
}
