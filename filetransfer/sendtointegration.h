// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The "send to" entries of the desktop: a desktop entry "<application name>.desktop" in the
// user's applications folder that starts the host with "/SendTo" and the chosen files (file
// managers offer it under "Open With"), and the context action "Send to contact…" as a KDE
// service menu and a script of GNOME Files.
class SendToIntegration final
{
public:
    // Removes the entries of that name, then writes them again when enabled. Silent on failure.
    static void update(bool enabled, const QString &applicationName, const QString &executable);
    // $XDG_DATA_HOME/applications, or ~/.local/share/applications.
    static QString applicationsFolder();
    // The entry's path, or empty when the name cannot be a file name.
    static QString entryPath(const QString &applicationName);
    // The KDE service menu's path, or empty as entryPath.
    static QString serviceMenuPath(const QString &applicationName);
    // The GNOME Files script's path.
    static QString scriptPath();
    // The text of the entry.
    static QByteArray entryText(const QString &applicationName, const QString &executable);
    static QByteArray serviceMenuText(const QString &executable);
    static QByteArray scriptText(const QString &executable);

private:
    static QString dataHome();
};
