// SPDX-License-Identifier: MIT
#include "headlessdriver.h"

#include "hosttransport.h"
#include "pluginhost.h"
#include "textescape.h"
#include "transfertracker.h"

#include "pluginapi/iplugin.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTreeWidget>

#include <algorithm>

#include <unistd.h>

// Wires every host, tracker and timer signal here, before start() runs, so events that arrive
// early still print. The tracker is created as a child of this object, and start() is what starts
// the timers.
HeadlessDriver::HeadlessDriver(PluginHost *pluginHost, Options driverOptions, QObject *parent)
    : QObject(parent), host(pluginHost), tracker(new TransferTracker(pluginHost, this)),
      options(std::move(driverOptions)), out(stdout)
{
    // Lines are written as UTF-8 whatever the locale, so the same escaped text gives the same
    // bytes on every system.
    out.setCodec("UTF-8");
    printHostEvents();
    followContacts();
    // Each notification is printed, then answered as options.answer says.
    connect(host, &PluginHost::notificationShown, this, &HeadlessDriver::answerNotification);
    followTransfers();
    setUpTimers();
}

void HeadlessDriver::printHostEvents()
{
    connect(host, &PluginHost::noticeShown, this,
            [this](const QString &text) { print(QStringLiteral("notice: ") + TextEscape::forTerminal(text)); });
    connect(host, &PluginHost::chatPosted, this, [this](const QByteArray &, const QByteArray &, const QString &text) {
        print(QStringLiteral("chat: ") + TextEscape::forTerminal(text));
    });
    connect(host, &PluginHost::eventStored, this,
            [this](const QByteArray &partner, const QByteArray &, const std::string &text, bool fromPartner) {
                // The partner id arrives as bytes and is parsed as a number; toULongLong gives 0
                // for text that is not a number.
                const QString shown = host->render(text, fromPartner, partner.toULongLong());
                print(QStringLiteral("event: ") + TextEscape::forTerminal(shown));
            });
    connect(host, &PluginHost::chatMessage, this, [this](const QByteArray &user, const QString &text, bool fromPartner) {
        // The prefix follows the direction: "message from" for the partner's text, "message to"
        // for our own.
        print(QStringLiteral("%1 %2: %3").arg(fromPartner ? QStringLiteral("message from") : QStringLiteral("message to"),
                                              QString::fromUtf8(user), TextEscape::forTerminal(text)));
    });
    connect(host, &PluginHost::partnerDocumentDropped, this, [this](const QByteArray &user) {
        print(QStringLiteral("dropped: a DRAG_DROP_FILES document from ") + QString::fromUtf8(user));
    });
    connect(host, &PluginHost::partnerDocumentRefused, this, [this](const QByteArray &user, int size) {
        print(QStringLiteral("dropped: a document of %1 bytes from %2").arg(size).arg(QString::fromUtf8(user)));
    });
    connect(host, &PluginHost::linkOpened, this,
            [this](const QString &link) { print(QStringLiteral("link: ") + TextEscape::forTerminal(link)); });
}

void HeadlessDriver::followContacts()
{
    connect(host, &PluginHost::presenceChanged, this, [this](const QByteArray &user, bool online) {
        // Each presence change retries a pending send, so a recipient who comes online within the
        // offline grace period still gets the paths.
        print((online ? QStringLiteral("online ") : QStringLiteral("offline ")) + QString::fromUtf8(user));
        trySend();
    });
    connect(host, &PluginHost::contactChanged, this, [this](const QByteArray &user, bool present) {
        HostUser shown;
        // A contact that is gone, or one fillUser cannot describe, prints as removed.
        if (present && host->fillUser(shown, user))
            print(QStringLiteral("contact %1: %2").arg(QString::fromUtf8(user),
                                                       TextEscape::forTerminal(QString::fromStdU16String(shown.name))));
        else
            print(QStringLiteral("contact %1 removed").arg(QString::fromUtf8(user)));
    });
    connect(host, &PluginHost::chooseUsersRequested, this, [this](const QByteArray &token) {
        // No person picks contacts, so the picker is answered at once with an empty list.
        print(QStringLiteral("contact picker: cancelled"));
        host->answerChooseUsers(token, {});
    });
}

void HeadlessDriver::answerNotification(const PlainNotification &shown)
{
    print(QStringLiteral("notification: ") + TextEscape::forTerminal(QString::fromStdU16String(shown.description)));
    // The chosen answer becomes the plugin's action code: Save gives 1, SaveAs 2, Reject 4. None
    // gives 0, and the notification is then left unanswered.
    const unsigned action = options.answer == Answer::Save     ? 1
                            : options.answer == Answer::SaveAs ? 2
                            : options.answer == Answer::Reject ? 4
                                                               : 0;
    if (action == 0)
        return;
    // The action runs later from the event loop, not inside the host's signal. The captured
    // notification is const inside the lambda, so a further copy gives the plugin an object it may
    // change.
    QTimer::singleShot(0, this, [this, shown, action] {
        PlainNotification copy = shown;
        // With no plugin loaded, the action is dropped.
        if (IPlugin *plugin = host->plugin())
            plugin->onNotificationAction(&copy, static_cast<int>(action));
        // A Reject needs no follow-up. After Save or Save as, a request dialog that is still open
        // means the files could not be saved.
        if (action != 4)
            refuseUnanswered();
    });
}

void HeadlessDriver::followTransfers()
{
    connect(tracker, &TransferTracker::transferStarted, this,
            [this](const QByteArray &session, const QByteArray &partner, bool sending) {
                print(QStringLiteral("started %1 %2 %3")
                          .arg(TextEscape::forTerminal(QString::fromUtf8(session)),
                               sending ? QStringLiteral("sending to") : QStringLiteral("receiving from"),
                               QString::fromUtf8(partner)));
            });
    // Which certificate a transfer's bytes are encrypted to, for a person to compare.
    connect(host->transport(), &HostTransport::dataConnectionEncrypted, this,
            [this](const QByteArray &session, const QByteArray &fingerprint) {
                // An empty fingerprint means the data connection is unencrypted; otherwise the
                // fingerprint bytes print as Latin-1 text.
                print(fingerprint.isEmpty() ? QStringLiteral("unencrypted %1").arg(TextEscape::forTerminal(QString::fromUtf8(session)))
                                            : QStringLiteral("encrypted %1 to %2")
                                                  .arg(TextEscape::forTerminal(QString::fromUtf8(session)),
                                                       QString::fromLatin1(fingerprint)));
            });
    connect(tracker, &TransferTracker::transferEnded, this, &HeadlessDriver::onTransferEnded);
}

void HeadlessDriver::onTransferEnded(const QByteArray &session, const QString &outcome)
{
    // Files whose content the partner's digest confirmed, or which failed for differing.
    if (const QWidget *frame = TransferTracker::frameOf(session)) {
        const QString name = TextEscape::forTerminal(QString::fromUtf8(session));
        // The counts are properties of the transfer's frame. A missing property converts to 0, so
        // nothing is printed for it.
        if (const int verified = frame->property("verifiedFiles").toInt(); verified > 0)
            print(QStringLiteral("verified %1 %2 files").arg(name).arg(verified));
        if (const int mismatched = frame->property("mismatchedFiles").toInt(); mismatched > 0)
            print(QStringLiteral("content-mismatch %1 %2 files").arg(name).arg(mismatched));
    }
    print(QStringLiteral("transfer %1 %2").arg(TextEscape::forTerminal(QString::fromUtf8(session)), outcome));
    // Queued, so checkDone runs after this signal's other handlers have returned.
    QTimer::singleShot(0, this, &HeadlessDriver::checkDone);
}

void HeadlessDriver::setUpTimers()
{
    // Every 20 ms, open modal dialogs are answered and queued clicks retried. A click's 500 tries
    // therefore last about ten seconds.
    modalWatch.setInterval(20);
    connect(&modalWatch, &QTimer::timeout, this, &HeadlessDriver::answerModal);
    // A contact whose host runs links within moments; one that never does is offline.
    offlineWatch.setSingleShot(true);
    // If the send is still pending after 10000 ms, the run ends with 1. Once trySend has sent,
    // sendPending is false and this timer does nothing.
    offlineWatch.setInterval(OfflineGraceMs);
    connect(&offlineWatch, &QTimer::timeout, this, [this] {
        if (!sendPending)
            return;
        print(QStringLiteral("error: contact %1 is offline, nothing was sent").arg(QString::fromUtf8(options.sendTo)));
        finish(1);
    });
    deadline.setSingleShot(true);
    // The whole-run deadline ends the run with exit code 2.
    connect(&deadline, &QTimer::timeout, this, [this] {
        print(QStringLiteral("timeout"));
        finish(TimedOut);
    });
}

void HeadlessDriver::start()
{
    print(QStringLiteral("listening %1").arg(host->port()));
    modalWatch.start();
    // A timeout of 0 starts no deadline; otherwise seconds become milliseconds, so 90 gives 90000.
    if (options.timeoutSeconds > 0)
        deadline.start(options.timeoutSeconds * 1000);
    if (options.readCommands) {
        // The notifier fires when standard input has bytes, and onCommand reads them.
        input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
        connect(input, &QSocketNotifier::activated, this, &HeadlessDriver::onCommand);
    }
    // A send is pending only when both a recipient and at least one path were given.
    sendPending = !options.sendTo.isEmpty() && !options.paths.isEmpty();
    if (sendPending)
        offlineWatch.start();
    // Tried at once in case the recipient is already online; otherwise presenceChanged retries.
    trySend();
}

void HeadlessDriver::print(const QString &line)
{
    out << line << '\n';
    // Flushed after each line so that a reader on a pipe sees every line at once.
    out.flush();
}

void HeadlessDriver::trySend()
{
    if (!sendPending || !host->isOnline(options.sendTo))
        return;
    // Cleared first, so later presence changes do not send the paths again and the offline timer
    // lets the run continue.
    sendPending = false;
    print(QStringLiteral("sending %1 path(s) to %2").arg(options.paths.size()).arg(QString::fromUtf8(options.sendTo)));
    host->sendFiles({QString::fromUtf8(options.sendTo)}, options.paths);
    // The plugin names what is missing; with nothing left no transfer starts to end this run.
    const bool anyPresent = std::any_of(options.paths.cbegin(), options.paths.cend(),
                                        [](const QString &path) { return QFileInfo::exists(path); });
    // With no path present, no transfer ever starts. checkDone would then never finish the run, so
    // it ends here with 1.
    if (!anyPresent) {
        print(QStringLiteral("error: none of the paths exists, nothing was sent"));
        finish(1);
    }
}

void HeadlessDriver::answerModal()
{
    // Queued clicks are retried on every tick, whether or not a modal is shown.
    runClicks();
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
        // A chooser is cancelled unless the answer is Save as and a target was given.
        if (options.answer != Answer::SaveAs || options.target.isEmpty()) {
            chooser->reject();
            return;
        }
        answerChooser(chooser);
        return;
    }
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        print(QStringLiteral("box: %1: %2").arg(TextEscape::forTerminal(box->windowTitle()),
                                                TextEscape::forTerminal(box->text())));
        // Yes is preferred, then Ok; a box with neither button is rejected.
        QAbstractButton *button = box->button(QMessageBox::Yes);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (button)
            button->click();
        else
            box->reject();
        return;
    }
    // Any other modal dialog is rejected. A modal widget that is not a QDialog is left alone.
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
}

// The name goes into the chooser's own name box, whatever has the focus: selectFile leaves a
// focused box as typed. What the chooser would return is checked before it is accepted.
void HeadlessDriver::answerChooser(QFileDialog *chooser)
{
    // Directory mode picks a folder; any other mode picks one file.
    const bool folderChooser = chooser->fileMode() == QFileDialog::Directory;
    QString wanted = options.target;
    // When this name box is not found, selectFile sets the name instead.
    auto *nameBox = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    // A folder given for one file: the file keeps its offered name inside that folder.
    if (!folderChooser && QFileInfo(wanted).isDir() && nameBox)
        wanted = QDir(wanted).filePath(QFileInfo(nameBox->text()).fileName());
    // For example, a target of /tmp/in for a file offered as a.txt becomes /tmp/in/a.txt.
    const QFileInfo target(wanted);
    // In folder mode the chooser opens the target itself; in file mode it opens the target's
    // parent and the name is typed in.
    chooser->setDirectory(folderChooser ? target.absoluteFilePath() : target.absolutePath());
    if (nameBox)
        nameBox->setText(folderChooser ? QString() : target.fileName());
    else if (!folderChooser)
        chooser->selectFile(target.fileName());
    // Only the first selection counts; value(0) gives an empty string when nothing is selected.
    const QString chosen = chooser->selectedFiles().value(0);
    // Both sides are compared as absolute paths, so a relative target can still match.
    if (QFileInfo(chosen).absoluteFilePath() != target.absoluteFilePath()) {
        print(QStringLiteral("error: the chooser would return %1, not %2")
                  .arg(TextEscape::forTerminal(chosen), TextEscape::forTerminal(target.absoluteFilePath())));
        chooser->reject();
        return;
    }
    print(QStringLiteral("chooser: ") + TextEscape::forTerminal(chosen));
    static_cast<QDialog *>(chooser)->accept(); // QFileDialog::accept, through its public base
}

// A request still open after Save was answered could not be saved where asked (the box
// said why); without a person to choose again it is refused.
void HeadlessDriver::refuseUnanswered()
{
    // Every visible top-level dialog named RequestDialog is refused, with one error line for each.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *request = qobject_cast<QDialog *>(window);
        if (!request || request->objectName() != QLatin1String("RequestDialog") || !request->isVisible())
            continue;
        print(QStringLiteral("error: the files cannot be saved there, the request is refused"));
        request->reject();
    }
}

void HeadlessDriver::onCommand()
{
    char chunk[1024];
    // Each call reads at most 1024 bytes. A line may span several reads, so bytes wait in
    // pendingInput until a newline arrives.
    const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof(chunk));
    // At end of input or on a read error the notifier is disabled so it stops firing. A last line
    // without a newline is never run.
    if (count <= 0) {
        input->setEnabled(false);
        return;
    }
    pendingInput.append(chunk, static_cast<int>(count));
    int end = 0;
    while ((end = pendingInput.indexOf('\n')) >= 0) {
        // Each line is decoded as UTF-8 and trimmed, so "quit\r" still matches.
        const QString line = QString::fromUtf8(pendingInput.left(end)).trimmed();
        pendingInput.remove(0, end + 1);
        if (line == QLatin1String("quit")) {
            // Exit 0 only when every started transfer completed; with none started, 0 equals 0 and
            // the code is 0.
            finish(tracker->completedCount() == tracker->startedCount() ? 0 : 1);
            return;
        }
        if (line.startsWith(QLatin1String("say "))) {
            // say USER-ID TEXT: a plain message to that contact.
            host->sendChat(line.section(QLatin1Char(' '), 1, 1).toUtf8(), line.section(QLatin1Char(' '), 2));
            continue;
        }
        if (line.startsWith(QLatin1String("send-again "))) {
            // mid(11) skips the 11 characters of "send-again ".
            sendAgain(line.mid(11).trimmed());
            continue;
        }
        if (line.startsWith(QLatin1String("send "))) {
            // send USER-ID PATH: the path to that contact, as a drop on it.
            host->sendFiles({line.section(QLatin1Char(' '), 1, 1)}, {line.section(QLatin1Char(' '), 2)});
            continue;
        }
        if (line.startsWith(QLatin1String("file "))) {
            // Words are split on spaces, so the menu text must be a single word. A missing or
            // non-numeric row becomes 0.
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            fileAction(words.value(1), words.value(2).toInt());
            continue;
        }
        if (!line.startsWith(QLatin1String("click "))) {
            print(QStringLiteral("unknown command"));
            continue;
        }
        // A button may show only a moment later (a frame turns to transferring queued).
        clicks.append({line.mid(6).trimmed(), 500});
    }
}

void HeadlessDriver::runClicks()
{
    // Clicks run in order. The first one whose button has not shown yet stops the queue until the
    // next tick.
    while (!clicks.isEmpty()) {
        Click &click = clicks.first();
        // A shown button first; else an enabled one of a shown window (the frame keeps some
        // buttons in a part that is folded away).
        QAbstractButton *found = nullptr;
        QAbstractButton *folded = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>(click.name)) {
                // A visible, enabled button is preferred. An enabled button inside any visible
                // window is kept as the fallback.
                if (!found && button->isVisible() && button->isEnabled())
                    found = button;
                if (!folded && window->isVisible() && button->isEnabled())
                    folded = button;
            }
        }
        if (!found)
            found = folded;
        // Each tick without a button uses one try. When the tries run out, the click is dropped
        // with "no button".
        if (!found && --click.ticksLeft > 0)
            return;
        const QString name = click.name;
        // The click is removed before its button is clicked, so the loop reaches the next queued
        // click in the same tick.
        clicks.removeFirst();
        print((found ? QStringLiteral("clicked ") : QStringLiteral("no button ")) + TextEscape::forTerminal(name));
        // Clicked from the event loop: a box it opens must not run inside this timer's slot.
        if (found)
            QTimer::singleShot(0, found, &QAbstractButton::click);
    }
}

void HeadlessDriver::fileAction(const QString &text, int row)
{
    // What a person does through a file row's context menu in the transfer window.
    QTreeWidget *tree = nullptr;
    // The treeFiles tree of the first visible top-level window is used.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QTreeWidget *candidate : window->findChildren<QTreeWidget *>(QStringLiteral("treeFiles"))) {
            if (!tree && window->isVisible())
                tree = candidate;
        }
    }
    // A row out of range gives no item, and the line reports unavailable.
    QTreeWidgetItem *item = tree ? tree->topLevelItem(row) : nullptr;
    bool done = false;
    if (item) {
        tree->setCurrentItem(item);
        // The tree's own context-menu signal is emitted at the row's centre, as a right click
        // would. Only a menu that is the active popup once the signal returns is searched.
        emit tree->customContextMenuRequested(tree->visualItemRect(item).center());
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions()) {
                // Only the first enabled action whose text matches exactly is triggered.
                if (!done && action->text() == text && action->isEnabled()) {
                    action->trigger();
                    done = true;
                }
            }
            // The menu is closed whether or not an action ran.
            menu->close();
        }
    }
    print(QStringLiteral("file %1 %2 %3").arg(TextEscape::forTerminal(text)).arg(row).arg(done ? QStringLiteral("done")
                                                                                                : QStringLiteral("unavailable")));
}

// What a person does with the "Send again" button of a sending transfer that failed.
void HeadlessDriver::sendAgain(const QString &session)
{
    const QWidget *frame = TransferTracker::frameOf(session.toUtf8());
    QAbstractButton *button = frame ? frame->findChild<QAbstractButton *>(QStringLiteral("SendAgain")) : nullptr;
    // A missing session, frame or button, or a disabled button, reports unavailable and clicks
    // nothing.
    const bool available = button && button->isEnabled();
    print(QStringLiteral("send-again %1 %2")
              .arg(TextEscape::forTerminal(session), available ? QStringLiteral("done") : QStringLiteral("unavailable")));
    // Clicked from the event loop, as runClicks does, so any box it opens does not run inside this
    // slot.
    if (available)
        QTimer::singleShot(0, button, &QAbstractButton::click);
}

void HeadlessDriver::checkDone()
{
    // The run goes on while told to keep running, while a send is pending, while any transfer is
    // active, or before any transfer has started.
    if (options.keepRunning || sendPending || tracker->activeCount() > 0 || tracker->startedCount() == 0)
        return;
    finish(tracker->completedCount() == tracker->startedCount() ? 0 : 1);
}

void HeadlessDriver::finish(int code)
{
    // Only the first call counts; a later timeout, quit or transfer end is ignored.
    if (finishing)
        return;
    finishing = true;
    // What shutting down reports (links closing) is no news to the reader.
    disconnect(host, nullptr, this, nullptr);
    disconnect(tracker, nullptr, this, nullptr);
    // Stopped so that no timer prints or finishes again during shutdown.
    modalWatch.stop();
    deadline.stop();
    offlineWatch.stop();
    print(QStringLiteral("exit %1").arg(code));
    shutDown(code);
}

void HeadlessDriver::shutDown(int code)
{
    // The plugin's windows go with it: never from inside one of their modal loops.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        // A modal dialog is rejected and any other modal widget closed. shutDown then retries
        // every 20 ms until no modal is left.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(20, this, [this, code] { shutDown(code); });
        return;
    }
    // The host stops before the event loop exits with the code.
    host->stop();
    QCoreApplication::exit(code);
}
