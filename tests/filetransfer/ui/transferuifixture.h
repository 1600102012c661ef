// SPDX-License-Identifier: MIT
#pragma once

#include "../pluginfixture.h"

#include "sessions/ftsession.h"
#include "transferengine/filemanager.h"
#include "ui/taskbarprogress.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TransferDialog;
class TransferFrame;
class QTreeWidget;
class QTreeWidgetItem;

// Records what the transfer window shows on the taskbar.
class RecordingTaskbar final : public TaskbarProgress
{
public:
    struct Log {
        std::vector<int> values;
        // "value 400", "no progress", "flash", in call order.
        QStringList calls;
        bool visible = false;
    };

    explicit RecordingTaskbar(std::shared_ptr<Log> log) : log(std::move(log)) {}
    void setValue(int value) override;
    void setNoProgress() override;
    void flash() override;

private:
    std::shared_ptr<Log> log;
};

// Real sessions of the plugin, made through its registry, with their frames in the one
// transfer window. Engine events reach the sessions on a thread of their own, as the
// connection thread delivers them.
class TransferUiFixture : public PluginFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // n files "file<i>.txt" of the given sizes under the temporary directory.
    std::vector<FileInfo> makeEntries(const std::vector<int64_t> &sizes, const QString &prefix = QStringLiteral("file"));
    // A sending session to Bob for the entries; its frame waits for the partner.
    FTSession *startSending(const std::vector<FileInfo> &entries);
    // A receiving session from Bob, accepted into the default save folder.
    FTSession *startReceiving(const std::vector<FileInfo> &entries);
    // Gives a receiving session its data connection, so it starts; fingerprint names the
    // certificate the connection is end-to-end encrypted to (empty: not encrypted).
    void connect(FTSession *session, const std::string &fingerprint = std::string());

    // A receiving session from Bob that has its data connection, so it has started.
    FTSession *startConnected(const std::vector<FileInfo> &entries);

    // The engine's object for entry i of the session, with a file id of its own.
    FileManager *fileOf(FTSession *session, size_t i);
    // Starts the files and takes each to its end, then ends the transfer, as the engine does.
    void completeFiles(FTSession *session, const std::vector<FileManager *> &files);
    // Runs the engine events on another thread while this one serves the event loop.
    void onEngineThread(const std::function<void(IFileTransferManagerListener *)> &events, FTSession *session);
    // Delivers whatever the event loop holds, the 50 ms size fits included.
    void settle();

    TransferDialog *dialog();
    static QTreeWidget *tree(TransferFrame *frame);
    static QString headline(TransferFrame *frame);
    // The texts of the notices posted for the session, in order.
    std::vector<std::string> noticesOf(FTSession *session) const;

    TestUser *bob = nullptr;
    QStringList questions;
    bool answer = false;
    std::vector<std::unique_ptr<FileManager>> files;
    std::vector<std::unique_ptr<TestConnection>> connections;
    int nextFileId = 1;
};
