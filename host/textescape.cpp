// SPDX-License-Identifier: MIT
#include "textescape.h"

#include <QVector>

namespace {

// Covers C0 controls, DEL and C1; the Arabic letter mark; the left-to-right and right-to-left
// marks; line and paragraph separators with the embedding and override marks; the isolates; the
// byte order mark; and surrogate code points.
bool needsEscape(uint code)
{
    return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code == 0x061c || code == 0x200e || code == 0x200f
           || (code >= 0x2028 && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069) || code == 0xfeff
           || (code >= 0xd800 && code <= 0xdfff);
}

} // namespace

QString TextEscape::forTerminal(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Working on code points lets a valid surrogate pair pass as one character.
    const QVector<uint> codes = text.toUcs4();
    for (uint code : codes) {
        if (code == '\\')
            out += QStringLiteral("\\\\");
        else if (code == '\n')
            out += QStringLiteral("\\n");
        else if (code == '\t')
            out += QStringLiteral("\\t");
        else if (code == '\r')
            out += QStringLiteral("\\r");
        else if (needsEscape(code))
            out += code <= 0xff ? QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'))
                                : QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            out += QString::fromUcs4(&code, 1);
    }
    return out;
}
