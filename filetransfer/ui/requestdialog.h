// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class FTSession;
class FileDragDropListener;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpacerItem;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// The receiver's answer to a request: Save, Save as or Reject.
class RequestDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestDialog)

public:
    // The two choosers and the replace question; replaceable so that no modal window blocks a test.
    struct Prompts {
        // Returns the chosen folder, empty when cancelled.
        std::function<QString(QWidget *parent, const QString &title, const QString &startFolder)>
            chooseDirectory;
        // Returns the chosen file, empty when cancelled; the chooser confirms overwriting itself.
        std::function<QString(QWidget *parent, const QString &title, const QString &startPath)>
            chooseSaveFile;
        // True when the user answers Yes.
        std::function<bool(QWidget *parent, const QString &title, const QString &text)> askReplace;
        // Tells the user why the chosen place cannot be used.
        std::function<void(QWidget *parent, const QString &title, const QString &text)> tellProblem;
    };
    static Prompts defaultPrompts();

    explicit RequestDialog(FTSession *session, QWidget *parent = nullptr);
    ~RequestDialog() override;

    void setFileList(const std::vector<FileInfo> &entries);
    void updateDisplayName();
    void updateAvatar();
    void setPrompts(Prompts prompts);
    // Valid once accepted() was emitted: a folder ending with "/", or the file to write.
    const QString &targetPath() const { return target; }

public slots:
    void onAccept(bool saveAs);
    void onBtnSave();
    void onBtnSaveAs();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateNameAlignment();
    void setupUi();
    void retranslateUi();
    void updateRequestLabels();
    void updateTargetPathView();
    // Where a plain Save would write: a folder ending with "/", or a single file's path.
    QString saveTarget() const;
    // Counts the request announces, never fewer than the rows it lists.
    int effectiveFileCount() const;
    // Each prompt answers false when this dialog was destroyed while the prompt was open.
    bool askDirectory(const QString &start, QString &folder);
    bool askSaveFile(const QString &start, QString &file);
    bool askReplace(const QString &text, bool &yes);
    // True when files can be made in the folder of target; otherwise tells the user so.
    bool checkWritable(const QString &target);
    enum class Choice { Chosen, Stopped, Gone };
    Choice chooseSingleTarget(bool saveAs, const QString &start, QString &chosen, QString &remembered);
    Choice chooseSeveralTarget(bool saveAs, const QString &start, QString &chosen, QString &remembered);
    Choice chooseFolder(bool saveAs, const QString &start, QString &chosen, QString &remembered);
    Choice confirmReplace(bool inTheWay, const QString &question);

    FTSession *session = nullptr;
    int32_t fileCount = 0;
    uint64_t totalSize = 0;
    uint64_t listedSize = 0;
    // Bytes of the request's files that a broken transfer from this partner left in the
    // save target.
    uint64_t alreadyThere = 0;
    QStringList listedPaths; // the rows' relative paths, "/" separators
    QTreeWidgetItem *pendingItem = nullptr;
    QString target;
    QString shownLocation;
    Prompts prompts = defaultPrompts();
    FileDragDropListener *dropListener = nullptr;

    QGridLayout *gridLayout = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QLabel *lblAvatar = nullptr;
    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lblDisplayName = nullptr;
    QLabel *lblDescription = nullptr;
    QLabel *lblAlreadyThere = nullptr;
    QTreeWidget *treeFiles = nullptr;
    QHBoxLayout *horizontalLayout_3 = nullptr;
    QLabel *lblTargetPath = nullptr;
    QLineEdit *lnTargetPath = nullptr;
    QLabel *lblTotalSize = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnSaveAs = nullptr;
    QPushButton *btnReject = nullptr;
};
