// SPDX-License-Identifier: MIT
#include "../pluginfixture.h"

#include "antivir/antivirussettings.h"
#include "pathconvert.h"
#include "ui/filetransfersettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Logs the plugin in before each test, and sets the hook so that showSettings builds the real
// settings window.
class SettingsWindowTest : public PluginFixture
{
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        if (HasFatalFailure())
            return;
        plugin->onLogin();
        // The real window, as the plugin makes it.
        context().hooks.createSettingsDialog = [] { return static_cast<QWidget *>(new FileTransferSettings()); };
    }
    void TearDown() override
    {
        // Deferred deletes are flushed after the fixture tears down, so windows closed with
        // deleteLater are gone before the next test.
        PluginFixture::TearDown();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns null when the context's dialog is missing or is not a FileTransferSettings.
    FileTransferSettings *openSettings()
    {
        plugin->showSettings();
        return qobject_cast<FileTransferSettings *>(context().settingsDialog.data());
    }
    // Clicks the antivirus button and returns the first AntivirusSettings child of the window, or
    // null when there is none.
    AntivirusSettings *openAntivirus(FileTransferSettings *window)
    {
        window->findChild<QPushButton *>(QStringLiteral("btnAvSettings"))->click();
        return window->findChild<AntivirusSettings *>();
    }
    template <typename T>
    static T *child(QWidget *parent, const char *name)
    {
        return parent->findChild<T *>(QString::fromLatin1(name));
    }
    // Reads data/config.ini under the fixture folder. An empty string means the file was never
    // written.
    QString storedConfig() const
    {
        QFile file(path(QStringLiteral("data/config.ini")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_F(SettingsWindowTest, SecondShowSettingsRaisesTheSameWindow)
{
    // A QPointer so that a deleted window would read as null. A second showSettings must give the
    // same object, kept once among the top-level widgets and never nested inside itself.
    QPointer<FileTransferSettings> first = openSettings();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->objectName(), QStringLiteral("SettingsDialog"));
    EXPECT_EQ(first->property("class").toString(), QStringLiteral("Frame FileTransferPlugin"));
    EXPECT_EQ(openSettings(), first.data());
    EXPECT_EQ(QApplication::topLevelWidgets().count(first.data()), 1);
    EXPECT_EQ(first->findChildren<FileTransferSettings *>().size(), 0);
}

TEST_F(SettingsWindowTest, WindowShowsTheLoadedSettings)
{
    context().settings.sendAutoClose = true;
    context().settings.receiveAutoClose = false;
    // The folder is stored in library form, and the window must show it converted back to the
    // native path.
    context().settings.defaultSaveFolder = pathconvert::toLibraryPath(path(QStringLiteral("saves")));
    FileTransferSettings *window = openSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(child<QCheckBox>(window, "checkCloseSendDialog")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(window, "checkCloseReceiveDialog")->isChecked());
    EXPECT_EQ(child<QLineEdit>(window, "editPath")->text(), path(QStringLiteral("saves")));
    EXPECT_FALSE(child<QCheckBox>(window, "checkKeepTheLastSavePath")->isHidden());
}

TEST_F(SettingsWindowTest, OkStoresTheFlagsAndAnEmptyFolderBecomesReceivedFiles)
{
    QPointer<FileTransferSettings> window = openSettings();
    ASSERT_TRUE(window);
    child<QCheckBox>(window, "checkCloseReceiveDialog")->setChecked(true);
    child<QCheckBox>(window, "checkKeepTheLastSavePath")->setChecked(false);
    child<QLineEdit>(window, "editPath")->clear();
    child<QPushButton>(window, "OK")->click();
    // Runs the window's deferred deletion, so the QPointer must now be null and the context must
    // no longer hold the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(window); // closed windows delete themselves
    EXPECT_EQ(context().settingsDialog, nullptr);
    EXPECT_TRUE(context().settings.receiveAutoClose);
    EXPECT_FALSE(context().settings.keepLastSavePath);
    // An emptied folder field is stored as docs/Received Files under the fixture folder, in
    // library form.
    EXPECT_EQ(context().settings.defaultSaveFolder, pathconvert::toLibraryPath(path(QStringLiteral("docs/Received Files"))));
    EXPECT_TRUE(storedConfig().contains(QStringLiteral("<receive_auto_close>yes</receive_auto_close>")));
}

TEST_F(SettingsWindowTest, ManagedInstallationHidesKeepLastPathAndKeepsItsValue)
{
    // Turning managed on and logging in again reloads the settings that way. After OK, the hidden
    // checkbox must leave keepLastSavePath false.
    host.managed = true;
    plugin->onLogin();
    ASSERT_FALSE(context().settings.keepLastSavePath);
    FileTransferSettings *window = openSettings();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(child<QCheckBox>(window, "checkKeepTheLastSavePath")->isHidden());
    child<QPushButton>(window, "OK")->click();
    EXPECT_FALSE(context().settings.keepLastSavePath);
}

TEST_F(SettingsWindowTest, EnterPressesCancel)
{
    QPointer<FileTransferSettings> window = openSettings();
    ASSERT_TRUE(window);
    child<QCheckBox>(window, "checkCloseSendDialog")->setChecked(true);
    QLineEdit *folder = child<QLineEdit>(window, "editPath");
    folder->setText(QStringLiteral("/elsewhere"));
    folder->setFocus();
    // Return in the folder field closes the window as Cancel does. Neither edit reaches the
    // settings, and config.ini is never written.
    QTest::keyClick(folder, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(window);
    EXPECT_FALSE(context().settings.sendAutoClose);
    EXPECT_NE(context().settings.defaultSaveFolder, "\\elsewhere");
    EXPECT_TRUE(storedConfig().isEmpty());
}

TEST_F(SettingsWindowTest, AntivirusSettingsOpenOnceAsAChild)
{
    FileTransferSettings *window = openSettings();
    ASSERT_NE(window, nullptr);
    AntivirusSettings *first = openAntivirus(window);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // A second click gives back the same dialog, and the window keeps a single AntivirusSettings
    // child.
    EXPECT_EQ(openAntivirus(window), first);
    EXPECT_EQ(window->findChildren<AntivirusSettings *>().size(), 1);
}

// ---- antivirus settings

class AntivirusSettingsTest : public SettingsWindowTest
{
protected:
    AntivirusSettings *open() { return openAntivirus(openSettings()); }
};

TEST_F(AntivirusSettingsTest, ProductNameOrNoneIsShownInParentheses)
{
    // The label first shows the no-product text. The LanguageChange event makes the dialog read
    // antivirusName again and rebuild the label.
    antivirusName = QString();
    AntivirusSettings *dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QLabel>(dialog, "lblInstalledAvName")->text(), QStringLiteral("(No antivirus software detected)"));
    antivirusName = QStringLiteral("ClamAV 1.4.6");
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog, &change);
    EXPECT_EQ(child<QLabel>(dialog, "lblInstalledAvName")->text(), QStringLiteral("(ClamAV 1.4.6)"));
}

// Mended: a scanner without signatures was offered as usable and failed every scan.
TEST_F(AntivirusSettingsTest, AProductWithoutSignaturesSaysSoAndHowToGetThem)
{
    antivirusName = QStringLiteral("ClamAV 1.4.6");
    // With a product name but no signatures, the label explains how to get a database. Even with
    // scanning on and the installed product chosen, isScanConfigured stays false.
    antivirusSignatures = false;
    AntivirusSettings *dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(child<QLabel>(dialog, "lblInstalledAvName")->text(),
              QStringLiteral("(ClamAV 1.4.6 was found, but it has no signature database: nothing is scanned. "
                             "Run \"freshclam\" as administrator to get one)"));
    context().settings.scanOnComplete = true;
    context().settings.scanExternalTool = false;
    EXPECT_FALSE(context().isScanConfigured()) << "no scan is attempted, as with no product at all";
}

TEST_F(AntivirusSettingsTest, LoadedSettingsChooseTheToolAndEnableItsFrames)
{
    // A custom tool with scanning on selects the custom radio button, enables both frames and
    // fills both fields from the settings.
    context().settings.scanOnComplete = true;
    context().settings.scanExternalTool = true;
    context().settings.usedAvFilePath = "/opt/tool";
    context().settings.usedAvNameCmdName = "--scan $path";
    AntivirusSettings *dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(child<QRadioButton>(dialog, "rbCustom")->isChecked());
    EXPECT_TRUE(child<QFrame>(dialog, "frmAvSettings")->isEnabled());
    EXPECT_TRUE(child<QFrame>(dialog, "frmCustomTool")->isEnabled());
    EXPECT_EQ(child<QLineEdit>(dialog, "lnAvPath")->text(), QStringLiteral("/opt/tool"));
    EXPECT_EQ(child<QLineEdit>(dialog, "lnAvCmdLine")->text(), QStringLiteral("--scan $path"));
}

TEST_F(AntivirusSettingsTest, WithScanningOffTheChoiceIsDisabledButStillStored)
{
    // With scanning off the frame is disabled, but the controls still take values. OK stores the
    // choice, the path with its blank as typed, and "/scan" as "/scan$path", both in memory and in
    // config.ini.
    context().settings.scanOnComplete = false;
    AntivirusSettings *dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(child<QFrame>(dialog, "frmAvSettings")->isEnabled());
    EXPECT_TRUE(child<QRadioButton>(dialog, "rbInstalledAv")->isChecked());
    child<QRadioButton>(dialog, "rbCustom")->setChecked(true);
    child<QLineEdit>(dialog, "lnAvPath")->setText(QStringLiteral("/opt/av tool"));
    child<QLineEdit>(dialog, "lnAvCmdLine")->setText(QStringLiteral("/scan"));
    child<QPushButton>(dialog, "btnOk")->click();

    EXPECT_FALSE(context().settings.scanOnComplete);
    EXPECT_TRUE(context().settings.scanExternalTool);
    EXPECT_EQ(context().settings.usedAvFilePath, "/opt/av tool");
    EXPECT_EQ(context().settings.usedAvNameCmdName, "/scan$path");
    EXPECT_TRUE(storedConfig().contains(QStringLiteral("<used_av_name_cmd_name>/scan$path</used_av_name_cmd_name>")));
}

TEST_F(AntivirusSettingsTest, CancelDiscards)
{
    // Cancel discards both edits: scanning stays on as the fixture loads it, and the command line
    // stays empty.
    AntivirusSettings *dialog = open();
    ASSERT_NE(dialog, nullptr);
    child<QCheckBox>(dialog, "chkAvCheck")->setChecked(false);
    child<QLineEdit>(dialog, "lnAvCmdLine")->setText(QStringLiteral("-x"));
    child<QPushButton>(dialog, "btnCancel")->click();
    EXPECT_TRUE(context().settings.scanOnComplete);
    EXPECT_TRUE(context().settings.usedAvNameCmdName.empty());
}

} // namespace
