// SPDX-License-Identifier: MIT
#pragma once

#include "transferengine/fileinfo.h"

#include <QDialog>
#include <QString>

#include <vector>

class FTSession;

// The receiver's answer to a request: Save, Save as or Reject.
class RequestDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RequestDialog)

public:
    RequestDialog(FTSession *session, QWidget *parent = nullptr);
    ~RequestDialog() override;

    void setFileList(const std::vector<FileInfo> &entries);
    void updateDisplayName();
    void updateAvatar();
    // Valid once accepted() was emitted: a folder ending with the separator, or the file to write.
    const QString &targetPath() const { return target; }

public slots:
    void onAccept(bool saveAs);
    void onBtnSave();
    void onBtnSaveAs();

private:
    FTSession *session = nullptr;
    QString target;
};
