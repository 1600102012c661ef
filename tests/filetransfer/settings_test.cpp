// SPDX-License-Identifier: MIT
#include "pluginfixture.h"

#include "lib_qelvan/xmlnode.h"

#include <QDir>
#include <QFile>

class SettingsTest : public PluginFixture
{
protected:
    // Writes the XML settings document to data/config.ini, even though the file name ends in .ini;
    // an empty result from makeFile means the file was not written, which is a fatal failure that
    // ends this helper.
    void writeConfig(const QByteArray &text) { ASSERT_FALSE(makeFile(QStringLiteral("data/config.ini"), text).isEmpty()); }
    const FileTransferSettingsData &settings() { return context().settings; }
    // Builds the default save folder the tests expect: the documents path with every '/' turned
    // into '\', then "\Received Files". For a docs path of /tmp/t/docs the expected value is
    // \tmp\t\docs\Received Files.
    std::string receivedFiles() const { return (path(QStringLiteral("docs")).replace('/', '\\') + "\\Received Files").toStdString(); }
};

// With no config file, login applies the defaults and creates the Received Files folder under the
// documents folder.
TEST_F(SettingsTest, DefaultsWithoutAFile)
{
    plugin->onLogin();
    EXPECT_FALSE(settings().sendAutoClose);
    EXPECT_FALSE(settings().receiveAutoClose);
    EXPECT_TRUE(settings().keepLastSavePath);
    EXPECT_TRUE(settings().explorerIntegration); // an unmanaged installation integrates by default
    EXPECT_TRUE(settings().scanOnComplete);
    EXPECT_FALSE(settings().scanExternalTool);
    EXPECT_TRUE(settings().usedAvFilePath.empty());
    EXPECT_TRUE(settings().usedAvNameCmdName.empty());
    EXPECT_EQ(settings().defaultSaveFolder, receivedFiles());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("docs/Received Files"))).isDir());
}

// A managed host turns off explorer integration and keeping the last save path when no file says
// otherwise.
TEST_F(SettingsTest, ManagedInstallationDefaults)
{
    host.managed = true;
    plugin->onLogin();
    EXPECT_FALSE(settings().explorerIntegration);
    EXPECT_FALSE(settings().keepLastSavePath);
}

// One text for a boolean element and the value the plugin must read from it.
struct BoolCase {
    const char *text;
    bool expected;
};

class BooleanTexts : public SettingsTest, public ::testing::WithParamInterface<BoolCase>
{
};

TEST_P(BooleanTexts, LoadAsExpected)
{
    // The same text goes into send_auto_close, whose default is false, and scan_on_complete, whose
    // default is true. A true result is visible on the first and a false result on the second, so
    // neither outcome could come from a default.
    writeConfig(QByteArray("<config><send_auto_close>") + GetParam().text
                + "</send_auto_close><scan_on_complete>" + GetParam().text + "</scan_on_complete></config>");
    plugin->onLogin();
    EXPECT_EQ(settings().sendAutoClose, GetParam().expected);
    EXPECT_EQ(settings().scanOnComplete, GetParam().expected);
}

// "yes" and "true" in any letter case, and "1", read as true. Every other non-empty text reads as
// false rather than keeping the default, including "on", "2" and "yes" followed by more words.
INSTANTIATE_TEST_SUITE_P(SettingsTest, BooleanTexts,
                         ::testing::Values(BoolCase{"Yes", true}, BoolCase{"yes", true}, BoolCase{"TRUE", true},
                                           BoolCase{"1", true}, BoolCase{"on", false}, BoolCase{"no", false},
                                           BoolCase{"2", false}, BoolCase{"yes please", false}));

// An empty element, written as an open/close pair or self-closing, keeps the default: false for
// sendAutoClose and true for scanOnComplete.
TEST_F(SettingsTest, EmptyElementKeepsTheDefault)
{
    writeConfig("<config><send_auto_close></send_auto_close><scan_on_complete/></config>");
    plugin->onLogin();
    EXPECT_FALSE(settings().sendAutoClose);
    EXPECT_TRUE(settings().scanOnComplete);
}

// Every key gets a value other than its default. The save folder lies under the test directory and
// does not exist until login creates it, which the last check confirms.
TEST_F(SettingsTest, StoredValuesAreRead)
{
    const QString folder = path(QStringLiteral("mine"));
    // The folder path is inserted into the XML as raw UTF-8 without escaping.
    writeConfig("<config><receive_auto_close>yes</receive_auto_close><keep_last_save_path>no</keep_last_save_path>"
                "<default_save_folder>"
                + folder.toUtf8()
                + "</default_save_folder><scan_external_tool>yes</scan_external_tool>"
                  "<used_av_file_path>/usr/bin/scan</used_av_file_path><used_av_name_cmd_name>scan $path"
                  "</used_av_name_cmd_name><explorer_integration>no</explorer_integration></config>");
    plugin->onLogin();
    EXPECT_TRUE(settings().receiveAutoClose);
    EXPECT_FALSE(settings().keepLastSavePath);
    EXPECT_EQ(settings().defaultSaveFolder, folder.toStdString());
    EXPECT_TRUE(settings().scanExternalTool);
    EXPECT_EQ(settings().usedAvFilePath, "/usr/bin/scan");
    EXPECT_EQ(settings().usedAvNameCmdName, "scan $path");
    EXPECT_FALSE(settings().explorerIntegration);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// On a managed host the stored keep_last_save_path and default_save_folder are replaced by the
// managed defaults. The stored explorer_integration of yes is still honoured, unlike the managed
// default.
TEST_F(SettingsTest, ManagedInstallationOverridesTheStoredFolderAndKeepLastPath)
{
    host.managed = true;
    writeConfig("<config><keep_last_save_path>yes</keep_last_save_path><default_save_folder>/somewhere/else"
                "</default_save_folder><explorer_integration>yes</explorer_integration></config>");
    plugin->onLogin();
    EXPECT_FALSE(settings().keepLastSavePath);
    EXPECT_EQ(settings().defaultSaveFolder, receivedFiles());
    EXPECT_TRUE(settings().explorerIntegration);
}

// Saving writes exactly nine child elements under <config>, in the order listed below. Reloading
// them after a reset to defaults gives back the changed values, including a command that contains
// '&', which the XML must escape and restore.
TEST_F(SettingsTest, SavedFileHoldsTheNineKeysInOrder)
{
    plugin->onLogin();
    context().settings.sendAutoClose = true;
    context().settings.usedAvNameCmdName = "a & b";
    // Removing the data folder first means saveSettings must create the folder itself before
    // writing.
    QDir(path(QStringLiteral("data"))).removeRecursively();
    context().saveSettings();

    QFile file(path(QStringLiteral("data/config.ini")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    qelvan::XmlNode document;
    ASSERT_TRUE(document.parse(file.readAll().toStdString()));
    EXPECT_EQ(document.name(), "config");
    const std::vector<std::string> keys = {"send_auto_close", "receive_auto_close", "default_save_folder",
                                           "keep_last_save_path", "scan_on_complete", "scan_external_tool",
                                           "used_av_file_path", "used_av_name_cmd_name", "explorer_integration"};
    ASSERT_EQ(document.childCount(), static_cast<int>(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(document.childAt(static_cast<int>(i))->name(), keys[i]);
    // Booleans are written as the words "yes" and "no".
    EXPECT_EQ(document.child("send_auto_close")->value(), "yes");
    EXPECT_EQ(document.child("receive_auto_close")->value(), "no");
    EXPECT_EQ(document.child("used_av_name_cmd_name")->value(), "a & b");

    // Resetting to defaults before loading shows that the checked values come from the file and
    // not from memory.
    context().settings = FileTransferSettingsData();
    context().loadSettings();
    EXPECT_TRUE(settings().sendAutoClose);
    EXPECT_EQ(settings().usedAvNameCmdName, "a & b");
}

// The scanning settings and detected antivirus product for one case, with the answer
// isScanConfigured must give.
struct ScanCase {
    const char *name;
    bool scanOnComplete;
    bool external;
    const char *product;
    const char *toolPath;
    const char *toolCommand;
    bool expected;
};

class ScanConfigured : public PluginFixture, public ::testing::WithParamInterface<ScanCase>
{
};

TEST_P(ScanConfigured, Answers)
{
    const ScanCase &c = GetParam();
    context().settings.scanOnComplete = c.scanOnComplete;
    context().settings.scanExternalTool = c.external;
    context().settings.usedAvFilePath = c.toolPath;
    context().settings.usedAvNameCmdName = c.toolCommand;
    // The product name is given to the fixture as antivirusName, which is where the detected
    // antivirus name is read from.
    antivirusName = QString::fromUtf8(c.product);
    EXPECT_EQ(context().isScanConfigured(), c.expected);
}

// Scanning turned off answers false. With built-in scanning, a non-empty product name is enough
// and the tool fields play no part. With an external tool, both the path and the command must be
// non-empty, and the product name plays no part. Test names come from the name field.
INSTANTIATE_TEST_SUITE_P(
    SettingsTest, ScanConfigured,
    ::testing::Values(ScanCase{"Off", false, false, "ClamAV", "", "", false},
                      ScanCase{"ProductFound", true, false, "ClamAV 1.0", "", "", true},
                      ScanCase{"NoProduct", true, false, "", "/x", "x", false},
                      ScanCase{"ToolComplete", true, true, "", "/usr/bin/t", "t $path", true},
                      ScanCase{"ToolWithoutCommand", true, true, "ClamAV", "/usr/bin/t", "", false},
                      ScanCase{"ToolWithoutPath", true, true, "ClamAV", "", "t", false}),
    [](const ::testing::TestParamInfo<ScanCase> &info) { return std::string(info.param.name); });
