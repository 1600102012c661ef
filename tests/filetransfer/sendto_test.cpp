// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include "sendtointegration.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

// Fixture for the desktop integration tests: every path is built with path(), and each test starts
// with a desktop session so that onLogin writes the desktop files.
class SendToTest : public PluginFixture
{
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        // This is set after the base SetUp, so it overrides what the base chose; a test that needs
        // a headless client sets it back to false before calling onLogin.
        host.desktopSession = true;
    }
    QString serviceMenu() const { return path(QStringLiteral("xdg/kio/servicemenus/Tavrin-sendto.desktop")); }
    // The script's file name is the menu label itself, ending in one ellipsis character (U+2026)
    // rather than three dots.
    QString script() const { return path(QStringLiteral("xdg/nautilus/scripts/Send to contact\u2026")); }
    // name defaults to Tavrin, the host name the fixture starts with;
    // ARenamedHostLeavesTheOldEntry passes another name.
    QString entry(const QString &name = QStringLiteral("Tavrin")) const
    {
        return path(QStringLiteral("xdg/applications/%1.desktop").arg(name));
    }
    QByteArray entryText()
    {
        QFile file(entry());
        // An entry that cannot be opened reads as empty, so the content checks fail instead of
        // reading a missing file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(SendToTest, LoginOfAnUnmanagedInstallationWritesTheEntry)
{
    plugin->onLogin();
    const QByteArray text = entryText();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nName=Tavrin\n"));
    // Exec quotes the test binary's own path and passes /SendTo with %F, the desktop-entry field
    // code that expands to the selected files as separate arguments.
    EXPECT_TRUE(text.contains("\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" /SendTo %F\n"));
    EXPECT_TRUE(text.contains("\nIcon=document-send\n"));
    // Listed as an opener of folders, it would become their default one.
    EXPECT_FALSE(text.contains("inode/directory"));
}

// Every test run and headless client once wrote an entry that started it with "/SendTo".
TEST_F(SendToTest, AClientWithoutADesktopSessionLeavesTheDesktopAlone)
{
    host.desktopSession = false;
    // A file of the user's own already sits at the entry path and must come through login byte for
    // byte.
    makeFile(QStringLiteral("xdg/applications/Tavrin.desktop"), "the user's own");
    plugin->onLogin();
    EXPECT_EQ(entryText(), QByteArray("the user's own"));
    EXPECT_FALSE(QFile::exists(serviceMenu()));
    EXPECT_FALSE(QFile::exists(script()));
}

TEST_F(SendToTest, TheContextActionsComeAndGoWithTheSetting)
{
    plugin->onLogin();
    const QByteArray executable = QCoreApplication::applicationFilePath().toUtf8();
    QFile menu(serviceMenu());
    ASSERT_TRUE(menu.open(QIODevice::ReadOnly));
    const QByteArray menuText = menu.readAll();
    EXPECT_TRUE(menuText.contains("\nX-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"));
    EXPECT_TRUE(menuText.contains("\nName=Send to contact\u2026\n"));
    EXPECT_TRUE(menuText.contains("\nExec=\"" + executable + "\" /SendTo %F\n"));
    QFile gnome(script());
    ASSERT_TRUE(gnome.open(QIODevice::ReadOnly));
    // The script execs the binary in single quotes and forwards every argument with "$@", so a
    // file name with spaces stays one argument.
    EXPECT_EQ(gnome.readAll(), "#!/bin/sh\nexec '" + executable + "' /SendTo \"$@\"\n");
    // KDE lists only executable service menus; GNOME Files runs only executable scripts.
    EXPECT_TRUE(QFileInfo(serviceMenu()).permissions() & QFile::ExeOwner);
    EXPECT_TRUE(QFileInfo(script()).permissions() & QFile::ExeOwner);

    // The field is changed and then saved; the files are removed only as part of saveSettings.
    context().settings.explorerIntegration = false;
    context().saveSettings();
    EXPECT_FALSE(QFile::exists(serviceMenu()));
    EXPECT_FALSE(QFile::exists(script()));
}

TEST(SendToScript, TheExecutableIsOneShellWord)
{
    // Worked example: /opt/it's $here/host is single-quoted, its embedded quote becomes '\''
    // (close, escaped quote, reopen), and $here stays literal because single quotes stop
    // expansion.
    EXPECT_EQ(SendToIntegration::scriptText(QStringLiteral("/opt/it's $here/host")),
              QByteArray("#!/bin/sh\nexec '/opt/it'\\''s $here/host' /SendTo \"$@\"\n"));
}

TEST_F(SendToTest, TurningTheSettingOffRemovesTheEntry)
{
    plugin->onLogin();
    ASSERT_TRUE(QFile::exists(entry()));
    context().settings.explorerIntegration = false;
    context().saveSettings();
    EXPECT_FALSE(QFile::exists(entry()));
}

TEST_F(SendToTest, SavingReplacesAnExistingEntry)
{
    makeFile(QStringLiteral("xdg/applications/Tavrin.desktop"), "stale");
    // With the setting on, saving rewrites the stale file instead of keeping it.
    context().settings.explorerIntegration = true;
    context().saveSettings();
    EXPECT_TRUE(entryText().startsWith("[Desktop Entry]\n"));
}

TEST_F(SendToTest, ARenamedHostLeavesTheOldEntry)
{
    plugin->onLogin();
    // After the rename, saving writes an entry under the new name and leaves the one under Tavrin
    // in place.
    host.appName = u"Other";
    context().saveSettings();
    EXPECT_TRUE(QFile::exists(entry()));
    EXPECT_TRUE(QFile::exists(entry(QStringLiteral("Other"))));
}

TEST_F(SendToTest, ManagedInstallationWritesNoEntry)
{
    host.managed = true;
    plugin->onLogin();
    EXPECT_FALSE(QFile::exists(entry()));
}

TEST_F(SendToTest, NamesThatAreNoFileNamesWriteNothing)
{
    // entryPath returns an empty path for a name with a separator, for the parent name .. and for
    // the empty name.
    EXPECT_TRUE(SendToIntegration::entryPath(QStringLiteral("../evil")).isEmpty());
    EXPECT_TRUE(SendToIntegration::entryPath(QStringLiteral("..")).isEmpty());
    EXPECT_TRUE(SendToIntegration::entryPath(QString()).isEmpty());
    // A name containing a slash must not create a subfolder under applications.
    SendToIntegration::update(true, QStringLiteral("a/b"), QStringLiteral("/bin/host"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("xdg/applications/a/b.desktop"))));
}

TEST_F(SendToTest, ExecutablePathIsQuotedAndEscaped)
{
    // Name turns the newline into \n. In Exec, $, backslash and double quote each get a backslash
    // inside the quoted argument, and then every backslash is doubled for the file's string
    // escaping, so $ ends up as \\$; % becomes %% so it is not read as a field code.
    const QByteArray text = SendToIntegration::entryText(QStringLiteral("A\nB"), QStringLiteral("/opt/my $app\\\"x\"/100%/host"));
    EXPECT_TRUE(text.contains("\nName=A\\nB\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/my \\\\$app\\\\\\\\\\\\\"x\\\\\"/100%%/host\" /SendTo %F\n")) << text.constData();
}

TEST_F(SendToTest, XdgDataHomeDefaultsToTheHomeFolder)
{
    // XDG_DATA_HOME unset and XDG_DATA_HOME holding a relative path both fall back to
    // ~/.local/share/applications.
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SendToIntegration::applicationsFolder(), QDir::homePath() + QStringLiteral("/.local/share/applications"));
    qputenv("XDG_DATA_HOME", "relative/path");
    EXPECT_EQ(SendToIntegration::applicationsFolder(), QDir::homePath() + QStringLiteral("/.local/share/applications"));
}
