// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

class PluginHost;
class PlainNotification;
class QFileDialog;
class TransferTracker;

// Runs a host without a person: answers requests and boxes by itself, sends the given paths at
// start, prints one line per notice, chat text, event, contact change and ended transfer, takes
// "click <button>", "file <menu entry> <row>", "say <user> <text>", "send <user> <path>",
// "send-again <session>" and "quit" lines on standard input, and ends the process when no
// transfer is left (unless told to keep running).
class HeadlessDriver final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeadlessDriver)

public:
    enum class Answer { Save, SaveAs, Reject, None };
    struct Options {
        Answer answer = Answer::Save;
        QString target;          // folder (or file name of a single file) for Save as
        QByteArray sendTo;       // recipient of paths
        QStringList paths;
        int timeoutSeconds = 0;  // 0: none
        bool readCommands = true;
        bool keepRunning = false; // until "quit", so that a failed transfer can be sent again
    };

    HeadlessDriver(PluginHost *host, Options options, QObject *parent = nullptr);

    void start();

    // Exit codes: 0 every transfer completed, 1 some did not or nothing could be sent, 2 timeout.
    static constexpr int TimedOut = 2;
    // How long a contact to send to may take to come online.
    static constexpr int OfflineGraceMs = 10000;

private:
    void printHostEvents();
    void followContacts();
    void answerNotification(const PlainNotification &shown);
    void followTransfers();
    void onTransferEnded(const QByteArray &session, const QString &outcome);
    void setUpTimers();
    void print(const QString &line);
    void trySend();
    void answerModal();
    void answerChooser(QFileDialog *chooser);
    void refuseUnanswered();
    void onCommand();
    void checkDone();
    void runClicks();
    void fileAction(const QString &text, int row);
    void sendAgain(const QString &session);
    void finish(int code);
    void shutDown(int code);

    PluginHost *host = nullptr;
    TransferTracker *tracker = nullptr;
    Options options;
    QTextStream out;
    QTimer modalWatch;
    QTimer deadline;
    QTimer offlineWatch;
    QSocketNotifier *input = nullptr;
    QByteArray pendingInput;
    struct Click {
        QString name;
        int ticksLeft = 0;
    };
    QList<Click> clicks; // buttons to press once they show
    bool sendPending = false;
    bool finishing = false;
};
