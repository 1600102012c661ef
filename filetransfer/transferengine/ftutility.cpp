// SPDX-License-Identifier: MIT
#include "ftutility.h"

#include <QCoreApplication>

QString FTUtility::formatSize(uint64_t bytes, bool perSecond)
{
    static const struct {
        uint64_t below;
        uint64_t unit;
        const char *word;
    } units[] = {
        {1024ull, 1ull, QT_TRANSLATE_NOOP("FTUtility", "bytes")},
        {1048576ull, 1024ull, QT_TRANSLATE_NOOP("FTUtility", "KB")},
        {1073741824ull, 1048576ull, QT_TRANSLATE_NOOP("FTUtility", "MB")},
        {1099511627776ull, 1073741824ull, QT_TRANSLATE_NOOP("FTUtility", "GB")},
        {0, 1099511627776ull, QT_TRANSLATE_NOOP("FTUtility", "TB")},
    };
    size_t i = 0;
    while (units[i].below != 0 && bytes >= units[i].below)
        ++i;
    const uint64_t unit = units[i].unit;
    const uint64_t whole = bytes / unit;
    const uint64_t remainder = bytes % unit;
    const QString word = QCoreApplication::translate("FTUtility", units[i].word);

    // Only units of 1024 bytes and more leave a remainder; its digit is the truncated
    // tenth, so 1.99 KB reads 1.9 KB and never rounds up to a whole unit.
    // A language that writes a decimal comma says so in its catalogue ("40,5 MB").
    QString text = remainder == 0
        ? QStringLiteral("%1 %2").arg(QString::number(whole), word)
        : QCoreApplication::translate("FTUtility", "%1.%2 %3")
              .arg(QString::number(whole), QString::number(remainder * 10 / unit), word);
    if (perSecond)
        text += QLatin1Char('/') + QCoreApplication::translate("FTUtility", "sec");
    return text;
}

QString FTUtility::formatTimeLeft(uint64_t remainingBytes, uint64_t bytesPerSecond)
{
    const uint32_t seconds = bytesPerSecond ? static_cast<uint32_t>(remainingBytes / bytesPerSecond) : 0;
    const auto twoDigits = [](uint32_t value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1:%2:%3").arg(twoDigits(seconds / 3600), twoDigits(seconds / 60 % 60),
                                          twoDigits(seconds % 60));
}
