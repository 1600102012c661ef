// SPDX-License-Identifier: MIT
#include "ui/requestdialog.h"

#include "../pluginfixture.h"

#include "pathconvert.h"
#include "resumerecords.h"
#include "sessions/ftsession.h"
#include "transferengine/ftutility.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include <climits>
#include <memory>

namespace {

// U+2026, the single-character ellipsis the location field uses when it shortens a path.
const QChar ellipsis(0x2026);

struct Listed {
    const char *relativePath; // library form, "\" separators
    int64_t size;
};

// Only the name and size are set; the other fields of each entry keep their defaults.
std::vector<FileInfo> entriesOf(const std::vector<Listed> &listed)
{
    std::vector<FileInfo> entries;
    for (const Listed &file : listed) {
        FileInfo entry;
        entry.relativePath = file.relativePath;
        entry.size = file.size;
        entries.push_back(entry);
    }
    return entries;
}

// What the replaced choosers and question were asked, and what they answer.
struct PromptLog {
    // Where each chooser was opened, kept to check that every prompt started in the expected
    // folder.
    QStringList directoryStarts;
    QStringList fileStarts;
    QStringList questions;
    // Returned by the replaced choosers; an empty string stands for a cancelled chooser.
    QString directoryAnswer;
    QString fileAnswer;
    // Returned by the replace question; false answers No.
    bool replaceAnswer = false;
};

} // namespace

class RequestDialogTest : public PluginFixture
{
protected:
    void SetUp() override
    {
        PluginFixture::SetUp();
        // Stops SetUp here if the fixture already failed fatally, since the steps below need its
        // context.
        ASSERT_FALSE(HasFatalFailure());
        host.addUser("partner", u"Partner");
        // The session holds a pointer to this member, so the member must outlive every session.
        partner = TestUser("partner", u"Partner");
        startFolder = path(QStringLiteral("start"));
        QDir().mkpath(startFolder);
        // With keepLastSavePath off and no remembered path, every chooser should start in this
        // folder.
        context().settings.defaultSaveFolder = pathconvert::toLibraryPath(startFolder);
        context().settings.keepLastSavePath = false;
    }

    void TearDown() override
    {
        // Cleared before the fixture's own TearDown so that every dialog and session is gone
        // before the fixture tears down.
        dialogs.clear();
        sessions.clear();
        PluginFixture::TearDown();
    }

    FTSession *makeSession(const std::vector<Listed> &listed, int32_t announced, uint64_t total)
    {
        // Every session gets the id "sid", which the notification test checks for.
        sessions.push_back(std::make_unique<FTSession>(&partner, "sid"));
        // The announced count and total are passed on unchecked, so tests can give values that
        // disagree with the list.
        sessions.back()->init(false, QString(), entriesOf(listed), announced, total);
        return sessions.back().get();
    }

    // Each chooser and question is replaced, so no real window opens and every call is logged and
    // answered from log.
    RequestDialog *makeDialog(const std::vector<Listed> &listed, int32_t announced, uint64_t total = 0)
    {
        FTSession *session = makeSession(listed, announced, total);
        dialogs.push_back(std::make_unique<RequestDialog>(session));
        RequestDialog *dialog = dialogs.back().get();
        RequestDialog::Prompts prompts;
        prompts.chooseDirectory = [this](QWidget *, const QString &title, const QString &start) {
            EXPECT_EQ(title, QStringLiteral("Choose directory"));
            log.directoryStarts << start;
            return log.directoryAnswer;
        };
        prompts.chooseSaveFile = [this](QWidget *, const QString &title, const QString &start) {
            EXPECT_EQ(title, QStringLiteral("Save file"));
            log.fileStarts << start;
            return log.fileAnswer;
        };
        prompts.askReplace = [this](QWidget *, const QString &, const QString &text) {
            log.questions << text;
            return log.replaceAnswer;
        };
        dialog->setPrompts(prompts);
        // The dialog is filled from the session's own entries, not from the listed array.
        dialog->setFileList(session->entries());
        return dialog;
    }

    template<typename T>
    static T *child(RequestDialog *dialog, const char *name)
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }

    QString configText() const
    {
        QFile file(path(QStringLiteral("data/config.ini")));
        // Empty when the config file was never written, which the keepLastSavePath test relies on.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    TestUser partner;
    QString startFolder;
    PromptLog log;
    std::vector<std::unique_ptr<FTSession>> sessions; // destroyed after their dialogs
    std::vector<std::unique_ptr<RequestDialog>> dialogs;
};

// ---- choosing the target -------------------------------------------------------------------

struct AcceptCase {
    const char *name;
    std::vector<Listed> listed;
    int32_t announced;
    // True takes the Save as path through a chooser; false saves straight into the start folder.
    bool saveAs;
    std::vector<const char *> existing; // files made first, relative to the temporary folder
    const char *directoryAnswer;        // relative; "" is a cancelled chooser
    const char *fileAnswer;             // relative; "" is a cancelled chooser
    bool replaceAnswer;
    // How many times each chooser should have been opened.
    int directoryChoosers;
    int fileChoosers;
    const char *question; // the replace question asked, or "" for none
    const char *target;   // relative; "" when the dialog stays open
    // The folder expected in lastSavePath, without a trailing separator.
    const char *remembered;
};

// The exact replace question for one file; several files use the plural text below.
const char *const fileQuestion = "This file already exists. Do you want to replace it?";
const char *const filesQuestion = "Some files already exists. Do you want to replace them?";

class RequestDialogAccept : public RequestDialogTest, public ::testing::WithParamInterface<AcceptCase>
{
};

TEST_P(RequestDialogAccept, ChoosesTargetOrStaysOpen)
{
    const AcceptCase &c = GetParam();
    for (const char *file : c.existing)
        makeFile(QString::fromUtf8(file), "old");
    // An empty answer is kept as an empty QString, which the dialog treats as a cancelled chooser.
    log.directoryAnswer = *c.directoryAnswer ? path(QString::fromUtf8(c.directoryAnswer)) : QString();
    log.fileAnswer = *c.fileAnswer ? path(QString::fromUtf8(c.fileAnswer)) : QString();
    log.replaceAnswer = c.replaceAnswer;

    RequestDialog *dialog = makeDialog(c.listed, c.announced);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    dialog->onAccept(c.saveAs);

    EXPECT_EQ(log.directoryStarts.size(), c.directoryChoosers);
    for (const QString &start : qAsConst(log.directoryStarts))
        EXPECT_EQ(start, startFolder);
    EXPECT_EQ(log.fileStarts.size(), c.fileChoosers);
    // The save-file chooser opens on the start folder joined with the first listed name, as in
    // start/report.pdf.
    for (const QString &start : qAsConst(log.fileStarts))
        EXPECT_EQ(start, startFolder + QLatin1Char('/') + QString::fromUtf8(c.listed.front().relativePath));
    if (*c.question)
        EXPECT_EQ(log.questions, QStringList{QString::fromUtf8(c.question)});
    else
        EXPECT_TRUE(log.questions.isEmpty());

    if (*c.target) {
        EXPECT_EQ(accepted.count(), 1);
        EXPECT_EQ(dialog->targetPath(), path(QString::fromUtf8(c.target)));
        // For a single plain file the target is the file itself, for example start/report.pdf, but
        // the remembered folder is start.
        EXPECT_EQ(context().lastSavePath, path(QString::fromUtf8(c.remembered)));
    } else {
        EXPECT_EQ(accepted.count(), 0);
        EXPECT_TRUE(dialog->targetPath().isEmpty());
        // A cancelled chooser or a No to the question leaves the dialog open with no target and
        // nothing remembered.
        EXPECT_TRUE(context().lastSavePath.isEmpty());
        EXPECT_EQ(dialog->result(), 0);
    }
    // The default folder never changes in these cases because keepLastSavePath is off.
    EXPECT_EQ(context().settings.defaultSaveFolder, pathconvert::toLibraryPath(startFolder));
}

// A single file at the top level targets the file path, while a file inside a folder or several
// files target the folder with a trailing separator, as in start/.
const AcceptCase acceptCases[] = {
    {"SinglePlainSave", {{"report.pdf", 10}}, 1, false, {}, "", "", false, 0, 0, "",
     "start/report.pdf", "start"},
    {"SinglePlainSaveExistingNo", {{"report.pdf", 10}}, 1, false, {"start/report.pdf"}, "", "", false,
     0, 0, fileQuestion, "", ""},
    {"SinglePlainSaveExistingYes", {{"report.pdf", 10}}, 1, false, {"start/report.pdf"}, "", "", true,
     0, 0, fileQuestion, "start/report.pdf", "start"},
    // The save chooser confirms overwriting itself, so the dialog never asks.
    {"SinglePlainSaveAsOverExisting", {{"report.pdf", 10}}, 1, true, {"other/r.pdf"}, "", "other/r.pdf",
     false, 0, 1, "", "other/r.pdf", "other"},
    {"SinglePlainSaveAsCancelled", {{"report.pdf", 10}}, 1, true, {}, "", "", false, 0, 1, "", "", ""},
    {"SingleInFolderSave", {{"docs\\report.pdf", 10}}, 1, false, {}, "", "", false, 0, 0, "", "start/",
     "start"},
    {"SingleInFolderSaveAs", {{"docs\\report.pdf", 10}}, 1, true, {"chosen/x"}, "chosen", "", false, 1, 0,
     "", "chosen/", "chosen"},
    {"SingleInFolderSaveAsExistingNo", {{"docs\\report.pdf", 10}}, 1, true, {"chosen/docs/report.pdf"},
     "chosen", "", false, 1, 0, fileQuestion, "", ""},
    {"SingleInFolderSaveAsCancelled", {{"docs\\report.pdf", 10}}, 1, true, {}, "", "", false, 1, 0, "",
     "", ""},
    {"SeveralSave", {{"a.txt", 1}, {"b.txt", 2}, {"c.txt", 3}}, 3, false, {}, "", "", false, 0, 0, "",
     "start/", "start"},
    {"SeveralSaveExistingAsksOnce", {{"a.txt", 1}, {"b.txt", 2}, {"c.txt", 3}}, 3, false,
     {"start/b.txt", "start/c.txt"}, "", "", false, 0, 0, filesQuestion, "", ""},
    {"SeveralSaveExistingYes", {{"a.txt", 1}, {"b.txt", 2}, {"c.txt", 3}}, 3, false, {"start/a.txt"}, "",
     "", true, 0, 0, filesQuestion, "start/", "start"},
    {"SeveralSaveAs", {{"a.txt", 1}, {"sub\\b.txt", 2}}, 2, true, {"chosen/sub/b.txt"}, "chosen", "", true,
     1, 0, filesQuestion, "chosen/", "chosen"},
    {"SeveralSaveAsCancelled", {{"a.txt", 1}, {"b.txt", 2}}, 2, true, {}, "", "", false, 1, 0, "", "", ""},
    // Guards a fault: the pending row's label was tested as if it were a file name.
    {"PendingRowIsNoFileName", {{"a.txt", 1}}, 5, false, {"start/More files pending..."}, "", "", false,
     0, 0, "", "start/", "start"},
    // A request listing more files than it announces is treated as the several files it lists.
    {"MoreListedThanAnnounced", {{"a.txt", 1}, {"b.txt", 2}}, 1, false, {}, "", "", false, 0, 0, "",
     "start/", "start"},
    {"NothingListed", {}, 1, false, {}, "", "", false, 0, 0, "", "", ""},
};

// Each case's name becomes its test name, so names must be unique and valid as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, RequestDialogAccept, ::testing::ValuesIn(acceptCases),
                         [](const ::testing::TestParamInfo<AcceptCase> &info) { return info.param.name; });

// Guards a fault: a repeated request or the partner going offline destroys the dialog while a
// chooser or the question is open over it; the answer must not touch the destroyed dialog.
struct GoneCase {
    const char *name;
    std::vector<Listed> listed;
    bool saveAs;
    // Files made first; an empty string makes none.
    const char *existing;
};

class RequestDialogGone : public RequestDialogTest, public ::testing::WithParamInterface<GoneCase>
{
};

// Each replaced prompt announces the request again, which replaces the dialog that asked it before
// the answer comes back.
TEST_P(RequestDialogGone, AnswerAfterTheDialogWentChangesNothing)
{
    const GoneCase &c = GetParam();
    if (*c.existing)
        makeFile(QString::fromUtf8(c.existing), "old");
    // Announced equals the listed count, so no pending row appears; the total is only 1.
    FTSession *session = makeSession(c.listed, int32_t(c.listed.size()), 1);
    session->announceRequest();
    // A QPointer turns null when the dialog is deleted, which the test reads to see that the first
    // dialog went away.
    QPointer<RequestDialog> first = session->requestDialog();
    ASSERT_TRUE(first);
    int prompts = 0;
    RequestDialog::Prompts replacing;
    replacing.chooseDirectory = [&](QWidget *, const QString &, const QString &) {
        ++prompts;
        session->announceRequest();
        return path(QStringLiteral("chosen"));
    };
    replacing.chooseSaveFile = [&](QWidget *, const QString &, const QString &) {
        ++prompts;
        session->announceRequest();
        return path(QStringLiteral("chosen/x.pdf"));
    };
    replacing.askReplace = [&](QWidget *, const QString &, const QString &) {
        ++prompts;
        session->announceRequest();
        return true;
    };
    first->setPrompts(replacing);
    QSignalSpy accepted(first.data(), &QDialog::accepted);

    first->onAccept(c.saveAs);

    // One prompt only: the dialog stops after that answer rather than going on to a question or a
    // second chooser.
    EXPECT_EQ(prompts, 1);
    EXPECT_FALSE(first);
    EXPECT_EQ(accepted.count(), 0);
    EXPECT_TRUE(context().lastSavePath.isEmpty());
    ASSERT_NE(session->requestDialog(), nullptr);
    // The replacing dialog starts with no target; the answer given to the first dialog did not
    // reach it.
    EXPECT_TRUE(session->requestDialog()->targetPath().isEmpty());
}

const GoneCase goneCases[] = {
    {"DuringDirectoryChooser", {{"a.txt", 1}, {"b.txt", 1}}, true, ""},
    {"DuringSaveChooser", {{"report.pdf", 1}}, true, ""},
    {"DuringQuestion", {{"report.pdf", 1}}, false, "start/report.pdf"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RequestDialogGone, ::testing::ValuesIn(goneCases),
                         [](const ::testing::TestParamInfo<GoneCase> &info) { return info.param.name; });

// A No leaves the dialog open; a second accept asks again and, answered Yes, accepts.
TEST_F(RequestDialogTest, RefusedChoiceCanBeRetried)
{
    makeFile(QStringLiteral("start/report.pdf"), "old");
    RequestDialog *dialog = makeDialog({{"report.pdf", 3}}, 1);
    QSignalSpy accepted(dialog, &QDialog::accepted);

    dialog->onAccept(false);
    EXPECT_EQ(accepted.count(), 0);
    log.replaceAnswer = true;
    dialog->onAccept(false);
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(log.questions.size(), 2);
}

TEST_F(RequestDialogTest, KeepLastSavePathOffRemembersForThisLoginOnly)
{
    log.directoryAnswer = path(QStringLiteral("chosen"));
    // Several files with Save as go to the directory chooser, and the chosen folder becomes the
    // last save path.
    makeDialog({{"a.txt", 1}, {"b.txt", 1}}, 2)->onAccept(true);

    EXPECT_EQ(context().lastSavePath, path(QStringLiteral("chosen")));
    EXPECT_EQ(context().settings.defaultSaveFolder, pathconvert::toLibraryPath(startFolder));
    // With keepLastSavePath off, the chosen folder is kept in memory only and never written to the
    // config file.
    EXPECT_FALSE(configText().contains(QStringLiteral("chosen")));

    // The next request starts there.
    RequestDialog *next = makeDialog({{"a.txt", 1}, {"b.txt", 1}}, 2);
    next->show();
    // Widened to 2000 pixels so the field shows the path whole instead of shortened.
    next->resize(2000, next->height());
    QCoreApplication::processEvents();
    EXPECT_EQ(child<QLineEdit>(next, "lnTargetPath")->text(), path(QStringLiteral("chosen")));
    next->onAccept(true);
    // The next directory chooser also opens in the remembered folder rather than the start folder.
    EXPECT_EQ(log.directoryStarts.last(), path(QStringLiteral("chosen")));
}

TEST_F(RequestDialogTest, KeepLastSavePathOnSavesTheFolder)
{
    context().settings.keepLastSavePath = true;
    // The trailing separator of the answer is dropped in both the remembered path and the saved
    // setting.
    log.directoryAnswer = path(QStringLiteral("chosen/"));
    makeDialog({{"a.txt", 1}, {"b.txt", 1}}, 2)->onAccept(true);

    // The saved setting uses the library's path form, which is also the text looked for in the
    // config file.
    const std::string remembered = pathconvert::toLibraryPath(path(QStringLiteral("chosen")));
    EXPECT_EQ(context().lastSavePath, path(QStringLiteral("chosen")));
    EXPECT_EQ(context().settings.defaultSaveFolder, remembered);
    EXPECT_TRUE(configText().contains(QString::fromStdString(remembered)));
}

// The root plays the part of a drive root: remembered without a doubled or lost separator.
TEST_F(RequestDialogTest, RootFolderIsRememberedAsItself)
{
    log.directoryAnswer = QStringLiteral("/");
    RequestDialog *several = makeDialog({{"a.txt", 1}, {"b.txt", 1}}, 2);
    several->onAccept(true);
    // The root keeps its single separator rather than gaining a second one as other folders do.
    EXPECT_EQ(several->targetPath(), QStringLiteral("/"));
    EXPECT_EQ(context().lastSavePath, QStringLiteral("/"));

    RequestDialog *single = makeDialog({{"surely-not-in-root.pdf", 1}}, 1);
    EXPECT_EQ(child<QLineEdit>(single, "lnTargetPath")->text(), QStringLiteral("/"));
    single->onAccept(false);
    // A single file saved into the root becomes /name, with no doubled separator.
    EXPECT_EQ(single->targetPath(), QStringLiteral("/surely-not-in-root.pdf"));
    EXPECT_EQ(context().lastSavePath, QStringLiteral("/"));
}

// ---- listing ------------------------------------------------------------------------------

TEST_F(RequestDialogTest, PendingRowShowsTheRemainingSize)
{
    // Three announced but two listed leaves one pending row; the remaining size is 1000000 minus
    // the listed 3000.
    RequestDialog *dialog = makeDialog({{"a.txt", 1000}, {"docs\\b.txt", 2000}}, 3, 1000000);
    auto *tree = child<QTreeWidget>(dialog, "Files");
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("a.txt"));
    EXPECT_EQ(tree->topLevelItem(0)->text(1), FTUtility::formatSize(1000));
    // Backslash separators from the partner are shown as slashes.
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("docs/b.txt"));
    EXPECT_TRUE(tree->topLevelItem(1)->textAlignment(1) & Qt::AlignRight);

    QTreeWidgetItem *pending = tree->topLevelItem(2);
    EXPECT_EQ(pending->text(0), QStringLiteral("More files pending..."));
    // 75 is the bold font weight.
    EXPECT_EQ(pending->font(0).weight(), 75);
    EXPECT_EQ(pending->text(1), FTUtility::formatSize(1000000 - 3000));
    EXPECT_TRUE(pending->textAlignment(1) & Qt::AlignRight);

    EXPECT_EQ(child<QLabel>(dialog, "lblDescription")->text(),
              QStringLiteral("Wants to send you the following files:"));
    EXPECT_EQ(child<QLabel>(dialog, "lblTotalSize")->text(),
              QStringLiteral("Total size: ") + FTUtility::formatSize(1000000));
}

// Only the partner's own files from a broken transfer into the same place count: a ".part"
// of the same name that another partner or nobody left is a stranger's.
TEST_F(RequestDialogTest, SaysHowMuchABrokenTransferOfThePartnerLeftInTheSaveFolder)
{
    // The library form with a trailing backslash, the same folder form the records below use.
    const std::string folder = pathconvert::toLibraryPath(startFolder) + "\\";
    ResumeRecords &records = context().resumeRecords;
    makeFile(QStringLiteral("start/a.bin.part"), QByteArray(3000, 'a'));
    makeFile(QStringLiteral("start/docs/done.txt"), QByteArray(500, 'd'));
    makeFile(QStringLiteral("start/other.bin.part"), QByteArray(7000, 'o'));
    makeFile(QStringLiteral("start/stray.bin.part"), QByteArray(6000, 's'));
    makeFile(QStringLiteral("start/long.bin.part"), QByteArray(9000, 'l'));
    // All three arguments after the partner id are the folder, the relative name and the session
    // the record belongs to.
    records.record({"partner", folder, "a.bin", "old"});
    records.record({"partner", folder, "docs\\done.txt", "old"});
    records.record({"someone", folder, "other.bin", "old"});
    records.record({"partner", folder, "long.bin", "old"});
    records.record({"partner", folder, "gone.bin", "old"});
    records.record({"partner", folder + "elsewhere\\", "b.bin", "old"});
    const std::vector<Listed> listed = {{"a.bin", 10000},     {"docs\\done.txt", 500}, {"other.bin", 10000},
                                        {"stray.bin", 10000}, {"long.bin", 8000},       {"gone.bin", 100},
                                        {"b.bin", 100}};

    RequestDialog *dialog = makeDialog(listed, 7, 38700);
    auto *label = child<QLabel>(dialog, "lblAlreadyThere");
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isHidden());
    // 3500 is a.bin's 3000-byte part plus done.txt's 500 bytes; other.bin is another partner's,
    // stray.bin has no record, long.bin's 9000-byte part is larger than the listed 8000, gone.bin
    // has no file, and b.bin is recorded for another folder.
    EXPECT_EQ(label->text(), QStringLiteral("Already there from an interrupted transfer: %1 of %2")
                                 .arg(FTUtility::formatSize(3500), FTUtility::formatSize(38700)));

    // Nothing of this partner's there: nothing is said.
    records.forgetSession("old");
    RequestDialog *plain = makeDialog(listed, 7, 38700);
    EXPECT_TRUE(child<QLabel>(plain, "lblAlreadyThere")->isHidden());
}

TEST_F(RequestDialogTest, SingleFileUsesTheSingularText)
{
    RequestDialog *dialog = makeDialog({{"report.pdf", 1536}}, 1, 1536);
    EXPECT_EQ(child<QTreeWidget>(dialog, "Files")->topLevelItemCount(), 1);
    EXPECT_EQ(child<QLabel>(dialog, "lblDescription")->text(),
              QStringLiteral("Wants to send you the following file:"));
    EXPECT_EQ(child<QLabel>(dialog, "lblTotalSize")->text(), QStringLiteral("Total size: 1.5 KB"));
}

// Counts and sizes come from the partner and may be absurd.
struct HostileCase {
    const char *name;
    std::vector<Listed> listed;
    int32_t announced;
    uint64_t total;
    // Expected rows, pending row included.
    int rows;
    // An empty string means a pending row whose size cell is empty.
    const char *pendingSize; // column 1 of the pending row, or null for no pending row
    const char *totalText;
    // Whether the description uses the plural text.
    bool plural;
};

class RequestDialogHostile : public RequestDialogTest, public ::testing::WithParamInterface<HostileCase>
{
};

TEST_P(RequestDialogHostile, ShowsNothingMisleading)
{
    const HostileCase &c = GetParam();
    RequestDialog *dialog = makeDialog(c.listed, c.announced, c.total);
    auto *tree = child<QTreeWidget>(dialog, "Files");
    ASSERT_EQ(tree->topLevelItemCount(), c.rows);
    for (size_t i = 0; i < c.listed.size(); ++i) {
        const QString size = tree->topLevelItem(int(i))->text(1);
        // A negative listed size leaves its cell empty instead of showing a number.
        if (c.listed[i].size < 0)
            EXPECT_TRUE(size.isEmpty()) << i;
        else
            EXPECT_EQ(size, FTUtility::formatSize(uint64_t(c.listed[i].size))) << i;
    }
    if (c.pendingSize) {
        QTreeWidgetItem *pending = tree->topLevelItem(c.rows - 1);
        EXPECT_EQ(pending->text(0), QStringLiteral("More files pending..."));
        EXPECT_EQ(pending->text(1), QString::fromUtf8(c.pendingSize));
    }
    EXPECT_EQ(child<QLabel>(dialog, "lblTotalSize")->text(), QString::fromUtf8(c.totalText));
    EXPECT_EQ(child<QLabel>(dialog, "lblDescription")->text().endsWith(QStringLiteral("files:")), c.plural);
}

const HostileCase hostileCases[] = {
    {"NegativeSize", {{"a.txt", -5}, {"b.txt", 10}}, 2, 10, 2, nullptr, "Total size: 10 bytes", true},
    {"MoreListedThanAnnounced", {{"a", 1}, {"b", 1}, {"c", 1}}, 1, 3, 3, nullptr, "Total size: 3 bytes", true},
    {"TotalBelowListedSum", {{"a", 100}, {"b", 100}}, 3, 50, 3, "", "Total size: 200 bytes", true},
    {"NegativeCount", {{"a", 1}, {"b", 1}}, -7, 2, 2, nullptr, "Total size: 2 bytes", true},
    {"NothingAtAll", {}, 0, 0, 0, nullptr, "Total size: 0 bytes", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, RequestDialogHostile,
                         ::testing::ValuesIn(hostileCases),
                         [](const ::testing::TestParamInfo<HostileCase> &info) { return info.param.name; });

TEST_F(RequestDialogTest, HugeCountAndTotalStayWithinRange)
{
    // A huge announced count still adds one pending row, not a row per announced file.
    RequestDialog *dialog = makeDialog({{"a", 1}}, INT32_MAX, UINT64_MAX);
    auto *tree = child<QTreeWidget>(dialog, "Files");
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    // The remaining size is UINT64_MAX minus the listed 1 byte, with no wrap past zero.
    EXPECT_EQ(tree->topLevelItem(1)->text(1), FTUtility::formatSize(UINT64_MAX - 1));
    EXPECT_EQ(child<QLabel>(dialog, "lblTotalSize")->text(),
              QStringLiteral("Total size: ") + FTUtility::formatSize(UINT64_MAX));
}

TEST_F(RequestDialogTest, HostileNamesAreShownLiterally)
{
    partner.name = u"<b>x</b>";
    // The name and the file path are shaped like HTML, so each label must show them as text.
    RequestDialog *dialog = makeDialog({{"<img src=a>\\<i>y</i>.txt", 1}}, 1);

    for (const char *name : {"DisplayName", "lblDescription", "lblTotalSize"})
        EXPECT_EQ(child<QLabel>(dialog, name)->textFormat(), Qt::PlainText) << name;
    EXPECT_EQ(child<QLabel>(dialog, "DisplayName")->text(), QStringLiteral("<b>x</b>"));
    // Only the separator is converted; the tag-like text is kept literally.
    EXPECT_EQ(child<QTreeWidget>(dialog, "Files")->topLevelItem(0)->text(0),
              QStringLiteral("<img src=a>/<i>y</i>.txt"));
}

// Guards a fault: an overlong partner name widened the dialog beyond the screen.
TEST_F(RequestDialogTest, LongDisplayNameDoesNotWidenTheDialog)
{
    // The width measured with the usual short name is the baseline the 500-character name must not
    // exceed.
    const int usual = makeDialog({{"a", 1}}, 1)->minimumSizeHint().width();
    partner.name = std::u16string(500, u'W');
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    EXPECT_EQ(dialog->minimumSizeHint().width(), usual);
    // The long name is kept whole in the label, not cut, even though it does not widen the dialog.
    EXPECT_EQ(child<QLabel>(dialog, "DisplayName")->text(), QString(500, QLatin1Char('W')));
}

// ---- the form -----------------------------------------------------------------------------

TEST_F(RequestDialogTest, FormCarriesTheStyleHooks)
{
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    EXPECT_EQ(dialog->objectName(), QStringLiteral("RequestDialog"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("File transfer request"));

    // Save and Save as share the object name Accept, so both are found by that one name.
    const QList<QPushButton *> accepts = dialog->findChildren<QPushButton *>(QStringLiteral("Accept"));
    ASSERT_EQ(accepts.size(), 2);
    auto *reject = child<QPushButton>(dialog, "Reject");
    ASSERT_NE(reject, nullptr);
    // The class property is what the style sheet matches each widget on.
    for (QPushButton *button : {accepts[0], accepts[1], reject})
        EXPECT_EQ(button->property("class").toString(), QStringLiteral("Button FileTransfer"));
    EXPECT_EQ(child<QLabel>(dialog, "Avatar")->property("class").toString(), QStringLiteral("Label Tavrin"));
    EXPECT_EQ(child<QTreeWidget>(dialog, "Files")->property("class").toString(),
              QStringLiteral("TreeWidget FileTransfer"));
    EXPECT_EQ(child<QLabel>(dialog, "DisplayName")->property("class").toString(),
              QStringLiteral("Label FileTransfer"));

    // Found by its text, since both buttons share the same object name.
    QPushButton *save = accepts[0]->text() == QStringLiteral("Save") ? accepts[0] : accepts[1];
    EXPECT_TRUE(save->isDefault());
    EXPECT_TRUE(reject->autoDefault());
    // The avatar accepts drops, which the drop test below uses.
    EXPECT_TRUE(child<QLabel>(dialog, "Avatar")->acceptDrops());
}

TEST_F(RequestDialogTest, ButtonsAnswer)
{
    RequestDialog *dialog = makeDialog({{"a.txt", 1}, {"b.txt", 1}}, 2);
    QSignalSpy rejected(dialog, &QDialog::rejected);
    // Reject answers at once, with no prompt.
    child<QPushButton>(dialog, "Reject")->click();
    EXPECT_EQ(rejected.count(), 1);

    log.directoryAnswer = path(QStringLiteral("chosen"));
    RequestDialog *other = makeDialog({{"a.txt", 1}, {"b.txt", 1}}, 2);
    QSignalSpy accepted(other, &QDialog::accepted);
    for (QPushButton *button : other->findChildren<QPushButton *>(QStringLiteral("Accept"))) {
        // Matched by the text with the single-character ellipsis, which tells the two Accept
        // buttons apart.
        if (button->text() == QStringLiteral("Save as\u2026"))
            button->click();
    }
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(log.directoryStarts.size(), 1);
    // Several files target the chosen folder with a trailing separator.
    EXPECT_EQ(other->targetPath(), path(QStringLiteral("chosen/")));
}

TEST_F(RequestDialogTest, ShowingRemovesTheNotification)
{
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    // Cleared first so that only the removal caused by show() is counted.
    host.removedNotifications.clear();
    dialog->show();
    EXPECT_EQ(host.removedNotifications, std::vector<std::string>{"sid"});
}

TEST_F(RequestDialogTest, ActivationMarksAnUnseenRequestSeenOnce)
{
    FTSession *session = makeSession({{"a.txt", 1}}, 1, 1);
    // announceRequest is what creates the session's dialog here, not makeDialog.
    session->announceRequest();
    RequestDialog *dialog = session->requestDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(host.seenConversations.empty());

    dialog->showNormal();
    QApplication::setActiveWindow(dialog);
    EXPECT_TRUE(dialog->isActiveWindow());
    // The first activation marks the partner's conversation seen.
    EXPECT_EQ(host.seenConversations, std::vector<std::string>{"partner"});

    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(dialog);
    // A later activation adds nothing, so the request is marked seen only once.
    EXPECT_EQ(host.seenConversations.size(), 1u);
}

TEST_F(RequestDialogTest, DisplayNameAndPictureComeThroughTheHost)
{
    host.picture.w = 200;
    host.picture.h = 100;
    // A 200 by 100 picture with four bytes per pixel, all set to 0xff.
    host.picture.pixels.assign(200 * 100 * 4, 0xff);
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);

    // One name request when the dialog was built; updateDisplayName adds a second below.
    EXPECT_EQ(host.displayNameLengths, std::vector<int>{32});
    EXPECT_EQ(child<QLabel>(dialog, "DisplayName")->text(), QStringLiteral("Partner"));
    ASSERT_EQ(host.pictureRequests.size(), 1u);
    EXPECT_EQ(host.pictureRequests[0], "partner 1 1");
    // Scaled to 100 by 50, keeping the picture's two-to-one shape.
    EXPECT_EQ(child<QLabel>(dialog, "Avatar")->pixmap(Qt::ReturnByValue).size(), QSize(100, 50));
    // Zero shows that every picture the host handed out was given back.
    EXPECT_EQ(host.liveImages, 0);

    dialog->updateDisplayName();
    EXPECT_EQ(host.displayNameLengths.size(), 2u);

    // The partner removed the picture.
    host.picture = PlainImage();
    dialog->updateAvatar();
    EXPECT_TRUE(child<QLabel>(dialog, "Avatar")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(host.liveImages, 0);
}

TEST_F(RequestDialogTest, MissingPictureLeavesTheLabelEmpty)
{
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    EXPECT_TRUE(child<QLabel>(dialog, "Avatar")->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(host.liveImages, 0);
}

TEST_F(RequestDialogTest, FilesDroppedOnThePictureGoToThePartner)
{
    const QString file = makeFile(QStringLiteral("send/me.txt"), "x");
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    dialog->show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file)});
    auto *avatar = child<QLabel>(dialog, "Avatar");
    // The drag must be accepted on entry, or the drop that follows would not be taken.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(avatar, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(avatar, &drop);

    ASSERT_EQ(host.drops.size(), 1u);
    EXPECT_EQ(host.drops[0].userIds, std::vector<std::string>{"partner"});
    // The dropped local path is handed to the host as a send to this dialog's partner.
    EXPECT_EQ(host.drops[0].paths, std::vector<std::string>{file.toStdString()});
}

// ---- the save location ---------------------------------------------------------------------

class RequestDialogLocation : public RequestDialogTest
{
protected:
    // A deep location under the temporary folder, so it is far wider than a narrow field.
    QString deepFolder()
    {
        // Ten components are added under the start folder and the folder is made on disk.
        QString folder = startFolder;
        for (const char *part : {"alpha", "bravo-component", "charlie", "delta-long-name", "echo", "foxtrot", "golf-course",
                                 "hotel", "india-ink", "juliett"})
            folder += QLatin1Char('/') + QLatin1String(part);
        QDir().mkpath(folder);
        return folder;
    }
};

TEST_F(RequestDialogLocation, ShownWholeWhenItFits)
{
    // A short path, which fits the field whole.
    context().lastSavePath = QStringLiteral("/tmp/x");
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    dialog->show();
    EXPECT_EQ(child<QLineEdit>(dialog, "lnTargetPath")->text(), QStringLiteral("/tmp/x"));
}

TEST_F(RequestDialogLocation, NarrowFieldKeepsWholeComponentsAroundOneEllipsis)
{
    const QString folder = deepFolder();
    context().lastSavePath = folder;
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    dialog->show();
    auto *field = child<QLineEdit>(dialog, "lnTargetPath");

    // At every width the path is wider than the field, so each pass checks a shortened form.
    for (int width : {560, 470, 427, 380}) {
        dialog->resize(width, dialog->height());
        QCoreApplication::processEvents();
        const QString shown = field->text();
        SCOPED_TRACE(shown.toStdString());
        // A precondition: at this width the whole path would not fit.
        ASSERT_GT(field->fontMetrics().horizontalAdvance(folder), field->width());
        // Exactly one ellipsis, whatever the width.
        ASSERT_EQ(shown.count(ellipsis), 1);
        const int at = shown.indexOf(ellipsis);
        const QString head = shown.left(at);
        const QString tail = shown.mid(at + 1);
        // Whole leading components: the head ends right after a separator of the original.
        EXPECT_TRUE(folder.startsWith(head));
        EXPECT_TRUE(head.isEmpty() || head.endsWith(QLatin1Char('/')));
        // Whole trailing components: the tail starts at a separator of the original.
        EXPECT_TRUE(folder.endsWith(tail));
        EXPECT_TRUE(tail.startsWith(QLatin1Char('/')));
        // The shortened text fits inside the field.
        EXPECT_LT(field->fontMetrics().horizontalAdvance(shown), field->width());
    }
}

TEST_F(RequestDialogLocation, LastComponentTooLongKeepsItsLastCharacter)
{
    // A single final component too wide for any field, ending in Z.
    const QString folder = startFolder + QLatin1Char('/') + QString(200, QLatin1Char('n')) + QLatin1Char('Z');
    context().lastSavePath = folder;
    RequestDialog *dialog = makeDialog({{"a", 1}}, 1);
    dialog->show();
    const QString shown = child<QLineEdit>(dialog, "lnTargetPath")->text();
    ASSERT_EQ(shown.count(ellipsis), 1);
    // The kept tail is the last character alone, after the ellipsis.
    EXPECT_TRUE(shown.endsWith(QString(ellipsis) + QLatin1Char('Z')));
    // What precedes the ellipsis is still an unbroken start of the original path.
    EXPECT_TRUE(folder.startsWith(shown.left(shown.indexOf(ellipsis))));
}

// ---- language ------------------------------------------------------------------------------

namespace {

// Answers every text of the dialog's context in capitals.
class ShoutingTranslator final : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // An empty string lets other contexts keep their own text.
        if (qstrcmp(context, "RequestDialog") != 0)
            return QString();
        return QString::fromUtf8(source).toUpper();
    }
    // Reported as non-empty so that Qt consults this translator.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(RequestDialogTest, LanguageChangeTranslatesFormAndLabels)
{
    // Four announced for one listed, so there is a pending row whose label is translated too.
    RequestDialog *dialog = makeDialog({{"a", 1}}, 4, 10);
    ShoutingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing a translator posts a language change, and processEvents delivers it to the
    // dialog.
    QCoreApplication::processEvents();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("FILE TRANSFER REQUEST"));
    EXPECT_EQ(child<QLabel>(dialog, "lblTargetPath")->text(), QStringLiteral("SAVE TO:"));
    EXPECT_EQ(child<QLabel>(dialog, "lblDescription")->text(),
              QStringLiteral("WANTS TO SEND YOU THE FOLLOWING FILES:"));
    EXPECT_TRUE(child<QLabel>(dialog, "lblTotalSize")->text().startsWith(QStringLiteral("TOTAL SIZE: ")));
    auto *tree = child<QTreeWidget>(dialog, "Files");
    EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("SIZE"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("MORE FILES PENDING..."));

    QCoreApplication::removeTranslator(&translator);
    // Removing the translator posts another change, which restores the source texts.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("File transfer request"));
}

// A Latin name once sat at the far side from the picture in a right-to-left window.
TEST_F(RequestDialogTest, TheNameSitsNextToThePictureInEitherDirection)
{
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        // Set before each dialog is made so the dialog is laid out in that direction; LeftToRight
        // runs last, leaving the usual direction for later tests.
        QGuiApplication::setLayoutDirection(direction);
        RequestDialog *dialog = makeDialog({{"a.txt", 1}}, 1);
        dialog->resize(600, 400);
        dialog->show();
        QApplication::processEvents();
        auto *name = child<QLabel>(dialog, "DisplayName");
        auto *avatar = child<QLabel>(dialog, "Avatar");
        // Maps the label's alignment to a physical side, since in a right-to-left window a leading
        // alignment sits on the right.
        const Qt::Alignment shown = QStyle::visualAlignment(Qt::LeftToRight, name->alignment());
        if (direction == Qt::RightToLeft) {
            EXPECT_LT(name->geometry().center().x(), avatar->geometry().center().x());
            EXPECT_TRUE(shown & Qt::AlignRight) << "toward the picture on the right";
        } else {
            EXPECT_GT(name->geometry().center().x(), avatar->geometry().center().x());
            EXPECT_TRUE(shown & Qt::AlignLeft) << "toward the picture on the left";
        }
    }
}
