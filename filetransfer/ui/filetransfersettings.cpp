// SPDX-License-Identifier: MIT
#include "ui/filetransfersettings.h"

#include "antivir/antivirussettings.h"
#include "opensdialog.h"
#include "pathconvert.h"
#include "plugincontext.h"

#include "pluginapi/ipluginhost.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// Callers wrap their texts in QT_TRANSLATE_NOOP so that lupdate finds them.
QString settingsText(const char *text)
{
    // The context "FileTransferSettingsClass" must match the one in each caller's
    // QT_TRANSLATE_NOOP, or no translation is found and the English text is shown.
    return QCoreApplication::translate("FileTransferSettingsClass", text);
}

} // namespace

// The dialog has no parent, so it is its own top-level window. setupUi must run before the object
// names and connects below, since they need its widgets. The constructor ends by showing the
// dialog, so creating one is enough to display it.
FileTransferSettings::FileTransferSettings() : QDialog(nullptr)
{
    setupUi();
    setWindowIcon(QIcon(QStringLiteral(":/filetransfer/images/filetransfer.png")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Closing by OK, Cancel or the close button deletes the object, so no raw pointer to it should
    // be kept. The antivirus window is its child and is deleted with it.
    setAttribute(Qt::WA_DeleteOnClose);

    // This replaces the object name "FileTransferSettingsClass" set in setupUi. The translations
    // use a fixed context string, so they are unaffected.
    setObjectName(QStringLiteral("SettingsDialog"));
    setProperty("class", QStringLiteral("Frame FileTransferPlugin"));
    btnBrowse->setObjectName(QStringLiteral("Browse"));
    btnBrowse->setProperty("class", QStringLiteral("Button FileTransferSettings"));
    btnOk->setObjectName(QStringLiteral("OK"));
    btnOk->setProperty("class", QStringLiteral("Button FileTransferSettings"));

    // onAccepted runs only through accept(), which setupUi wires to OK. Cancel and the close
    // button reject the dialog, so no setting is written.
    connect(this, &QDialog::accepted, this, &FileTransferSettings::onAccepted);
    connect(btnBrowse, &QToolButton::clicked, this, &FileTransferSettings::onBtnBrowse);
    connect(btnAvSettings, &QPushButton::clicked, this, &FileTransferSettings::onBtnAntivirusSettings);

    // With no context the controls keep their defaults, unchecked and empty. onAccepted then
    // returns early as well, so nothing is saved.
    if (PluginContext *context = PluginContext::instance()) {
        const FileTransferSettingsData &settings = context->settings;
        checkCloseSendDialog->setChecked(settings.sendAutoClose);
        checkCloseReceiveDialog->setChecked(settings.receiveAutoClose);
        checkExplorerIntegration->setChecked(settings.explorerIntegration);
        checkKeepTheLastSavePath->setChecked(settings.keepLastSavePath);
        // The stored folder is changed to the Qt "/" form and then to native separators for
        // display. onAccepted changes it back with toLibraryPath.
        editPath->setText(QDir::toNativeSeparators(pathconvert::toQtPath(settings.defaultSaveFolder)));
        // When the host is managed, the checkbox is hidden but still holds the loaded value. OK
        // writes that value back, so the stored flag is kept as it was.
        if (context->host && context->host->isManaged())
            checkKeepTheLastSavePath->hide();
    }
    // show is non-modal and returns at once. The dialog then lives until it is closed.
    show();
}

FileTransferSettings::~FileTransferSettings() = default;

void FileTransferSettings::setupUi()
{
    setObjectName(QStringLiteral("FileTransferSettingsClass"));
    resize(550, 400);

    // gridLayout_2 has five rows spanning three columns: the checkboxes, the path row, the
    // antivirus row, an expanding spacer, and a spacer followed by OK and Cancel.
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(8);
    checkCloseSendDialog = new QCheckBox(this);
    checkCloseSendDialog->setObjectName(QStringLiteral("checkCloseSendDialog"));
    verticalLayout->addWidget(checkCloseSendDialog);
    checkCloseReceiveDialog = new QCheckBox(this);
    checkCloseReceiveDialog->setObjectName(QStringLiteral("checkCloseReceiveDialog"));
    verticalLayout->addWidget(checkCloseReceiveDialog);
    checkExplorerIntegration = new QCheckBox(this);
    checkExplorerIntegration->setObjectName(QStringLiteral("checkExplorerIntegration"));
    verticalLayout->addWidget(checkExplorerIntegration);
    checkKeepTheLastSavePath = new QCheckBox(this);
    checkKeepTheLastSavePath->setObjectName(QStringLiteral("checkKeepTheLastSavePath"));
    verticalLayout->addWidget(checkKeepTheLastSavePath);
    gridLayout_2->addLayout(verticalLayout, 0, 0, 1, 3);

    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    lblInformation = new QLabel(this);
    lblInformation->setObjectName(QStringLiteral("lblInformation"));
    gridLayout->addWidget(lblInformation, 0, 0, 1, 2);
    editPath = new QLineEdit(this);
    editPath->setObjectName(QStringLiteral("editPath"));
    editPath->setMinimumSize(QSize(0, 25));
    gridLayout->addWidget(editPath, 1, 0, 1, 1);
    btnBrowse = new QToolButton(this);
    btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    btnBrowse->setMinimumSize(QSize(30, 25));
    btnBrowse->setMaximumSize(QSize(30, 25));
    gridLayout->addWidget(btnBrowse, 1, 1, 1, 1);
    gridLayout_2->addLayout(gridLayout, 1, 0, 1, 3);

    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    btnAvSettings = new QPushButton(this);
    btnAvSettings->setObjectName(QStringLiteral("btnAvSettings"));
    btnAvSettings->setMinimumSize(QSize(150, 25));
    horizontalLayout->addWidget(btnAvSettings);
    // The expanding spacer keeps the antivirus button at the left edge.
    horizontalSpacer_2 = new QSpacerItem(40, 25, QSizePolicy::Expanding, QSizePolicy::Minimum);
    horizontalLayout->addItem(horizontalSpacer_2);
    gridLayout_2->addLayout(horizontalLayout, 2, 0, 1, 3);

    // This spacer takes any extra height, so the rows above stay at the top when the window grows.
    verticalSpacer = new QSpacerItem(20, 2, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_2->addItem(verticalSpacer, 3, 0, 1, 3);

    horizontalSpacer = new QSpacerItem(247, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_2->addItem(horizontalSpacer, 4, 0, 1, 1);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setMinimumSize(QSize(100, 25));
    // OK is not auto-default and Cancel is the default, so pressing Enter in the dialog cancels
    // instead of saving.
    btnOk->setAutoDefault(false);
    gridLayout_2->addWidget(btnOk, 4, 1, 1, 1);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setMinimumSize(QSize(100, 25));
    btnCancel->setDefault(true);
    gridLayout_2->addWidget(btnCancel, 4, 2, 1, 1);

    retranslateUi();

    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

void FileTransferSettings::retranslateUi()
{
    setWindowTitle(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "File Transfer Settings")));
    checkCloseSendDialog->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Close Send File dialog when file transfer completes")));
    checkCloseReceiveDialog->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Close Receive File dialog when file transfer completes")));
    checkExplorerIntegration->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Allow sending files from the file manager")));
    checkKeepTheLastSavePath->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Keep the last save path as default path")));
    lblInformation->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Save received files in this folder")));
    btnBrowse->setToolTip(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Browse")));
    // "..." also goes through translation, so a language can replace the button text.
    btnBrowse->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "...")));
    btnAvSettings->setText(opensDialog(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Antivirus settings"))));
    btnOk->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "OK")));
    btnCancel->setText(settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Cancel")));
}

void FileTransferSettings::onAccepted()
{
    PluginContext *context = PluginContext::instance();
    if (!context)
        return;
    // An empty field falls back to the host's documents folder plus "/Received Files". With no
    // host, or no documents folder, the result is "/Received Files" alone.
    QString folder = editPath->text();
    if (folder.isEmpty()) {
        const char *documents = context->host ? context->host->documentsFolder() : nullptr;
        folder = QString::fromUtf8(documents ? documents : "") + QStringLiteral("/Received Files");
    }
    // A typed path may use either separator. It is made native before the library conversion, so
    // on Windows "C:/x" becomes "C:\x".
    folder = QDir::toNativeSeparators(folder);

    // All four flags and the folder are taken from the controls. saveSettings runs only after
    // every field has been written.
    FileTransferSettingsData &settings = context->settings;
    settings.sendAutoClose = checkCloseSendDialog->isChecked();
    settings.receiveAutoClose = checkCloseReceiveDialog->isChecked();
    settings.explorerIntegration = checkExplorerIntegration->isChecked();
    settings.keepLastSavePath = checkKeepTheLastSavePath->isChecked();
    settings.defaultSaveFolder = pathconvert::toLibraryPath(folder);
    context->saveSettings();
}

void FileTransferSettings::onBtnBrowse()
{
    // The picker starts at the folder in the field. DontResolveSymlinks returns a link's own path
    // rather than its target. Cancelling returns an empty string, and the field is then left
    // unchanged.
    const QString chosen = QFileDialog::getExistingDirectory(
        this, settingsText(QT_TRANSLATE_NOOP("FileTransferSettingsClass", "Open Directory")), editPath->text(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty())
        editPath->setText(QDir::toNativeSeparators(chosen));
}

void FileTransferSettings::onBtnAntivirusSettings()
{
    // The QPointer goes null once the antivirus window is destroyed, so a new one is made.
    // Otherwise the existing one is shown and raised, which keeps this dialog to one instance at a
    // time.
    if (!antivirusSettings)
        antivirusSettings = new AntivirusSettings(this);
    antivirusSettings->show();
    antivirusSettings->raise();
    antivirusSettings->activateWindow();
}

void FileTransferSettings::changeEvent(QEvent *event)
{
    // The texts are redone before the base class handles the event. This is the reverse of
    // FileDirFrame, and either order works for a language change.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
