// SPDX-License-Identifier: MIT
// The host's language: picked from the command line or the environment, its own texts and
// Qt's standard buttons translated, and the plugin told the same language.
#include "hostlanguage.h"
#include "hostnetwork.h"
#include "hostwindow.h"
#include "pluginhost.h"
#include "profilecertificate.h"
#include "roster.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A locale string goes in and the lowercase language alone comes out. The part after _, -, . or @
// is dropped, so ar_EG.UTF-8 gives ar and FR gives fr. C, C.UTF-8, POSIX, a path-like ../de and
// the empty string all give an empty language.
struct NormaliseRow {
    const char *name;
    const char *locale;
    const char *language;
};

class Normalise : public ::testing::TestWithParam<NormaliseRow>
{
};

TEST_P(Normalise, TakesTheLanguagePart)
{
    EXPECT_EQ(HostLanguage::normalise(QString::fromUtf8(GetParam().locale)), QString::fromUtf8(GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, Normalise,
    ::testing::Values(NormaliseRow{"Plain", "de", "de"}, NormaliseRow{"Territory", "de_DE", "de"},
                      NormaliseRow{"Codeset", "ar_EG.UTF-8", "ar"}, NormaliseRow{"Dash", "pt-BR", "pt"},
                      NormaliseRow{"Modifier", "sr_RS@latin", "sr"}, NormaliseRow{"Upper", "FR", "fr"},
                      NormaliseRow{"C", "C", ""}, NormaliseRow{"CUtf8", "C.UTF-8", ""}, NormaliseRow{"Posix", "POSIX", ""},
                      NormaliseRow{"Path", "../de", ""}, NormaliseRow{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<NormaliseRow> &info) { return std::string(info.param.name); });

struct EnvironmentRow {
    const char *name;
    std::map<const char *, const char *> variables;
    const char *language;
};

// SetUp records the four variables and TearDown restores each one. Variables that were unset come
// back from qgetenv as a null QByteArray and are unset again, so one row's environment never
// carries into the next test.
class Environment : public ::testing::TestWithParam<EnvironmentRow>
{
protected:
    void SetUp() override
    {
        for (const char *name : Names)
            saved[name] = qgetenv(name);
    }
    void TearDown() override
    {
        for (const auto &[name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    // The variables in gettext's order of precedence; the Environment rows check this order.
    static constexpr const char *Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<const char *, QByteArray> saved;
};

TEST_P(Environment, PicksTheLanguageAsGettextWould)
{
    // All four are cleared before the row's own are set, so the runner's locale cannot decide the
    // result.
    for (const char *name : Names)
        qunsetenv(name);
    for (const auto &[name, value] : GetParam().variables)
        qputenv(name, value);
    EXPECT_EQ(HostLanguage::fromEnvironment(), QString::fromUtf8(GetParam().language));
}

// With nothing set the answer is en. LC_ALL beats LANG. LANGUAGE beats both and is a colon list
// whose first non-empty entry counts, so :he gives he. A C locale in LC_ALL makes LANGUAGE be
// ignored and gives en.
INSTANTIATE_TEST_SUITE_P(
    Variables, Environment,
    ::testing::Values(EnvironmentRow{"Nothing", {}, "en"}, EnvironmentRow{"Lang", {{"LANG", "de_DE.UTF-8"}}, "de"},
                      EnvironmentRow{"LcAllBeforeLang", {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr"},
                      EnvironmentRow{"LanguageList", {{"LANGUAGE", "ar:de"}, {"LANG", "de_DE.UTF-8"}}, "ar"},
                      EnvironmentRow{"LanguageSkipsEmpty", {{"LANGUAGE", ":he"}, {"LANG", "de_DE.UTF-8"}}, "he"},
                      EnvironmentRow{"CLocaleIgnoresLanguage", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "en"}),
    [](const ::testing::TestParamInfo<EnvironmentRow> &info) { return std::string(info.param.name); });

// Every catalogue language the test expects to install, en included.
const char *const hostLanguages[] = {"en", "ja", "tr", "it", "pt", "ko", "ru", "de", "ar",
                                     "zh", "he", "fr", "cs", "bg", "es", "sk", "fa", "pl"};

class HostCatalogue : public ::testing::TestWithParam<const char *>
{
};

// For each catalogue, Settings must keep its trailing ellipsis U+2026 and the launcher message
// must keep the program name ft-host. The title pattern with %1 must stay untranslated, so the
// argument still has its place. Every language except en must actually change the Settings text.
TEST_P(HostCatalogue, TranslatesTheWindowTextsAndKeepsThePlaceholders)
{
    HostLanguage language;
    ASSERT_TRUE(language.install(QString::fromLatin1(GetParam())));
    const QString settings = QCoreApplication::translate("HostWindow", "Settings…");
    const QString missing = QCoreApplication::translate("SendToLauncher", "No ft-host is running. Start it, then send the files again.");
    EXPECT_TRUE(settings.endsWith(QChar(0x2026))) << settings.toStdString();
    EXPECT_TRUE(missing.contains(QLatin1String("ft-host"))) << missing.toStdString();
    EXPECT_EQ(QCoreApplication::translate("HostWindow", "Tavrin - %1"), QStringLiteral("Tavrin - %1"));
    if (QByteArray(GetParam()) != "en") {
        EXPECT_NE(settings, QStringLiteral("Settings…"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HostCatalogue, ::testing::ValuesIn(hostLanguages),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

// Installing de is expected to bring in Qt's own QPlatformTheme texts as well, so standard buttons
// such as Cancel follow the host's language.
TEST(HostLanguage, QtsStandardButtonsFollow)
{
    HostLanguage language;
    ASSERT_TRUE(language.install(QStringLiteral("de")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

// A language without a catalogue makes install return false and leaves the English source texts in
// effect.
TEST(HostLanguage, AnUnknownLanguageLeavesEnglish)
{
    HostLanguage language;
    EXPECT_FALSE(language.install(QStringLiteral("xx")));
    EXPECT_EQ(QCoreApplication::translate("HostWindow", "Settings…"), QStringLiteral("Settings…"));
}

// Writes a two-user roster (ids 1001 and 1002, both on loopback with port 0) into a temporary
// folder and loads it. It then loads or creates the certificate for login alice-1 under the
// profile folder and gives it to the HostNetwork. Each test starts a PluginHost as user 1001.
class HostWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile rosterFile(dir.filePath(QStringLiteral("roster.json")));
        ASSERT_TRUE(rosterFile.open(QIODevice::WriteOnly));
        rosterFile.write(R"({"users": [
          {"id": "1001", "login": "alice", "displayName": "Alice", "firstName": "Alice", "lastName": "", "status": 1, "kind": 0,
           "logins": [{"key": "alice-1", "address": "127.0.0.1:0"}]},
          {"id": "1002", "login": "bob", "displayName": "Bob", "firstName": "Bob", "lastName": "", "status": 1, "kind": 0,
           "logins": [{"key": "bob-1", "address": "127.0.0.1:0"}]}]})");
        rosterFile.close();
        QString error;
        ASSERT_TRUE(roster.load(rosterFile.fileName(), error)) << error.toStdString();
        // The plugin under test is the one named by the build's FT_PLUGIN_PATH definition.
        options.pluginPath = QStringLiteral(FT_PLUGIN_PATH);
        options.profileFolder = dir.filePath(QStringLiteral("alice"));
        network = std::make_unique<HostNetwork>(roster, "1001", "alice-1", dir.filePath(QStringLiteral("run")));
        ASSERT_TRUE(identity.loadOrCreate(options.profileFolder, QStringLiteral("alice-1"), error)) << error.toStdString();
        network->setIdentity(&identity);
    }
    void TearDown() override { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    QTemporaryDir dir;
    Roster roster;
    ProfileCertificate identity;
    PluginHost::Options options;
    std::unique_ptr<HostNetwork> network;
};

// The host once hard-coded English for the plugin: "Settings" in a German menu.
TEST_F(HostWindowTest, TheWindowAndThePluginShowTheChosenLanguage)
{
    // The host's own catalogue and the plugin's options.language are both set to ar. The window's
    // actions and the plugin's menu are then each expected in that language.
    HostLanguage language;
    ASSERT_TRUE(language.install(QStringLiteral("ar")));
    options.language = QStringLiteral("ar");
    PluginHost host(roster, "1001", "alice-1", network.get(), options);
    QString error;
    ASSERT_TRUE(host.start(error)) << error.toStdString();
    {
        // The window lives in an inner scope, so it is destroyed before host.stop() runs.
        HostWindow window(&host);
        const auto *settings = window.findChild<QAction *>(QStringLiteral("actionSettings"));
        ASSERT_NE(settings, nullptr);
        // The Settings action is expected to carry the ar catalogue's text, ellipsis included.
        EXPECT_EQ(settings->text(), QStringLiteral("الإعدادات…"));
        const auto *menu = window.findChild<QMenu *>(QStringLiteral("menuPlugin"));
        ASSERT_NE(menu, nullptr);
        // The plugin's menu title only needs to differ from the English default, which shows that
        // the plugin received the language.
        EXPECT_NE(menu->title(), QStringLiteral("File Transfer"));
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    }
    host.stop();
}

// The style's tint of the selected row once washed the contact's initial out.
TEST_F(HostWindowTest, TheSelectedContactKeepsItsInitialReadable)
{
    // The roster has two users but the list has one row, so the running user 1001 is expected to
    // be left out of the contact list.
    PluginHost host(roster, "1001", "alice-1", network.get(), options);
    QString error;
    ASSERT_TRUE(host.start(error)) << error.toStdString();
    {
        HostWindow window(&host);
        const auto *contacts = window.findChild<QListWidget *>(QStringLiteral("listContacts"));
        ASSERT_NE(contacts, nullptr);
        ASSERT_EQ(contacts->count(), 1);
        const QIcon icon = contacts->item(0)->icon();
        // The 32 px Selected and Normal pixmaps must be the same image, so selecting the row does
        // not tint the contact's icon.
        EXPECT_EQ(icon.pixmap(32, QIcon::Selected).toImage(), icon.pixmap(32, QIcon::Normal).toImage());
        EXPECT_FALSE(QApplication::windowIcon().isNull()) << "every window has an icon";
    }
    host.stop();
}

} // namespace
