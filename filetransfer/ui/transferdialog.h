// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <string>
#include <vector>

class FTSession;
class TransferFrame;

// The one transfer window: a frame per transfer, newest on top.
class TransferDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransferDialog)

public:
    explicit TransferDialog(QWidget *parent = nullptr);
    ~TransferDialog() override;

    TransferFrame *addTransfer(FTSession *session, const std::vector<FileInfo> &entries, const QString &basePath);
    void removeTransfer(const std::string &sessionId);
    void setTransferringForSession(const std::string &sessionId);
    void showDetails(TransferFrame *frame);
    void updateTaskbarProgress();
    bool cancelAll(bool quiet);
    const QList<TransferFrame *> &transferFrames() const { return frames; }

public slots:
    void onBtnCancel();
    void onActionView();
    void updateMinimumSizeInternal();

private:
    QList<TransferFrame *> frames;
};
