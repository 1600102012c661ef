// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class FileDirFrame;
class QFileDialog;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QTreeWidget;

// Asks what to send to the recipients: several files or several folders. For one
// recipient it shows the contact's picture and a way to the transfer window.
class FileDirDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDirDialog)

public:
    // The two pickers, replaceable so that no modal window blocks a test.
    struct Pickers {
        // Files chosen in a multi-file picker over parent; empty when cancelled.
        std::function<QStringList(QWidget *parent, const QString &title, const QString &startFolder)> pickFiles;
        // Runs the prepared folder picker; QDialog::Accepted or QDialog::Rejected.
        std::function<int(QFileDialog &picker)> runFolderPicker;
    };
    // Empty members restore the real pickers.
    static void setPickers(Pickers replacements);

    // Runs the dialog modally for the recipients' ids; the chosen paths ("/" form), empty
    // when nothing was chosen.
    static QStringList chooseFiles(const QStringList &recipients, QWidget *parent = nullptr);

    explicit FileDirDialog(const QStringList &recipients, QWidget *parent = nullptr);
    ~FileDirDialog() override;

    const QStringList &chosenPaths() const { return paths; }

public slots:
    void onOpenFileManager();
    void onSendFiles();
    void onSendDir();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct SingleForm {
        QGridLayout *mainGridLayout = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QLabel *lblAvatar = nullptr;
        FileDirFrame *frmChoise = nullptr;
        QSpacerItem *verticalSpacer = nullptr;
        QPushButton *btnOpenManager = nullptr;
    };
    struct MultipleForm {
        QGridLayout *gridLayout = nullptr;
        FileDirFrame *frmChoise = nullptr;
        QFrame *line = nullptr;
        QLabel *lblTargetUsers = nullptr;
        QTreeWidget *treeUsers = nullptr;
    };

    void setupSingleUi();
    void setupMultipleUi();
    void retranslateUi();
    void fillUsers();
    void addCancelButton(QGridLayout *layout, int row);
    void updateAvatar();

    SingleForm *single = nullptr;     // owned; null with several recipients
    MultipleForm *multiple = nullptr; // owned; null with one recipient
    QPushButton *btnCancel = nullptr;
    QStringList recipients;
    QStringList paths;
    bool several = false;
};
