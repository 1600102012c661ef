// SPDX-License-Identifier: MIT
#include "requestdialog.h"

#include "heldfiles.h"
#include "opensdialog.h"
#include "pathconvert.h"
#include "pluginapi/iimage.h"
#include "pluginapi/ipluginhost.h"
#include "pluginimpl.h"
#include "plugincontext.h"
#include "sessions/ftsession.h"
#include "transferengine/ftutility.h"
#include "ui/filedragdroplistener.h"
#include "variableimpl.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace {

// Every path handled in this file is in "/" form.
const QChar separator = QLatin1Char('/');

// Joins without doubling the separator, so a root folder "/" gives "/name".
QString joinPath(const QString &folder, const QString &name)
{
    // For example, "/home/a" with "x" gives "/home/a/x", and "/" with "x" gives "/x".
    if (folder.endsWith(separator))
        return folder + name;
    return folder + separator + name;
}

QString withTrailingSeparator(const QString &folder)
{
    // For example, "/tmp" becomes "/tmp/", while "/tmp/" stays as it is.
    return folder.endsWith(separator) ? folder : folder + separator;
}

// The folder as it is remembered: no trailing separator, except the root, which is only one.
QString rememberedForm(QString folder)
{
    // For example, "/home/a//" becomes "/home/a". The loop stops at one character, so "/" stays
    // "/".
    while (folder.size() > 1 && folder.endsWith(separator))
        folder.chop(1);
    return folder;
}

// Middle elision widened to whole path components, so that no component is shown cut.
QString elideLocation(const QString &text, const QFontMetrics &metrics, int width)
{
    // Text that already fits is returned untouched.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString elided = metrics.elidedText(text, Qt::ElideMiddle, width);
    // Elision normally uses the single ellipsis character. Three dots are looked for as well, in
    // case that is what the elided text contains.
    QString ellipsis(QChar(0x2026));
    int at = elided.indexOf(ellipsis);
    if (at < 0) {
        ellipsis = QStringLiteral("...");
        at = elided.indexOf(ellipsis);
    }
    // With neither form of ellipsis found, the elided text is returned as it is.
    if (at < 0)
        return elided;
    const int after = at + ellipsis.size();
    // Searches back from just before the ellipsis. The component cut on the left is dropped back
    // to the separator before it.
    const int before = at > 0 ? elided.lastIndexOf(separator, at - 1) : -1;
    const int start = before < 0 ? 0 : before + 1;
    // The component cut on the right is dropped up to the next separator. For example,
    // "/home/us…ts/file" becomes "/home/…/file".
    int end = elided.indexOf(separator, after);
    if (end < 0)
        end = std::max(after, elided.size() - 1); // keeps the last character
    return elided.left(start) + ellipsis + elided.mid(end);
}

IPluginHost *host()
{
    // Null when there is no plugin context or no host.
    PluginContext *context = PluginContext::instance();
    return context ? context->host : nullptr;
}

// The folder a choice starts in: the one chosen last during this login, else the setting.
QString startFolder()
{
    PluginContext *context = PluginContext::instance();
    if (!context)
        return QString();
    // The remembered folder is already in "/" form. The setting is converted from the library's
    // form.
    if (!context->lastSavePath.isEmpty())
        return context->lastSavePath;
    return pathconvert::toQtPath(context->settings.defaultSaveFolder);
}

QString menuTitle()
{
    PluginContext *context = PluginContext::instance();
    if (context && context->plugin)
        return QString::fromUtf16(context->plugin->menuTitle());
    return QString();
}

} // namespace

// The boxes live on the heap: the session may destroy the request dialog, their parent, while
// they are open, and a box on the stack would then be deleted twice.
RequestDialog::Prompts RequestDialog::defaultPrompts()
{
    // setPrompts can swap in other functions for any of these four.
    Prompts defaults;
    // Runs the chooser modally; empty when cancelled or when its parent went away meanwhile.
    const auto runChooser = [](QFileDialog *dialog) {
        // The pointer becomes null if deleting the parent takes the chooser with it during exec.
        QPointer<QFileDialog> chooser = dialog;
        // The pointer is checked after exec returns, so selectedFiles is never called on a deleted
        // chooser.
        const bool chosen = chooser->exec() == QDialog::Accepted && chooser;
        const QStringList files = chosen ? chooser->selectedFiles() : QStringList();
        delete chooser;
        // value(0) gives an empty string when nothing was selected.
        return files.value(0);
    };
    defaults.chooseDirectory = [runChooser](QWidget *parent, const QString &title, const QString &start) {
        auto *chooser = new QFileDialog(parent, title, start);
        chooser->setFileMode(QFileDialog::Directory);
        chooser->setOption(QFileDialog::ShowDirsOnly);
        return runChooser(chooser);
    };
    defaults.chooseSaveFile = [runChooser](QWidget *parent, const QString &title, const QString &start) {
        auto *chooser = new QFileDialog(parent, title, start);
        chooser->setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile lets the user name a file that does not exist yet.
        chooser->setFileMode(QFileDialog::AnyFile);
        return runChooser(chooser);
    };
    defaults.askReplace = [](QWidget *parent, const QString &title, const QString &text) {
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, text,
                                                    QMessageBox::Yes | QMessageBox::No, parent);
        // No is the default, so pressing Enter does not replace anything.
        box->setDefaultButton(QMessageBox::No);
        // A box destroyed together with its parent counts as No.
        const bool yes = box->exec() == QMessageBox::Yes && box;
        delete box;
        return yes;
    };
    defaults.tellProblem = [](QWidget *parent, const QString &title, const QString &text) {
        QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box->exec();
        delete box;
    };
    return defaults;
}

RequestDialog::RequestDialog(FTSession *session, QWidget *parent)
    : QDialog(parent), session(session)
{
    setupUi();
    connect(btnSave, &QPushButton::clicked, this, &RequestDialog::onBtnSave);
    connect(btnSaveAs, &QPushButton::clicked, this, &RequestDialog::onBtnSaveAs);

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/filetransfer/images/filetransfer.png")));

    const QString buttonClass = QStringLiteral("Button FileTransfer");
    // Set after setupUi, these names replace the ones given there, so the style sheets match them.
    // Both save buttons share the name "Accept".
    btnSave->setObjectName(QStringLiteral("Accept"));
    btnSave->setProperty("class", buttonClass);
    btnSaveAs->setObjectName(QStringLiteral("Accept"));
    btnSaveAs->setProperty("class", buttonClass);
    btnReject->setObjectName(QStringLiteral("Reject"));
    btnReject->setProperty("class", buttonClass);
    lblAvatar->setObjectName(QStringLiteral("Avatar"));
    lblAvatar->setProperty("class", QStringLiteral("Label Tavrin"));
    treeFiles->setObjectName(QStringLiteral("Files"));
    treeFiles->setProperty("class", QStringLiteral("TreeWidget FileTransfer"));
    lblDisplayName->setObjectName(QStringLiteral("DisplayName"));
    lblDisplayName->setProperty("class", QStringLiteral("Label FileTransfer"));

    // Drops on the picture go to the listener, which is given the partner's id and the host. It is
    // a child of the dialog and is deleted with it.
    dropListener = new FileDragDropListener(session->partner().id(), host(), this);
    lblAvatar->setAcceptDrops(true);
    lblAvatar->installEventFilter(dropListener);

    updateAvatar();
    updateDisplayName();
    updateNameAlignment();

    // The location shown is the start folder as known at construction. Later choices do not change
    // it here.
    shownLocation = startFolder();
    updateTargetPathView();
}

RequestDialog::~RequestDialog() = default;

void RequestDialog::updateNameAlignment()
{
    // A label aligns by its own text's direction: a Latin name would leave the picture's side
    // in a right-to-left window.
    lblDisplayName->setAlignment(Qt::AlignAbsolute | Qt::AlignVCenter | (isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft));
}

void RequestDialog::setupUi()
{
    setObjectName(QStringLiteral("RequestDialog"));
    resize(427, 341);

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    lblAvatar = new QLabel(this);
    lblAvatar->setObjectName(QStringLiteral("lblAvatar"));
    lblAvatar->setFixedSize(100, 100);
    horizontalLayout_2->addWidget(lblAvatar);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(-1, 0, -1, 40);
    lblDisplayName = new QLabel(this);
    lblDisplayName->setObjectName(QStringLiteral("lblDisplayName"));
    lblDisplayName->setTextFormat(Qt::PlainText);
    // The partner chooses the name: however long, it must not widen the dialog off the screen.
    lblDisplayName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    verticalLayout->addWidget(lblDisplayName);
    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setTextFormat(Qt::PlainText);
    verticalLayout->addWidget(lblDescription);
    lblAlreadyThere = new QLabel(this);
    lblAlreadyThere->setObjectName(QStringLiteral("lblAlreadyThere"));
    lblAlreadyThere->setTextFormat(Qt::PlainText);
    lblAlreadyThere->hide();
    verticalLayout->addWidget(lblAlreadyThere);
    horizontalLayout_2->addLayout(verticalLayout);
    gridLayout->addLayout(horizontalLayout_2, 0, 0, 1, 3);

    treeFiles = new QTreeWidget(this);
    treeFiles->setObjectName(QStringLiteral("treeFiles"));
    treeFiles->setColumnCount(2);
    treeFiles->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    treeFiles->headerItem()->setTextAlignment(1, Qt::AlignCenter);
    treeFiles->setRootIsDecorated(false);
    treeFiles->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    treeFiles->header()->setVisible(true);
    treeFiles->header()->setDefaultSectionSize(300);
    gridLayout->addWidget(treeFiles, 1, 0, 1, 3);

    horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    lblTargetPath = new QLabel(this);
    lblTargetPath->setObjectName(QStringLiteral("lblTargetPath"));
    lblTargetPath->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout_3->addWidget(lblTargetPath);
    lnTargetPath = new QLineEdit(this);
    lnTargetPath->setObjectName(QStringLiteral("lnTargetPath"));
    lnTargetPath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Read-only and frameless, so the text can be selected and scrolled but not edited.
    lnTargetPath->setReadOnly(true);
    lnTargetPath->setFrame(false);
    lnTargetPath->setStyleSheet(QStringLiteral("border: none;\nbackground-color: transparent;"));
    horizontalLayout_3->addWidget(lnTargetPath);
    gridLayout->addLayout(horizontalLayout_3, 2, 0, 1, 3);

    lblTotalSize = new QLabel(this);
    lblTotalSize->setObjectName(QStringLiteral("lblTotalSize"));
    lblTotalSize->setTextFormat(Qt::PlainText);
    gridLayout->addWidget(lblTotalSize, 3, 0, 1, 1);

    horizontalSpacer = new QSpacerItem(237, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 3, 1, 1, 1);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    btnSave = new QPushButton(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->setMinimumSize(100, 25);
    horizontalLayout->addWidget(btnSave);
    btnSaveAs = new QPushButton(this);
    btnSaveAs->setObjectName(QStringLiteral("btnSaveAs"));
    btnSaveAs->setMinimumSize(100, 25);
    horizontalLayout->addWidget(btnSaveAs);
    btnReject = new QPushButton(this);
    btnReject->setObjectName(QStringLiteral("btnReject"));
    btnReject->setMinimumSize(100, 25);
    btnReject->setAutoDefault(true);
    horizontalLayout->addWidget(btnReject);
    gridLayout->addLayout(horizontalLayout, 3, 2, 1, 1);

    // Save is the default button, so Enter saves to the start folder.
    btnSave->setDefault(true);
    connect(btnReject, &QPushButton::clicked, this, &QDialog::reject);

    retranslateUi();
}

void RequestDialog::retranslateUi()
{
    setWindowTitle(tr("File transfer request"));
    treeFiles->headerItem()->setText(0, tr("Files"));
    treeFiles->headerItem()->setText(1, tr("Size"));
    lblTargetPath->setText(tr("Save to:"));
    btnSave->setText(tr("Save"));
    btnSaveAs->setText(opensDialog(tr("Save as")));
    btnReject->setText(tr("Reject"));
    // The fixed minimum would let the layout squeeze a longer translation; the text decides.
    for (QPushButton *button : {btnSave, btnSaveAs, btnReject})
        button->setMinimumWidth(qMax(100, button->sizeHint().width()));
}

void RequestDialog::setPrompts(Prompts replacement)
{
    prompts = std::move(replacement);
}

int RequestDialog::effectiveFileCount() const
{
    // The session's announced count can be below the number listed, and the larger one wins. For
    // example, 0 announced with 3 listed counts as 3.
    return std::max<int>(fileCount, listedPaths.size());
}

void RequestDialog::setFileList(const std::vector<FileInfo> &entries)
{
    treeFiles->clear();
    // clear() deleted the old pending row, so the pointer to it is dropped too.
    pendingItem = nullptr;
    listedPaths.clear();
    listedSize = 0;
    fileCount = session->totalFilesCount();
    totalSize = session->totalSize();

    for (const FileInfo &entry : entries) {
        const QString relative = pathconvert::toQtPath(entry.relativePath);
        auto *item = new QTreeWidgetItem(treeFiles);
        item->setText(0, relative);
        // A negative size is no size: the cell stays empty and adds nothing to the sum.
        if (entry.size >= 0) {
            item->setText(1, FTUtility::formatSize(uint64_t(entry.size)));
            listedSize += uint64_t(entry.size);
        }
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        // The relative paths are kept in list order. With a single file, the first one is its
        // name.
        listedPaths.append(relative);
    }

    // An extra bold row appears only when more files are announced than listed. For example, 5
    // announced with 3 listed adds one row for the rest.
    if (fileCount > listedPaths.size()) {
        pendingItem = new QTreeWidgetItem(treeFiles);
        QFont bold = pendingItem->font(0);
        bold.setWeight(QFont::Bold);
        pendingItem->setFont(0, bold);
        // The rest is unknown when the announced total is below what is listed already.
        if (totalSize >= listedSize)
            pendingItem->setText(1, FTUtility::formatSize(totalSize - listedSize));
        pendingItem->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }

    alreadyThere = 0;
    if (PluginContext *context = PluginContext::instance()) {
        // saveTarget reads listedPaths and the count, so this runs only after the list is rebuilt.
        // The held lengths are summed for this partner and that target.
        for (const heldfiles::HeldFile &held : heldfiles::find(context->resumeRecords, session->partner().id(),
                                                               pathconvert::toLibraryPath(saveTarget()), entries))
            alreadyThere += static_cast<uint64_t>(held.length);
    }
    updateRequestLabels();
}

QString RequestDialog::saveTarget() const
{
    const QString start = startFolder();
    // With no start folder or nothing listed, there is no target, and the lookup above gets an
    // empty path.
    if (start.isEmpty() || listedPaths.isEmpty())
        return QString();
    if (effectiveFileCount() >= 2)
        return withTrailingSeparator(start);
    const QString relative = listedPaths.first();
    const QString candidate = joinPath(start, relative);
    // When the relative path holds folders, the target is the folder instead. For example,
    // "a/b.txt" has the file name "b.txt", so the start folder with "/" is returned.
    return QFileInfo(candidate).fileName() != relative ? withTrailingSeparator(start) : candidate;
}

void RequestDialog::updateRequestLabels()
{
    lblDescription->setText(effectiveFileCount() < 2
                                ? tr("Wants to send you the following file:")
                                : tr("Wants to send you the following files:"));
    // Never less than the listed files add up to.
    lblTotalSize->setText(tr("Total size:") + QLatin1Char(' ')
                          + FTUtility::formatSize(std::max(totalSize, listedSize)));
    if (pendingItem)
        pendingItem->setText(0, tr("More files pending..."));
    lblAlreadyThere->setVisible(alreadyThere > 0);
    lblAlreadyThere->setText(tr("Already there from an interrupted transfer: %1 of %2")
                                 .arg(FTUtility::formatSize(alreadyThere),
                                      FTUtility::formatSize(std::max(totalSize, listedSize))));
}

void RequestDialog::updateDisplayName()
{
    // The host rewrites the variable in place. Without a host, the partner's raw name is shown.
    VariableImpl name(QString::fromUtf16(session->partner().displayName()).toStdString());
    if (IPluginHost *services = host())
        services->formatDisplayName(&name, 32);
    lblDisplayName->setText(QString::fromStdString(name.text()));
}

void RequestDialog::updateAvatar()
{
    IPluginHost *services = host();
    IImage *image = services ? services->createImage() : nullptr;
    if (!image)
        return;
    services->userPicture(session->partner().id(), image, 1, 1);
    const int width = image->width();
    const int height = image->height();
    // A picture with no pixels or no size clears the label instead.
    if (image->bits() && width > 0 && height > 0) {
        QImage picture(width, height, QImage::Format_ARGB32);
        // QImage pads nothing at 32 bits per pixel, so the host's rows copy as one block.
        memcpy(picture.bits(), image->bits(), size_t(width) * size_t(height) * 4);
        lblAvatar->setPixmap(QPixmap::fromImage(picture).scaled(
            lblAvatar->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } else {
        lblAvatar->clear();
    }
    // The host's image is released on both branches, after its pixels were copied.
    services->releaseImage(image);
}

void RequestDialog::updateTargetPathView()
{
    // Without a start folder, the field is left as it is.
    if (shownLocation.isEmpty())
        return;
    const QFontMetrics metrics = lnTargetPath->fontMetrics();
    // One average character width is left free inside the field.
    const int available = lnTargetPath->width() - metrics.averageCharWidth();
    lnTargetPath->setText(elideLocation(shownLocation, metrics, available));
}

void RequestDialog::onBtnSave()
{
    onAccept(false);
}

void RequestDialog::onBtnSaveAs()
{
    onAccept(true);
}

bool RequestDialog::askDirectory(const QString &start, QString &folder)
{
    const QPointer<RequestDialog> alive(this);
    const auto choose = prompts.chooseDirectory; // outlives the dialog should it go meanwhile
    folder = choose(this, tr("Choose directory"), start);
    // True only while the dialog still exists. Callers then return Gone without touching any
    // member.
    return alive;
}

bool RequestDialog::askSaveFile(const QString &start, QString &file)
{
    const QPointer<RequestDialog> alive(this);
    const auto choose = prompts.chooseSaveFile;
    file = choose(this, tr("Save file"), start);
    return alive;
}

bool RequestDialog::askReplace(const QString &text, bool &yes)
{
    const QPointer<RequestDialog> alive(this);
    const auto ask = prompts.askReplace;
    // The question box takes its title from the plugin's menu title, which is empty without a
    // plugin.
    yes = ask(this, menuTitle(), text);
    return alive;
}

RequestDialog::Choice RequestDialog::chooseSingleTarget(bool saveAs, const QString &start,
                                                        QString &chosen, QString &remembered)
{
    if (listedPaths.isEmpty())
        return Choice::Stopped;
    const QString relative = listedPaths.first();
    const QString candidate = joinPath(start, relative);
    // Without a start folder a plain Save would write at the root of the file system.
    if (!saveAs && start.isEmpty())
        return Choice::Stopped;

    // The same test as in saveTarget: a relative path with folders is saved under a folder, and
    // the existence check joins that folder with the relative path.
    if (QFileInfo(candidate).fileName() != relative) {
        if (const Choice folder = chooseFolder(saveAs, start, chosen, remembered); folder != Choice::Chosen)
            return folder;
        // chosen ends with "/", so adding the relative path joins correctly. For example,
        // "/home/a/" and "docs/x.txt" give "/home/a/docs/x.txt".
        return confirmReplace(QFileInfo::exists(chosen + relative),
                              tr("This file already exists. Do you want to replace it?"));
    }

    QString file = candidate;
    // Save As opens a file chooser at the candidate. A cancelled chooser gives an empty name,
    // which stops below.
    if (saveAs && !askSaveFile(candidate, file))
        return Choice::Gone;
    if (file.isEmpty())
        return Choice::Stopped;
    // Only a plain Save asks about replacing here. A file picked through Save As is taken as it
    // is.
    const Choice replace = confirmReplace(!saveAs && QFileInfo::exists(file),
                                          tr("This file already exists. Do you want to replace it?"));
    if (replace == Choice::Gone)
        return Choice::Gone;
    chosen = file;
    // The file's folder is remembered. For example, "/home/a/x.txt" remembers "/home/a".
    remembered = rememberedForm(QFileInfo(file).path());
    return replace;
}

RequestDialog::Choice RequestDialog::chooseSeveralTarget(bool saveAs, const QString &start,
                                                         QString &chosen, QString &remembered)
{
    if (const Choice folder = chooseFolder(saveAs, start, chosen, remembered); folder != Choice::Chosen)
        return folder;
    // If any listed path already exists under the folder, one question covers all of them.
    const bool anyThere = std::any_of(listedPaths.cbegin(), listedPaths.cend(), [&chosen](const QString &relative) {
        return QFileInfo::exists(chosen + relative);
    });
    return confirmReplace(anyThere, tr("Some files already exists. Do you want to replace them?"));
}

// The start folder, or for Save As the folder the user picks.
RequestDialog::Choice RequestDialog::chooseFolder(bool saveAs, const QString &start, QString &chosen,
                                                  QString &remembered)
{
    QString folder = start;
    // Save As asks for a folder, starting at the start folder. A plain Save uses the start folder
    // as it is.
    if (saveAs && !askDirectory(start, folder))
        return Choice::Gone;
    // Empty means a cancelled chooser, or no start folder at all.
    if (folder.isEmpty())
        return Choice::Stopped;
    // For example, "/home/a" gives chosen "/home/a/" and remembered "/home/a".
    chosen = withTrailingSeparator(folder);
    remembered = rememberedForm(folder);
    return Choice::Chosen;
}

// Asks, where something stands in the way already, whether to replace it.
RequestDialog::Choice RequestDialog::confirmReplace(bool inTheWay, const QString &question)
{
    bool replace = true;
    // Answering No gives Stopped, and the request stays open.
    if (inTheWay && !askReplace(question, replace))
        return Choice::Gone;
    return replace ? Choice::Chosen : Choice::Stopped;
}

bool RequestDialog::checkWritable(const QString &chosen)
{
    // A folder still to be made is made in the nearest one that exists.
    QString folder = QDir::cleanPath(chosen.endsWith(QLatin1Char('/')) ? chosen : QFileInfo(chosen).path());
    // Climbs to the nearest existing ancestor, ending at the root, whose path() is itself. For
    // example, "/home/a/new/sub" with only "/home/a" present checks "/home/a".
    while (!QFileInfo::exists(folder) && QFileInfo(folder).path() != folder)
        folder = QFileInfo(folder).path();
    // access() answers for this user and this mount, a read-only one included.
    if (QFileInfo(folder).isDir() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return true;
    const auto tell = prompts.tellProblem;
    // When no tellProblem function is set, the refusal is silent.
    if (tell)
        tell(this, menuTitle(), tr("Files cannot be saved in %1. Please choose another folder.").arg(QDir::toNativeSeparators(folder)));
    return false;
}

void RequestDialog::onAccept(bool saveAs)
{
    const QString start = startFolder();
    QString chosen;
    QString remembered;
    // Fewer than two files is the single-file route. Otherwise a folder is chosen for all of them.
    const Choice choice = effectiveFileCount() < 2
                              ? chooseSingleTarget(saveAs, start, chosen, remembered)
                              : chooseSeveralTarget(saveAs, start, chosen, remembered);
    // Gone: the session destroyed this dialog while a chooser was open; touch nothing.
    if (choice != Choice::Chosen)
        return;
    if (!checkWritable(chosen))
        return; // the request stays open for another choice

    // target is either a folder ending in "/" or a full file path.
    target = chosen;
    if (PluginContext *context = PluginContext::instance()) {
        // With keepLastSavePath set, the folder becomes the default for later logins. lastSavePath
        // is set in every case, but only for this login.
        if (context->settings.keepLastSavePath) {
            context->settings.defaultSaveFolder = pathconvert::toLibraryPath(remembered);
            context->saveSettings();
        }
        context->lastSavePath = remembered;
    }
    // Accepted only after target and the remembered folder are stored, so whoever handles the
    // accept can read them.
    accept();
}

void RequestDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once the dialog is on screen, the host's notification for this session is removed.
    if (IPluginHost *services = host())
        services->removeNotification(session->sessionId().c_str());
}

void RequestDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::ActivationChange:
        // The conversation is marked seen only when the dialog becomes active and takeUnseen
        // returns true.
        if (isActiveWindow() && session->takeUnseen()) {
            if (IPluginHost *services = host())
                services->markConversationSeen(session->partner().id());
        }
        break;
    case QEvent::LanguageChange:
        retranslateUi();
        // The request labels hold translated text around figures, so they are rebuilt after the
        // retranslation.
        updateRequestLabels();
        break;
    case QEvent::LayoutDirectionChange:
        // A direction change moves the picture's side, so the name is aligned again.
        updateNameAlignment();
        break;
    default:
        break;
    }
}

void RequestDialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The field's width follows the dialog, so the elision is worked out again for the new width.
    updateTargetPathView();
}
