// SPDX-License-Identifier: MIT
// Shows a request dialog with sample data, for looking at it on a real display:
//   requestdialog_demo [WIDTH HEIGHT [DISPLAY NAME]]
#include "ui/requestdialog.h"

#include "demoplugin.h"

#include "pathconvert.h"
#include "plugincontext.h"
#include "sessions/ftsession.h"

#include <QApplication>

#include <cstring>

namespace {

std::vector<FileInfo> sampleEntries()
{
    std::vector<FileInfo> entries;
    for (const char *name : {"report.pdf", "figures\\chart-revenue-by-region-2026.png", "figures\\table.csv",
                             "notes\\meeting minutes (final, reviewed).docx", "archive.zip"}) {
        FileInfo entry;
        entry.relativePath = name;
        entry.size = 1536 + int64_t(std::strlen(name)) * 700000;
        entries.push_back(entry);
    }
    return entries;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Outlives the plugin, as a host's user would.
    TestUser partner("partner", u"Alexandra Montgomery-Fitzgerald");
    if (argc >= 4)
        partner.name = QString::fromUtf8(argv[3]).toStdU16String();
    DemoPlugin demo;
    demo.drawPicture();
    demo.start();
    PluginContext::instance()->settings.defaultSaveFolder = pathconvert::toLibraryPath(
        QStringLiteral("/home/alexandra/Documents/Received Files/projects/2026/quarterly reports/drafts"));

    FTSession session(&partner, "demo");
    session.init(false, QString(), sampleEntries(), 8, 98765432);
    RequestDialog dialog(&session);
    dialog.setFileList(session.entries());
    if (argc >= 3)
        dialog.resize(QString::fromUtf8(argv[1]).toInt(), QString::fromUtf8(argv[2]).toInt());
    dialog.move(10, 10);
    dialog.show();
    return app.exec();
}
