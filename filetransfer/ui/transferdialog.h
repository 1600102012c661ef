// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class FTSession;
class TaskbarProgress;
class TransferFrame;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpacerItem;
class QVBoxLayout;
class QWidget;

// The one transfer window: a frame per transfer, newest on top. It deletes itself (later)
// when its last frame goes, so holders keep it in a QPointer.
class TransferDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransferDialog)

public:
    explicit TransferDialog(QWidget *parent = nullptr);
    ~TransferDialog() override;

    // basePath: what the frame's Locate shows, "/" separators. Hands the frame to the session.
    TransferFrame *addTransfer(FTSession *session, const std::vector<FileInfo> &entries, const QString &basePath);
    void removeTransfer(const std::string &sessionId);
    void setTransferringForSession(const std::string &sessionId);
    void showDetails(TransferFrame *frame);
    void updateTaskbarProgress();
    bool cancelAll(bool quiet);
    const QList<TransferFrame *> &transferFrames() const { return frames; }
    TransferFrame *detailsFrame() const;
    // Replaces the taskbar display, made on first use otherwise; tests record with their own.
    void setTaskbar(std::unique_ptr<TaskbarProgress> display);

public slots:
    void onBtnCancel();
    void onActionView();
    void updateMinimumSizeInternal();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();
    void addFrame(TransferFrame *frame);
    void removeFrame(TransferFrame *frame);
    void updateInformation();
    void scheduleSizeFit();
    void setTaskbarValue(int value);

    QList<TransferFrame *> frames;
    QVBoxLayout *framesLayout = nullptr;
    QSpacerItem *bottomSpacer = nullptr;
    QFrame *framesContainer = nullptr;
    bool firstSizing = true;
    QPointer<TransferFrame> detailsShown;
    int taskbarValue = 0;
    std::unique_ptr<TaskbarProgress> taskbar;
    bool taskbarFailed = false;
    bool taskbarActive = false;

    QGridLayout *gridLayout = nullptr;
    QLabel *lblInformation = nullptr;
    QScrollArea *scrTransfers = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QPushButton *btnCancel = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
};
