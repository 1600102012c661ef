// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTranslator>

// The language the host shows: Qt's own catalogue for the standard buttons and the host's
// catalogue for its window texts, picked from --language or the user's environment.
class HostLanguage final
{
public:
    HostLanguage() = default;
    ~HostLanguage();
    HostLanguage(const HostLanguage &) = delete;
    HostLanguage &operator=(const HostLanguage &) = delete;

    // The language part of a locale name: "de" from "de_DE.UTF-8", "pt" from "pt-BR";
    // empty for "C", "POSIX" and what is no language code.
    static QString normalise(const QString &locale);
    // The first usable language of LANGUAGE (a colon list), else of the first set of LC_ALL,
    // LC_MESSAGES and LANG; "en" for the C locale and when none names a language.
    static QString fromEnvironment();
    // Installs both catalogues for the language, replacing those of an earlier call; false
    // when the host has no catalogue of its own for it (its texts then stay English).
    bool install(const QString &language);

private:
    QTranslator qtCatalogue;
    QTranslator hostCatalogue;
};
