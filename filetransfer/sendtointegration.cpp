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
    // Each character is handled once, so a backslash added as an escape is never escaped again: a
    // tab becomes "\t", and a lone backslash becomes two.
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
    // The result still passes through escapeValue, so escapes stack. "/opt/a$b" becomes
    // "/opt/a\$b" here and "/opt/a\\$b" in the file. A "%" is doubled so it is not read as a field
    // code: "50%" becomes "50%%".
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

// The executable as one word of a POSIX shell.
QString shellWord(const QString &word)
{
    QString quoted = word;
    // Each single quote closes the quoted word, adds an escaped quote and reopens it: "it's"
    // becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool isFileName(const QString &name)
{
    // Refuses names that are empty, that would leave the folder, or that hold a NUL, so entryPath
    // and serviceMenuPath stay inside their folders.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

const char *const ContextActionName = "Send to contact\u2026";

// Removes what is at path: a symbolic link itself, never what it points to.
void removeFile(const QString &path)
{
    // QFileInfo::exists is false for a dangling symbolic link, so the isSymLink test catches links
    // whose target is gone; QFile::remove deletes the link, not its target.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        QFile::remove(path);
}

bool writeFile(const QString &path, const QByteArray &text, QFileDevice::Permissions permissions)
{
    // Creates any missing parent folders; the caller ignores the result.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes a temporary file and replaces the target only on commit, so an earlier file
    // is replaced whole or left as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    file.setPermissions(permissions);
    // Any write error surfaces here, because commit fails and discards the temporary file.
    return file.commit();
}

constexpr QFileDevice::Permissions PlainFile =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// KDE lists only executable service menus; GNOME Files runs its scripts.
constexpr QFileDevice::Permissions RunnableFile =
    PlainFile | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;

} // namespace

QString SendToIntegration::dataHome()
{
    const QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as is an empty one: "data" falls back to
    // ~/.local/share.
    return base.isEmpty() || !QDir::isAbsolutePath(base) ? QDir::homePath() + QStringLiteral("/.local/share") : base;
}

QString SendToIntegration::applicationsFolder()
{
    return dataHome() + QStringLiteral("/applications");
}

QString SendToIntegration::entryPath(const QString &applicationName)
{
    if (!isFileName(applicationName))
        return QString();
    // The name was checked by isFileName, so "App" gives ".../applications/App.desktop" and a name
    // holding "/" gives empty.
    return applicationsFolder() + QLatin1Char('/') + QStringLiteral("%1.desktop").arg(applicationName);
}

QString SendToIntegration::serviceMenuPath(const QString &applicationName)
{
    if (!isFileName(applicationName))
        return QString();
    return dataHome() + QStringLiteral("/kio/servicemenus/%1-sendto.desktop").arg(applicationName);
}

QString SendToIntegration::scriptPath()
{
    // The file name is the action's label, so its path does not depend on the application name and
    // all names share one script.
    return dataHome() + QStringLiteral("/nautilus/scripts/") + QString::fromUtf8(ContextActionName);
}

QByteArray SendToIntegration::entryText(const QString &applicationName, const QString &executable)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=%1\n").arg(escapeValue(applicationName));
    text += QStringLiteral("Icon=document-send\n");
    // %F is the field code for the selected files as separate arguments, placed after "/SendTo".
    text += QStringLiteral("Exec=%1 /SendTo %F\n").arg(escapeValue(quoteArgument(executable)));
    // No folder type: a new opener of folders would take over from the file manager itself.
    text += QStringLiteral("MimeType=application/octet-stream;\n");
    // Hidden from application menus while still offered for its MIME type.
    text += QStringLiteral("NoDisplay=true\n");
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

QByteArray SendToIntegration::serviceMenuText(const QString &executable)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Service\n");
    text += QStringLiteral("X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n");
    // Unlike the entry, the service menu covers every file and folder.
    text += QStringLiteral("MimeType=all/allfiles;inode/directory;\n");
    text += QStringLiteral("Actions=sendToContact;\n\n");
    text += QStringLiteral("[Desktop Action sendToContact]\n");
    text += QStringLiteral("Name=%1\n").arg(QString::fromUtf8(ContextActionName));
    text += QStringLiteral("Icon=document-send\n");
    text += QStringLiteral("Exec=%1 /SendTo %F\n").arg(escapeValue(quoteArgument(executable)));
    return text.toUtf8();
}

QByteArray SendToIntegration::scriptText(const QString &executable)
{
    // GNOME Files runs the script in the shown folder with the selected names as arguments.
    return (QStringLiteral("#!/bin/sh\nexec %1 /SendTo \"$@\"\n").arg(shellWord(executable))).toUtf8();
}

void SendToIntegration::update(bool enabled, const QString &applicationName, const QString &executable)
{
    // An unusable name returns before anything is removed.
    const QString entry = entryPath(applicationName);
    if (entry.isEmpty())
        return;
    const QString serviceMenu = serviceMenuPath(applicationName);
    const QString script = scriptPath();
    // Old files are removed before any write, so files for an earlier executable are gone even
    // when a write below fails, and a disable leaves none.
    for (const QString &path : {entry, serviceMenu, script})
        removeFile(path);
    if (!enabled || executable.isEmpty())
        return;
    writeFile(entry, entryText(applicationName, executable), PlainFile);
    writeFile(serviceMenu, serviceMenuText(executable), RunnableFile);
    writeFile(script, scriptText(executable), RunnableFile);
}
