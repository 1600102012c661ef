// SPDX-License-Identifier: MIT
#include "antivir/antivirusinfoprivate.h"

#include "antivir/commandlinescanner.h"
#include "antivir/installedproductscanner.h"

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

// Signatures the scans will load: a database named in the scanner options, or the default
// one, which the version line shows as "ClamAV 1.4.6/27500/<date>" and omits when missing.
bool hasSignatures(const QString &versionLine)
{
    const QStringList options =
        CommandLineScanner::splitArguments(qEnvironmentVariable(InstalledProductScanner::optionsVariable));
    for (int i = 0; i < options.size(); ++i) {
        QString database;
        if ((options[i] == QLatin1String("-d") || options[i] == QLatin1String("--database")) && i + 1 < options.size())
            database = options[i + 1];
        else if (options[i].startsWith(QLatin1String("--database=")))
            database = options[i].mid(11);
        if (!database.isEmpty())
            return QFileInfo::exists(database);
    }
    return versionLine.section(QLatin1Char(' '), 1).contains(QLatin1Char('/'));
}

} // namespace

bool AntivirusInfoPrivate::query(Product &found)
{
    // The daemon's client is quicker (the signatures stay loaded), but only with a daemon
    // that answers; the stand-alone scanner needs nothing else.
    const QString client = QStandardPaths::findExecutable(QStringLiteral("clamdscan"));
    // A daemon that answers has loaded its signatures: it does not start without them.
    if (!client.isEmpty() && answers(client, {QStringLiteral("--ping"), QStringLiteral("1")})
        && describe(client, found)) {
        found.hasSignatures = true;
        return true;
    }
    const QString scanner = QStandardPaths::findExecutable(QStringLiteral("clamscan"));
    if (scanner.isEmpty() || !describe(scanner, found))
        return false;
    found.hasSignatures = hasSignatures(found.displayName);
    return true;
}
