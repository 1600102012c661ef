// SPDX-License-Identifier: MIT
// Shows a request dialog with sample data, for looking at it on a real display:
//   requestdialog_demo [WIDTH HEIGHT [DISPLAY NAME]]
#include "ui/requestdialog.h"

#include "../testhost.h"

#include "pathconvert.h"
#include "plugincontext.h"
#include "pluginapi/iplugin.h"
#include "sessions/ftsession.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstring>

namespace qelvan {
class TLSManager;
}
extern "C" IPlugin *createPlugin(qelvan::TLSManager *hostTls);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    TestHost host;
    host.dataFolder = dir.filePath(QStringLiteral("data")).toStdString();
    host.documents = dir.path().toStdString();

    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(QColor(40, 110, 170));
    QPainter painter(&picture);
    painter.setBrush(QColor(240, 200, 150));
    painter.drawEllipse(16, 8, 32, 32);
    painter.drawEllipse(8, 40, 48, 40);
    painter.end();
    host.picture.setImage(picture.constBits(), picture.width(), picture.height());

    IPlugin *plugin = createPlugin(nullptr);
    plugin->setHost(&host);
    // FT_DEMO_LANGUAGE=de shows the window in another language, as the host would set it.
    if (qEnvironmentVariableIsSet("FT_DEMO_LANGUAGE"))
        plugin->setLanguage(qgetenv("FT_DEMO_LANGUAGE").constData());
    PluginContext::instance()->settings.defaultSaveFolder = pathconvert::toLibraryPath(
        QStringLiteral("/home/alexandra/Documents/Received Files/projects/2026/quarterly reports/drafts"));

    TestUser partner("partner", u"Alexandra Montgomery-Fitzgerald");
    if (argc >= 4)
        partner.name = QString::fromUtf8(argv[3]).toStdU16String();
    std::vector<FileInfo> entries;
    for (const char *name : {"report.pdf", "figures\\chart-revenue-by-region-2026.png", "figures\\table.csv",
                             "notes\\meeting minutes (final, reviewed).docx", "archive.zip"}) {
        FileInfo entry;
        entry.relativePath = name;
        entry.size = 1536 + int64_t(std::strlen(name)) * 700000;
        entries.push_back(entry);
    }
    int exitCode = 0;
    {
        FTSession session(&partner, "demo");
        session.init(false, QString(), entries, 8, 98765432);
        RequestDialog dialog(&session);
        dialog.setFileList(session.entries());
        if (argc >= 3)
            dialog.resize(QString::fromUtf8(argv[1]).toInt(), QString::fromUtf8(argv[2]).toInt());
        dialog.move(10, 10);
        dialog.show();
        exitCode = app.exec();
    }
    plugin->shutdown();
    return exitCode;
}
