// SPDX-License-Identifier: MIT
#include "../pluginfixture.h"

#include "sessions/sessionregistry.h"
#include "ui/filedirdialog.h"
#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// Fixture shared by every dialog test: it logs the plugin in, registers bob, carol and dave with
// the host, and swaps the dialog's file and folder pickers for recorders, so no native picker ever
// opens.
class FileDirDialogTest : public PluginFixture
{
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        plugin->onLogin();
        host.addUser("bob", u"Bob");
        host.addUser("carol", u"Carol");
        host.addUser("dave", u"Dave");
        FileDirDialog::Pickers pickers;
        // Each file request is recorded, and the stub returns whatever pickedFiles holds at call
        // time; an empty list plays a cancelled picker, which the Cancelled cases expect to end as
        // Rejected.
        pickers.pickFiles = [this](QWidget *parent, const QString &title, const QString &start) {
            fileRequests.push_back({parent, title, start});
            return pickedFiles;
        };
        // Counts folder-picker runs; with no folderAnswer set it answers Rejected, which
        // CancelledFolderPickerEndsTheWholeDialog relies on.
        pickers.runFolderPicker = [this](QFileDialog &picker) {
            ++folderRequests;
            return folderAnswer ? folderAnswer(picker) : int(QDialog::Rejected);
        };
        FileDirDialog::setPickers(pickers);
    }
    void TearDown() override
    {
        // Both stubs capture this fixture, so they are cleared before it is destroyed rather than
        // left installed for later tests.
        FileDirDialog::setPickers({});
        PluginFixture::TearDown();
    }

    struct FileRequest {
        QWidget *parent;
        QString title;
        QString start;
    };
    std::vector<FileRequest> fileRequests;
    QStringList pickedFiles;
    int folderRequests = 0;
    std::function<int(QFileDialog &)> folderAnswer;
};

TEST_F(FileDirDialogTest, OneRecipientShowsPictureAndTitle)
{
    // A 50x25 picture, 4 bytes per pixel, all 0xff; fitting it into the 100x100 avatar keeps its
    // 2:1 shape, giving the 100x50 pixmap checked below.
    host.picture.w = 50;
    host.picture.h = 25;
    host.picture.pixels.assign(50 * 25 * 4, 0xff);
    host.users.at("bob").name = u"Bob Builder";

    FileDirDialog dialog({QStringLiteral("bob")});
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FileDirSingleDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Send files or folder to Bob Builder"));
    auto *avatar = dialog.findChild<QLabel *>(QStringLiteral("Avatar"));
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->property("class").toString(), QStringLiteral("Label Tavrin"));
    EXPECT_EQ(avatar->size(), QSize(100, 100));
    ASSERT_FALSE(avatar->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(avatar->pixmap(Qt::ReturnByValue).size(), QSize(100, 50));
    // The host counts no image still alive once the avatar is built.
    EXPECT_EQ(host.pictureRequests.back(), "bob 0 0");
    EXPECT_EQ(host.liveImages, 0);

    for (const char *name : {"Files", "Folder"}) {
        auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->property("class").toString(), QStringLiteral("Button FileTransfer"));
    }
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("Choose"))->text(), QStringLiteral("Please select"));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("Files"))->text(), QStringLiteral("Send files\u2026"));
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("Folder"))->text(), QStringLiteral("Send folder\u2026"));
    // A single recipient gets no user list.
    EXPECT_EQ(dialog.findChild<QTreeWidget *>(), nullptr);

    // The texts are set again on a language change, with the host's current name.
    host.users.at("bob").name = u"Robert";
    // The event is sent straight to the dialog, so the title is rebuilt from the renamed user
    // without any translator being installed.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Send files or folder to Robert"));
}

TEST_F(FileDirDialogTest, OpenFileManagerOnlyWhenTheTransferWindowExists)
{
    {
        // This dialog is built before transferDialog() is asked for, and its button stays hidden.
        FileDirDialog dialog({QStringLiteral("bob")});
        auto *open = dialog.findChild<QPushButton *>(QStringLiteral("OpenManager"));
        ASSERT_NE(open, nullptr);
        EXPECT_TRUE(open->isHidden());
    }

    TransferDialog *window = context().sessions.transferDialog();
    ASSERT_NE(window, nullptr);
    // Hiding the window first means its visibility after the click can only come from the button.
    window->hide();
    FileDirDialog dialog({QStringLiteral("bob")});
    auto *open = dialog.findChild<QPushButton *>(QStringLiteral("OpenManager"));
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isHidden());
    EXPECT_EQ(open->text(), QStringLiteral("Open file manager"));
    EXPECT_EQ(open->property("class").toString(), QStringLiteral("Button FileTransfer"));
    dialog.show();
    open->click();
    EXPECT_TRUE(window->isVisible());
    // Opening the file manager closes the chooser as a cancel: Rejected, with no paths.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.chosenPaths().isEmpty());
}

TEST_F(FileDirDialogTest, SeveralRecipientsAreListedByName)
{
    // "stranger" is not known to the host, so only two rows are expected.
    FileDirDialog dialog({QStringLiteral("carol"), QStringLiteral("stranger"), QStringLiteral("bob")});
    EXPECT_EQ(dialog.objectName(), QStringLiteral("FileDirMultipleDialog"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Send files or folder"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("lblTargetUsers"))->text(), QStringLiteral("Target users"));
    EXPECT_EQ(dialog.findChild<QLabel *>(QStringLiteral("Avatar")), nullptr);
    EXPECT_EQ(dialog.findChild<QPushButton *>(QStringLiteral("OpenManager")), nullptr);
    auto *users = dialog.findChild<QTreeWidget *>(QStringLiteral("treeUsers"));
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->headerItem()->text(0), QStringLiteral("User name"));
    EXPECT_FALSE(users->rootIsDecorated());
    // The stranger is unknown to the host and gets no row.
    ASSERT_EQ(users->topLevelItemCount(), 2);
    QStringList ids;
    for (int i = 0; i < users->topLevelItemCount(); ++i)
        ids << users->topLevelItem(i)->data(0, Qt::UserRole).toString();
    // Sorted because only which ids have rows is checked, not their order.
    ids.sort();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("bob"), QStringLiteral("carol")}));
    // The multi-recipient form asks the host for no pictures.
    EXPECT_EQ(host.pictureRequests.size(), 0u);
}

struct FilesCase {
    const char *name;
    QStringList recipients;
    QStringList picked;
    QDialog::DialogCode expected;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const FilesCase &filesCase, std::ostream *out)
{
    *out << filesCase.name;
}

class FileDirDialogFiles : public FileDirDialogTest, public ::testing::WithParamInterface<FilesCase>
{
};

TEST_P(FileDirDialogFiles, PickedFilesBecomeTheResult)
{
    // The stub will return these paths; an empty list makes the picker look cancelled.
    pickedFiles = GetParam().picked;
    FileDirDialog dialog(GetParam().recipients);
    dialog.findChild<QPushButton *>(QStringLiteral("Files"))->click();
    ASSERT_EQ(fileRequests.size(), 1u);
    // The picker is parented to the dialog, titled "Select files" and starts in the home
    // directory, for either form of the dialog.
    EXPECT_EQ(fileRequests[0].parent, &dialog);
    EXPECT_EQ(fileRequests[0].title, QStringLiteral("Select files"));
    EXPECT_EQ(fileRequests[0].start, QDir::homePath());
    // Accepted when files came back, Rejected when the list was empty, and the paths pass through
    // unchanged in both cases.
    EXPECT_EQ(dialog.result(), GetParam().expected);
    EXPECT_EQ(dialog.chosenPaths(), GetParam().picked);
}

// The lambda turns each case's name into the generated test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Forms, FileDirDialogFiles,
    ::testing::Values(
        FilesCase{"OneRecipient", {QStringLiteral("bob")}, {QStringLiteral("/a/1"), QStringLiteral("/a/2")},
                  QDialog::Accepted},
        FilesCase{"SeveralRecipients", {QStringLiteral("bob"), QStringLiteral("carol")}, {QStringLiteral("/a/1")},
                  QDialog::Accepted},
        FilesCase{"OneRecipientCancelled", {QStringLiteral("bob")}, {}, QDialog::Rejected},
        FilesCase{"SeveralRecipientsCancelled", {QStringLiteral("bob"), QStringLiteral("dave")}, {},
                  QDialog::Rejected}),
    [](const ::testing::TestParamInfo<FilesCase> &info) { return std::string(info.param.name); });

TEST_F(FileDirDialogTest, SeveralFoldersCanBeChosenAtOnce)
{
    QDir(dir.path()).mkpath(QStringLiteral("pick/one"));
    QDir(dir.path()).mkpath(QStringLiteral("pick/two"));
    // Checks how the dialog set the picker up, then plays a user who selects two folders and
    // confirms.
    folderAnswer = [this](QFileDialog &picker) {
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select directory"));
        EXPECT_EQ(picker.fileMode(), QFileDialog::Directory);
        EXPECT_TRUE(picker.testOption(QFileDialog::ShowDirsOnly));
        EXPECT_EQ(picker.viewMode(), QFileDialog::Detail);
        // Canonical paths are compared so a symlinked home directory still matches.
        EXPECT_EQ(QDir(picker.directory()).canonicalPath(), QDir(QDir::homePath()).canonicalPath());
        auto *list = picker.findChild<QListView *>(QStringLiteral("listView"));
        auto *tree = picker.findChild<QTreeView *>();
        // Extended selection on both the list and the detail views is what allows several folders
        // to be picked.
        EXPECT_TRUE(list && list->selectionMode() == QAbstractItemView::ExtendedSelection);
        EXPECT_TRUE(tree && tree->selectionMode() == QAbstractItemView::ExtendedSelection);
        picker.setDirectory(path(QStringLiteral("pick")));
        // Quoted, space-separated names select both subfolders at once, as if typed into the
        // picker's name field.
        picker.selectFile(QStringLiteral("\"one\" \"two\""));
        return int(QDialog::Accepted);
    };
    FileDirDialog dialog({QStringLiteral("bob"), QStringLiteral("carol")});
    dialog.findChild<QPushButton *>(QStringLiteral("Folder"))->click();
    EXPECT_EQ(folderRequests, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The paths come back absolute, in the order they were selected.
    EXPECT_EQ(dialog.chosenPaths(), (QStringList{path(QStringLiteral("pick/one")), path(QStringLiteral("pick/two"))}));
}

TEST_F(FileDirDialogTest, CancelledFolderPickerEndsTheWholeDialog)
{
    FileDirDialog dialog({QStringLiteral("bob")});
    // No folderAnswer is set, so the picker answers Rejected.
    dialog.findChild<QPushButton *>(QStringLiteral("Folder"))->click();
    EXPECT_EQ(folderRequests, 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.chosenPaths().isEmpty());
}

// Through the plugin: the chooser runs modally, its files are sent directly.
TEST_F(FileDirDialogTest, SendToWithoutPathsRunsTheChooser)
{
    // Routes the plugin's chooser hook to the real dialog, so sendTo opens it modally.
    context().hooks.chooseFiles = [](const QStringList &recipients) { return FileDirDialog::chooseFiles(recipients); };
    const QString file = makeFile(QStringLiteral("c/one.txt"), "12345");
    // The cancelled round comes first and must send nothing, so the picked round accounts for the
    // single sending checked below.
    for (const bool pick : {false, true}) {
        SCOPED_TRACE(pick ? "picked" : "cancelled");
        pickedFiles = pick ? QStringList{file} : QStringList();
        QString shownTitle;
        // The zero timer fires only once the chooser's modal loop is running, so the active modal
        // widget is the chooser; a failed ASSERT here returns from this lambda only.
        QTimer::singleShot(0, [&shownTitle] {
            auto *chooser = qobject_cast<FileDirDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            shownTitle = chooser->windowTitle();
            chooser->findChild<QPushButton *>(QStringLiteral("Files"))->click();
        });
        plugin->sendTo(&host.users.at("bob"), 1);
        EXPECT_EQ(shownTitle, QStringLiteral("Send files or folder to Bob"));
    }
    ASSERT_EQ(sendings.size(), 1u);
    EXPECT_EQ(sendings[0].partnerId, "bob");
    ASSERT_EQ(sendings[0].entries.size(), 1u);
    // Only the file name is kept as the relative path, and the 5 bytes of "12345" make up the
    // total size.
    EXPECT_EQ(sendings[0].entries[0].relativePath, "one.txt");
    EXPECT_EQ(sendings[0].totalSize, 5u);
}

} // namespace

// The chooser once had no way out but its title bar, and opened with no parent window.
TEST_F(FileDirDialogTest, CancelEndsTheChooserOverItsWindow)
{
    // Both the single and the multi-recipient forms are checked.
    for (const QStringList &recipients : {QStringList{QStringLiteral("bob")}, QStringList{QStringLiteral("bob"), QStringLiteral("carol")}}) {
        SCOPED_TRACE(recipients.join(QLatin1Char(',')).toStdString());
        QWidget opener;
        QWidget *shownParent = nullptr;
        QString cancelText;
        QTimer::singleShot(0, [&] {
            auto *chooser = qobject_cast<FileDirDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            shownParent = chooser->parentWidget();
            auto *cancel = chooser->findChild<QPushButton *>(QStringLiteral("btnCancel"));
            ASSERT_NE(cancel, nullptr);
            cancelText = cancel->text();
            cancel->click();
        });
        // A cancelled chooser returns no paths, was shown over the given opener, and never opened
        // a file picker.
        EXPECT_TRUE(FileDirDialog::chooseFiles(recipients, &opener).isEmpty());
        EXPECT_EQ(shownParent, &opener);
        EXPECT_EQ(cancelText, QStringLiteral("Cancel"));
        EXPECT_TRUE(fileRequests.empty());
    }
}

// "Please select" once touched the frame's border, its first letter cut in Arabic.
TEST_F(FileDirDialogTest, TheChoiceTextsKeepClearOfTheFramesBorder)
{
    FileDirDialog dialog({QStringLiteral("bob")});
    // Shown so the layouts give the label and buttons real geometry.
    dialog.show();
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("Choose"));
    ASSERT_NE(label, nullptr);
    auto *frame = qobject_cast<QFrame *>(label->parentWidget());
    ASSERT_NE(frame, nullptr);
    // A 2-pixel margin on every side inside the frame's contents; the label and both buttons must
    // fit within it.
    const QRect inside = frame->contentsRect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inside.contains(label->geometry())) << "label inside the border with a gap";
    for (const char *name : {"Files", "Folder"})
        EXPECT_TRUE(inside.contains(dialog.findChild<QPushButton *>(QLatin1String(name))->geometry())) << name;
}
