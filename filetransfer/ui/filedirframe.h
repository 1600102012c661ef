// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;
class QVBoxLayout;

// "Please select" with the two choices, Send files and Send folder.
class FileDirFrame final : public QFrame
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDirFrame)

public:
    explicit FileDirFrame(QWidget *parent = nullptr);
    ~FileDirFrame() override;

signals:
    void sendFiles();
    void sendFolder();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupUi();
    void retranslateUi();

    QVBoxLayout *verticalLayout = nullptr;
    QLabel *lblChoose = nullptr;
    QPushButton *btnFiles = nullptr;
    QPushButton *btnFolder = nullptr;
};
