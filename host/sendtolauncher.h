// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The side of a "/SendTo" launch from the file manager: hands the files to the user's
// running window-mode host, or tells the user that none runs.
class SendToLauncher final
{
    Q_DECLARE_TR_FUNCTIONS(SendToLauncher)

public:
    // Hands the paths to the host of the profile, or, with no profile, to the most recently
    // started host of the user that answers; true when a host took them.
    static bool handOver(const QStringList &paths, const QString &profileFolder = QString());
    static QString noHostMessage();
    // A desktop notification where a session bus is, and a line on the standard error.
    static void tellNoHost();

private:
    static bool handOverTo(const QString &socketPath, const QByteArray &message);
};
