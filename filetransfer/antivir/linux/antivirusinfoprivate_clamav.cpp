// SPDX-License-Identifier: MIT
#include "antivir/antivirusinfoprivate.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

constexpr int answerTimeoutMs = 15000;

// Whether the command exits normally with 0; its first line of output goes to firstLine.
bool answers(const QString &program, const QStringList &arguments, QString *firstLine = nullptr)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (!process.waitForFinished(answerTimeoutMs)) {
        process.kill();
        process.waitForFinished(-1);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (firstLine)
        *firstLine = QString::fromLocal8Bit(process.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
    return true;
}

bool describe(const QString &program, AntivirusInfoPrivate::Product &found)
{
    QString name;
    if (!answers(program, {QStringLiteral("--version")}, &name) || name.isEmpty())
        return false;
    const QFileInfo info(program);
    found.displayName = name;
    found.productExe = info.absoluteFilePath();
    found.productFolder = info.absolutePath();
    if (!found.productFolder.endsWith(QLatin1Char('/')))
        found.productFolder += QLatin1Char('/');
    found.instanceGuid.clear();
    return true;
}

} // namespace

bool AntivirusInfoPrivate::query(Product &found)
{
    // The daemon's client is quicker (the signatures stay loaded), but only with a daemon
    // that answers; the stand-alone scanner needs nothing else.
    const QString client = QStandardPaths::findExecutable(QStringLiteral("clamdscan"));
    if (!client.isEmpty() && answers(client, {QStringLiteral("--ping"), QStringLiteral("1")})
        && describe(client, found))
        return true;
    const QString scanner = QStandardPaths::findExecutable(QStringLiteral("clamscan"));
    return !scanner.isEmpty() && describe(scanner, found);
}
