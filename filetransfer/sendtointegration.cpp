// SPDX-License-Identifier: MIT
#include "sendtointegration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// A desktop entry string value: backslash and line breaks escaped.
QString escapeValue(const QString &text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else
            escaped += c;
    }
    return escaped;
}

// One quoted argument of Exec: inside quotes ", `, $ and \ take a backslash, % doubles.
QString quoteArgument(const QString &argument)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    quoted += QLatin1Char('"');
    return quoted;
}

} // namespace

QString SendToIntegration::applicationsFolder()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/applications");
}

QString SendToIntegration::entryPath(const QString &applicationName)
{
    if (applicationName.isEmpty() || applicationName == QLatin1String(".") || applicationName == QLatin1String("..")
        || applicationName.contains(QLatin1Char('/')) || applicationName.contains(QChar(0)))
        return QString();
    return applicationsFolder() + QLatin1Char('/') + QStringLiteral("%1.desktop").arg(applicationName);
}

QByteArray SendToIntegration::entryText(const QString &applicationName, const QString &executable)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=%1\n").arg(escapeValue(applicationName));
    text += QStringLiteral("Exec=%1 /SendTo %F\n").arg(escapeValue(quoteArgument(executable)));
    text += QStringLiteral("MimeType=application/octet-stream;inode/directory;\n");
    text += QStringLiteral("NoDisplay=true\n");
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

void SendToIntegration::update(bool enabled, const QString &applicationName, const QString &executable)
{
    const QString path = entryPath(applicationName);
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        QFile::remove(path);
    if (!enabled || executable.isEmpty())
        return;
    if (!QDir().mkpath(applicationsFolder()))
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(entryText(applicationName, executable));
    file.commit();
}
