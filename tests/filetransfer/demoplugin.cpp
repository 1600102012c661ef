// SPDX-License-Identifier: MIT
#include "demoplugin.h"

#include "pluginapi/iplugin.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

namespace qelvan {
// Declared only so the entry point below can name its parameter type.
class TLSManager;
}
extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

DemoPlugin::DemoPlugin()
{
    // The data folder is created before the host points at it; the documents folder is the
    // temporary directory itself.
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    host.dataFolder = dir.filePath(QStringLiteral("data")).toStdString();
    host.documents = dir.path().toStdString();
}

DemoPlugin::~DemoPlugin()
{
    shutdown();
}

IPlugin *DemoPlugin::start()
{
    // No TLS manager is passed. The host is set before the language, and FT_DEMO_LANGUAGE is read
    // only when it is set.
    plugin = createPlugin(nullptr);
    plugin->setHost(&host);
    if (qEnvironmentVariableIsSet("FT_DEMO_LANGUAGE"))
        plugin->setLanguage(qgetenv("FT_DEMO_LANGUAGE").constData());
    return plugin;
}

void DemoPlugin::drawPicture()
{
    // The painter is ended before constBits is read, so the drawing is complete when the host
    // copies the 64x64 ARGB pixels.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(40, 110, 170));
    QPainter painter(&picture);
    painter.setBrush(QColor(240, 200, 150));
    painter.drawEllipse(16, 8, 32, 32);
    painter.drawEllipse(8, 40, 48, 40);
    painter.end();
    host.picture.setImage(picture.constBits(), picture.width(), picture.height());
}

void DemoPlugin::shutdown()
{
    if (plugin)
        plugin->shutdown();
    // Clearing the pointer makes a later call do nothing, such as the destructor's call after the
    // demo has already shut the plugin down.
    plugin = nullptr;
}
