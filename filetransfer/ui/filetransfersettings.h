// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QPointer>

class AntivirusSettings;
class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QToolButton;
class QVBoxLayout;

// The plugin's settings window: auto-close of the transfer frames, the desktop entry,
// where received files are saved, and the way to the antivirus settings. Non-modal, at
// most one at a time; it deletes itself when closed.
class FileTransferSettings final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileTransferSettings)

public:
    FileTransferSettings();
    ~FileTransferSettings() override;

private slots:
    void onAccepted();
    void onBtnBrowse();
    void onBtnAntivirusSettings();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QPointer<AntivirusSettings> antivirusSettings;

    QGridLayout *gridLayout_2 = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QCheckBox *checkCloseSendDialog = nullptr;
    QCheckBox *checkCloseReceiveDialog = nullptr;
    QCheckBox *checkExplorerIntegration = nullptr;
    QCheckBox *checkKeepTheLastSavePath = nullptr;
    QGridLayout *gridLayout = nullptr;
    QLabel *lblInformation = nullptr;
    QLineEdit *editPath = nullptr;
    QToolButton *btnBrowse = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *btnAvSettings = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
};
