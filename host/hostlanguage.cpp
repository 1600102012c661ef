// SPDX-License-Identifier: MIT
#include "hostlanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>

static void initHostTranslations()
{
    // Registers the translations resource built into the program, so the ":/ft-host/translations/"
    // path used by install can be found.
    Q_INIT_RESOURCE(ft_host_translations);
}

HostLanguage::~HostLanguage()
{
    // Both translators are removed before the member QTranslators are destroyed, so the
    // application keeps no pointer to them.
    QCoreApplication::removeTranslator(&hostCatalogue);
    QCoreApplication::removeTranslator(&qtCatalogue);
}

QString HostLanguage::normalise(const QString &locale)
{
    // The code is two or three letters, optionally followed by a region after "_" or "-" and a
    // codeset or modifier after "." or "@". So "de_DE.UTF-8" gives "de" and "PT-br" gives "pt".
    // "C" (one letter) and "POSIX" (five) do not match.
    static const QRegularExpression code(QStringLiteral("^([A-Za-z]{2,3})(?:[_-][A-Za-z0-9]+)?(?:[.@].*)?$"));
    const QRegularExpressionMatch match = code.match(locale.trimmed());
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

QString HostLanguage::fromEnvironment()
{
    // As gettext reads them: the locale of messages first, then LANGUAGE unless that locale is C.
    QString locale;
    // The first of these that is non-empty is used, so LANG counts only when LC_ALL and
    // LC_MESSAGES are both unset or empty.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    const QString localeLanguage = normalise(locale);
    // A locale that is set but names no language, such as "C", gives English and LANGUAGE is never
    // read.
    if (localeLanguage.isEmpty() && !locale.isEmpty())
        return QStringLiteral("en");
    // Entries are tried in order and empty ones are skipped, so "::fr:de" gives "fr".
    const QStringList preferred = qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &candidate : preferred) {
        const QString language = normalise(candidate);
        if (!language.isEmpty())
            return language;
    }
    return localeLanguage.isEmpty() ? QStringLiteral("en") : localeLanguage;
}

bool HostLanguage::install(const QString &language)
{
    initHostTranslations();
    // Both catalogues are removed first, so a catalogue that fails to load for the new language
    // stays uninstalled rather than staying active.
    QCoreApplication::removeTranslator(&hostCatalogue);
    QCoreApplication::removeTranslator(&qtCatalogue);
    // Qt's catalogue is a Debian package of its own; without it the standard buttons stay English.
    if (qtCatalogue.load(QStringLiteral("qtbase_") + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtCatalogue);
    const bool loaded = hostCatalogue.load(QStringLiteral(":/ft-host/translations/ft-host_") + language);
    if (loaded)
        QCoreApplication::installTranslator(&hostCatalogue);
    // Only the host catalogue decides the result; a missing Qt catalogue is not reported.
    return loaded;
}
