// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Makes a partner's text safe for a terminal: control characters (C0, DEL, C1), the
// characters that reorder text and the backslash itself become visible escapes, so an escape
// sequence in a file name cannot drive the terminal.
class TextEscape final
{
public:
    static QString forTerminal(const QString &text);
};
