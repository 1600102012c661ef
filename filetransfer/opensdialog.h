// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The text of a button that opens a dialog: it says so with a trailing "…", unless its
// translation already ends with an ellipsis of its own.
inline QString opensDialog(const QString &text)
{
    if (text.isEmpty() || text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1String("...")))
        return text;
    return text + QChar(0x2026);
}
