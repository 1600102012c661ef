// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The "send to" entry of the desktop: a desktop entry "<application name>.desktop" in the
// user's applications folder that starts the host with "/SendTo" and the chosen files.
class SendToIntegration final
{
public:
    // Removes an existing entry of that name, then writes it again when enabled. Silent on failure.
    static void update(bool enabled, const QString &applicationName, const QString &executable);
    // $XDG_DATA_HOME/applications, or ~/.local/share/applications.
    static QString applicationsFolder();
    // The entry's path, or empty when the name cannot be a file name.
    static QString entryPath(const QString &applicationName);
    // The text of the entry.
    static QByteArray entryText(const QString &applicationName, const QString &executable);
};
