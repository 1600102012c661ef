// SPDX-License-Identifier: MIT
#include "filedirdialog.h"

#include "plugincontext.h"
#include "pluginapi/iimage.h"
#include "pluginapi/ipluginhost.h"
#include "ui/filedirframe.h"
#include "ui/transferdialog.h"
#include "ui/transferframe.h"
#include "userobj.h"
#include "variableimpl.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeView>
#include <QTreeWidget>

#include <cstring>
#include <limits>

namespace {

// The pickers used unless setPickers replaces them: Qt's file picker for files, and a modal run of
// the prepared folder picker.
FileDirDialog::Pickers realPickers()
{
    FileDirDialog::Pickers pickers;
    pickers.pickFiles = [](QWidget *parent, const QString &title, const QString &start) {
        return QFileDialog::getOpenFileNames(parent, title, start);
    };
    pickers.runFolderPicker = [](QFileDialog &picker) { return picker.exec(); };
    return pickers;
}

FileDirDialog::Pickers &currentPickers()
{
    // Built on first use; setPickers and both send slots share this one instance.
    static FileDirDialog::Pickers pickers = realPickers();
    return pickers;
}

IPluginHost *host()
{
    // Null when no plugin context exists, so each caller checks the result before use.
    PluginContext *context = PluginContext::instance();
    return context ? context->host : nullptr;
}

// The host's contact; false when it does not know the id.
bool findUser(const QString &id, UserObj &user)
{
    IPluginHost *services = host();
    // The host takes the id as UTF-8 bytes; without a host the result is false and user is left as
    // it was.
    const QByteArray bytes = id.toUtf8();
    return services && services->findUser(&user, bytes.constData());
}

} // namespace

void FileDirDialog::setPickers(Pickers replacements)
{
    // Each empty replacement falls back to its default, so passing an empty Pickers restores both
    // real pickers.
    const Pickers defaults = realPickers();
    currentPickers().pickFiles = replacements.pickFiles ? replacements.pickFiles : defaults.pickFiles;
    currentPickers().runFolderPicker =
        replacements.runFolderPicker ? replacements.runFolderPicker : defaults.runFolderPicker;
}

QStringList FileDirDialog::chooseFiles(const QStringList &recipients, QWidget *parent)
{
    // Runs modally and returns the chosen paths once the dialog closes, whichever way it closed.
    FileDirDialog dialog(recipients, parent);
    dialog.exec();
    return dialog.chosenPaths();
}

FileDirDialog::FileDirDialog(const QStringList &recipients, QWidget *parent)
    : QDialog(parent), recipients(recipients), several(recipients.size() > 1)
{
    FileDirFrame *frame = nullptr;
    // Only one form is built: several recipients get the user list, one recipient gets the avatar
    // and the open-manager button. The other form pointer stays null, which retranslateUi,
    // updateAvatar and the destructor test or delete as such.
    if (several) {
        setupMultipleUi();
        fillUsers();
        frame = multiple->frmChoise;
    } else {
        setupSingleUi();
        frame = single->frmChoise;
        single->lblAvatar->setObjectName(QStringLiteral("Avatar"));
        single->lblAvatar->setProperty("class", QStringLiteral("Label Tavrin"));
        single->btnOpenManager->setObjectName(QStringLiteral("OpenManager"));
        single->btnOpenManager->setProperty("class", QStringLiteral("Button FileTransfer"));
        updateAvatar();
        // retranslateUi sets btnCancel's text, so it must follow setupSingleUi, which created that
        // button through addCancelButton.
        retranslateUi();
        PluginContext *context = PluginContext::instance();
        // Without an open transfer window the button has nothing to show, so it is hidden and the
        // dialog shrunk to what remains.
        if (!context || !context->sessions.existingTransferDialog()) {
            single->btnOpenManager->hide();
            adjustSize();
        }
        connect(single->btnOpenManager, &QPushButton::clicked, this, &FileDirDialog::onOpenFileManager);
    }

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/filetransfer/images/filetransfer.png")));
    // Both forms hold the same frame type, so the send signals are connected once for whichever
    // frame was built.
    connect(frame, &FileDirFrame::sendFiles, this, &FileDirDialog::onSendFiles);
    connect(frame, &FileDirFrame::sendFolder, this, &FileDirDialog::onSendDir);
}

FileDirDialog::~FileDirDialog()
{
    delete single;
    delete multiple;
}

void FileDirDialog::setupSingleUi()
{
    single = new SingleForm;
    setObjectName(QStringLiteral("FileDirSingleDialog"));
    resize(426, 173);

    // Rows: the avatar beside the choice frame, an expanding spacer that takes spare height, the
    // open-manager button, then the cancel row.
    single->mainGridLayout = new QGridLayout(this);
    single->mainGridLayout->setObjectName(QStringLiteral("mainGridLayout"));
    single->mainGridLayout->setSpacing(6);
    single->mainGridLayout->setContentsMargins(11, 11, 11, 11);

    single->horizontalLayout = new QHBoxLayout();
    single->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    single->horizontalLayout->setSpacing(6);
    single->lblAvatar = new QLabel(this);
    single->lblAvatar->setObjectName(QStringLiteral("lblAvatar"));
    // Fixed at 100 by 100; updateAvatar scales the picture to this size, keeping its aspect ratio.
    single->lblAvatar->setFixedSize(100, 100);
    single->horizontalLayout->addWidget(single->lblAvatar);
    single->frmChoise = new FileDirFrame(this);
    single->frmChoise->setObjectName(QStringLiteral("frmChoise"));
    single->frmChoise->setFrameShape(QFrame::StyledPanel);
    single->frmChoise->setFrameShadow(QFrame::Sunken);
    single->horizontalLayout->addWidget(single->frmChoise);
    single->mainGridLayout->addLayout(single->horizontalLayout, 0, 0, 1, 1);

    single->verticalSpacer = new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    single->mainGridLayout->addItem(single->verticalSpacer, 1, 0, 1, 1);

    single->btnOpenManager = new QPushButton(this);
    single->btnOpenManager->setObjectName(QStringLiteral("btnOpenManager"));
    single->btnOpenManager->setMinimumHeight(41);
    single->mainGridLayout->addWidget(single->btnOpenManager, 2, 0, 1, 1);
    addCancelButton(single->mainGridLayout, 3);
}

void FileDirDialog::setupMultipleUi()
{
    multiple = new MultipleForm;
    setObjectName(QStringLiteral("FileDirMultipleDialog"));
    resize(488, 320);

    // Rows: the choice frame, a separator line, the label, the user list, then the cancel row.
    multiple->gridLayout = new QGridLayout(this);
    multiple->gridLayout->setObjectName(QStringLiteral("gridLayout"));

    multiple->frmChoise = new FileDirFrame(this);
    multiple->frmChoise->setObjectName(QStringLiteral("frmChoise"));
    multiple->frmChoise->setFrameShape(QFrame::StyledPanel);
    multiple->frmChoise->setFrameShadow(QFrame::Sunken);
    multiple->gridLayout->addWidget(multiple->frmChoise, 0, 0, 1, 1);

    multiple->line = new QFrame(this);
    multiple->line->setObjectName(QStringLiteral("line"));
    multiple->line->setFrameShape(QFrame::HLine);
    multiple->line->setFrameShadow(QFrame::Sunken);
    multiple->gridLayout->addWidget(multiple->line, 1, 0, 1, 1);

    multiple->lblTargetUsers = new QLabel(this);
    multiple->lblTargetUsers->setObjectName(QStringLiteral("lblTargetUsers"));
    multiple->gridLayout->addWidget(multiple->lblTargetUsers, 2, 0, 1, 1);

    multiple->treeUsers = new QTreeWidget(this);
    multiple->treeUsers->setObjectName(QStringLiteral("treeUsers"));
    multiple->treeUsers->setColumnCount(1);
    multiple->treeUsers->setRootIsDecorated(false);
    multiple->treeUsers->setSortingEnabled(true);
    // The header's default indicator would sort the names from Z to A.
    multiple->treeUsers->sortByColumn(0, Qt::AscendingOrder);
    multiple->gridLayout->addWidget(multiple->treeUsers, 3, 0, 1, 1);
    addCancelButton(multiple->gridLayout, 4);

    // Called here, after addCancelButton created btnCancel, where the single form calls it from
    // the constructor instead.
    retranslateUi();
}

void FileDirDialog::addCancelButton(QGridLayout *layout, int row)
{
    auto *buttons = new QHBoxLayout();
    buttons->addStretch(1);
    // The only widget both forms share; Cancel rejects without touching the chosen paths.
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setProperty("class", QStringLiteral("Button FileTransfer"));
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons, row, 0, 1, 1);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FileDirDialog::retranslateUi()
{
    // The word the other windows of the plugin already translate.
    btnCancel->setText(QCoreApplication::translate("ProcessingFilesDialog", "Cancel"));
    // The multiple form shows no single name, so only its fixed texts are translated.
    if (multiple) {
        setWindowTitle(QCoreApplication::translate("FileDirMultipleDialog", "Send files or folder"));
        multiple->lblTargetUsers->setText(QCoreApplication::translate("FileDirMultipleDialog", "Target users"));
        multiple->treeUsers->headerItem()->setText(0, QCoreApplication::translate("FileDirMultipleDialog", "User name"));
        return;
    }
    single->btnOpenManager->setText(QCoreApplication::translate("FileDirSingleDialog", "Open file manager"));
    UserObj user;
    QString name;
    // An unknown or missing recipient leaves name empty, and the title carries an empty name.
    // host() is not null inside, since findUser succeeds only with a host.
    if (!recipients.isEmpty() && findUser(recipients.first(), user)) {
        // The host formats the display name held in a VariableImpl; its resulting text becomes the
        // name in the title.
        VariableImpl shown(QString::fromUtf16(user.displayName()).toStdString());
        host()->formatTitleName(&shown);
        name = QString::fromStdString(shown.text());
    }
    setWindowTitle(QCoreApplication::translate("FileDirSingleDialog", "Send files or folder to %1").arg(name));
}

void FileDirDialog::fillUsers()
{
    // Ids the host does not know are skipped, so the list may hold fewer rows than recipients;
    // each row keeps its id under Qt::UserRole.
    for (const QString &id : qAsConst(recipients)) {
        UserObj user;
        if (!findUser(id, user))
            continue;
        auto *item = new QTreeWidgetItem(multiple->treeUsers);
        item->setText(0, QString::fromUtf16(user.displayName()));
        item->setData(0, Qt::UserRole, id);
    }
}

void FileDirDialog::updateAvatar()
{
    // Only the single form has an avatar label.
    if (!single)
        return;
    // Cleared first, so each early return leaves an empty label instead of an earlier picture.
    single->lblAvatar->clear();
    IPluginHost *services = host();
    if (!services || recipients.isEmpty())
        return;
    UserObj user;
    if (!findUser(recipients.first(), user))
        return;
    IImage *image = services->createImage();
    if (!image)
        return;
    services->userPicture(user.id(), image, 0, 0);
    const int width = image->width();
    const int height = image->height();
    // The host's picture is trusted for its format only: refuse sizes that cannot be a picture.
    const bool sane = image->bits() && width > 0 && height > 0 && width <= 16384 && height <= 16384;
    if (sane) {
        // Four bytes per pixel are copied into an ARGB32 image; at the 16384 limit that is 16384 ×
        // 16384 × 4 = 1073741824 bytes. A null QImage, as when allocation fails, skips the copy.
        QImage picture(width, height, QImage::Format_ARGB32);
        if (!picture.isNull()) {
            std::memcpy(picture.bits(), image->bits(), size_t(width) * size_t(height) * 4);
            single->lblAvatar->setPixmap(QPixmap::fromImage(picture).scaled(
                single->lblAvatar->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
    }
    // Reached on every path after createImage returned an image, whether or not the picture was
    // shown.
    services->releaseImage(image);
}

void FileDirDialog::onOpenFileManager()
{
    PluginContext *context = PluginContext::instance();
    // When a transfer window exists it is shown, unminimized, raised and activated; the dialog is
    // rejected either way, so it reports no new paths.
    if (TransferDialog *window = context ? context->sessions.existingTransferDialog() : nullptr) {
        window->show();
        window->setWindowState(windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
    reject();
}

void FileDirDialog::onSendFiles()
{
    // The picker runs its own event loop, during which this dialog may be destroyed; the guard
    // stops any member access afterwards.
    QPointer<FileDirDialog> self(this);
    const QStringList files = currentPickers().pickFiles(this, tr("Select files"), QDir::homePath());
    if (!self)
        return;
    paths = files;
    // An empty list, as from a cancelled picker, rejects the dialog.
    if (paths.isEmpty())
        reject();
    else
        accept();
}

void FileDirDialog::onSendDir()
{
    QPointer<FileDirDialog> self(this);
    // Guarded as well: the picker is a child of this dialog and may be gone when its loop returns.
    QPointer<QFileDialog> picker = new QFileDialog(this, tr("Select directory"), QDir::homePath());
    picker->setFileMode(QFileDialog::Directory);
    picker->setOption(QFileDialog::ShowDirsOnly);
    // Only Qt's own picker has the views that allow several folders at once.
    picker->setOption(QFileDialog::DontUseNativeDialog);
    picker->setViewMode(QFileDialog::Detail);
    // Qt's own picker names its list view this way; the tree view is found by type alone.
    if (auto *list = picker->findChild<QListView *>(QStringLiteral("listView")))
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (auto *tree = picker->findChild<QTreeView *>())
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const int answer = currentPickers().runFolderPicker(*picker);
    if (!self)
        return;
    // The selection is read only after an accepted run and only while the picker still exists.
    const QStringList folders = answer == QDialog::Accepted && picker ? picker->selectedFiles() : QStringList();
    // Deleted here instead of living on as a child until the dialog goes; deleting a null pointer
    // does nothing.
    delete picker;
    if (folders.isEmpty()) {
        // Paths are cleared so the rejected dialog reports none.
        paths.clear();
        reject();
        return;
    }
    paths = folders;
    accept();
}

void FileDirDialog::changeEvent(QEvent *event)
{
    // Base handling runs first; a language change then renews the texts and a style change redraws
    // the avatar.
    QDialog::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslateUi();
        break;
    case QEvent::StyleChange:
        updateAvatar();
        break;
    default:
        break;
    }
}
