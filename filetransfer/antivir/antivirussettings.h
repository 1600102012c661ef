// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpacerItem;
class QVBoxLayout;

// Edits whether received files are scanned, and with the installed product or a
// command-line tool of the user's choice.
class AntivirusSettings final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AntivirusSettings)

public:
    explicit AntivirusSettings(QWidget *parent);
    ~AntivirusSettings() override;

    // The arguments as stored: "$path" appended when they do not hold it.
    static QString storedArguments(const QString &typed);

private slots:
    void onBtnBrowse();
    void onAccepted();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void showProductName();

    QVBoxLayout *verticalLayout_3 = nullptr;
    QCheckBox *chkAvCheck = nullptr;
    QFrame *frmAvSettings = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QRadioButton *rbInstalledAv = nullptr;
    QLabel *lblInstalledAvName = nullptr;
    QSpacerItem *horizontalSpacer_2 = nullptr;
    QRadioButton *rbCustom = nullptr;
    QFrame *frmCustomTool = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lblPath = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLineEdit *lnAvPath = nullptr;
    QPushButton *btnBrowse = nullptr;
    QHBoxLayout *horizontalLayout_4 = nullptr;
    QLabel *lblCmdLine = nullptr;
    QLabel *lblArgInfo = nullptr;
    QLineEdit *lnAvCmdLine = nullptr;
    QSpacerItem *verticalSpacer = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;
};
