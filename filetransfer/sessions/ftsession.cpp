// SPDX-License-Identifier: MIT
#include "sessions/ftsession.h"

#include "controlmessages.h"
#include "lib_qelvan/handover.h"
#include "messageboxes.h"
#include "opensdialog.h"
#include "pathconvert.h"
#include "plugincontext.h"
#include "pluginimpl.h"
#include "sessions/sessionregistry.h"
#include "transferengine/filemanager.h"
#include "ui/requestdialog.h"
#include "ui/transferdialog.h"
#include "ui/transferframe.h"

#include "pluginapi/ichatevent.h"
#include "pluginapi/imoduleconnection.h"
#include "pluginapi/inotification.h"
#include "pluginapi/ipluginhost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

#include <cstdlib>

namespace {

// Played by announceRequest when a partner's request arrives.
constexpr const char *SoundName = "plugins/filetransfer/sounds/file_transfer.wav";

// Every caller below tests the result for null before use, so each step that needs the context is
// skipped when there is none.
PluginContext *context()
{
    return PluginContext::instance();
}

// Null when there is no context or the context holds no host; each caller then skips what needs
// the host.
IPluginHost *host()
{
    PluginContext *state = context();
    return state ? state->host : nullptr;
}

// Gives an empty string when there is no host or it reports no key, so message builders always get
// a string. onRefused compares incoming refusal keys with this value.
std::string ownLoginKey()
{
    IPluginHost *services = host();
    const char *key = services ? services->loginSessionKey() : nullptr;
    return key ? key : "";
}

// The last component of a library path; line breaks would split the event's fields.
std::string fileNameOf(const FileInfo &entry)
{
    // The relative path is preferred; the local path is used only when the relative one is empty.
    const std::string &path = entry.relativePath.empty() ? entry.localPath : entry.relativePath;
    std::string name = path;
    // Trailing backslashes go first, so a folder path still yields its own name: "dir\\sub\\"
    // becomes "dir\\sub", then rfind keeps "sub". A plain "a.txt" has no backslash and stays
    // whole.
    while (!name.empty() && name.back() == '\\')
        name.pop_back();
    const size_t slash = name.rfind('\\');
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    for (char &c : name) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return name;
}

} // namespace

// Each signal is emitted on the communicator's own thread, so each connection is queued and the
// slots run on this object's thread. A null partner leaves partnerUser unassigned.
FTSession::FTSession(const IUser *partner, const std::string &sessionId, QObject *parent) :
    QObject(parent), id(sessionId), comm(this)
{
    if (partner)
        partnerUser.assign(partner);
    connect(&comm, &FTCommunicator::connectionSuccess, this, &FTSession::onConnectionSuccess, Qt::QueuedConnection);
    connect(&comm, &FTCommunicator::connectingFailed, this, &FTSession::onConnectionFailed, Qt::QueuedConnection);
    connect(&comm, &FTCommunicator::connectionError, this, &FTSession::onConnectionError, Qt::QueuedConnection);
}

FTSession::~FTSession()
{
    // The frame is detached first so that it stops refreshing and no destroyed notification
    // reaches a session that is being torn down.
    detachFrame();
    // If the connection thread is inside emitBlocking, it waits on the frame. Delivering the
    // frame's posted meta-calls on each wait step serves that emission, so stop can end the
    // thread.
    comm.stop([this] {
        if (TransferFrame *target = blockedOn.load())
            QCoreApplication::sendPostedEvents(target, QEvent::MetaCall);
    });
    closeRequestDialog();
    // A dialog already deleted by deleteLater leaves a null QPointer, and deleting null does
    // nothing.
    for (const QPointer<RequestDialog> &leaving : qAsConst(leavingDialogs))
        delete leaving.data();
}

// Example: local "C:\\pics\\trip\\a.jpg" with relative "trip\\a.jpg" ends with the relative path,
// so picked is "C:\\pics\\" plus "trip". "trip\\b.jpg" gives the same path and is dropped by seen.
// A relative path with no backslash keeps the whole file, and an empty relative path keeps the
// local path as is.
QStringList FTSession::sentSelection() const
{
    QStringList selection;
    QSet<QString> seen;
    for (const FileInfo &entry : entryList) {
        // The entry's path below what was picked: its first component names the pick.
        const std::string &local = entry.localPath;
        const std::string &relative = entry.relativePath;
        std::string picked = local;
        const bool below = !relative.empty() && local.size() >= relative.size()
            && local.compare(local.size() - relative.size(), relative.size(), relative) == 0;
        if (below)
            picked = local.substr(0, local.size() - relative.size()) + relative.substr(0, relative.find('\\'));
        const QString path = pathconvert::toQtPath(picked);
        if (!path.isEmpty() && !seen.contains(path)) {
            seen.insert(path);
            selection.append(path);
        }
    }
    return selection;
}

RequestDialog *FTSession::requestDialog() const
{
    return dialog.data();
}

bool FTSession::hasConnection() const
{
    return comm.hasConnection();
}

void FTSession::init(bool isSender, const QString &targetFolder, const std::vector<FileInfo> &entries,
                     int32_t totalFilesCount, uint64_t totalSize)
{
    sender = isSender;
    targetFolderPath = targetFolder;
    totalSizeValue = totalSize;
    totalFilesCountValue = totalFilesCount;
    entryList.assign(entries.begin(), entries.end());
    // The thread is started only once. A finished thread is not restarted by a later init.
    if (!comm.isRunning() && !comm.isFinished())
        comm.start(QThread::InheritPriority);
    // The receiving side sets up its engines only when the user accepts, in onMessageBoxAccepted.
    if (!isSender)
        return;
    comm.setupEngines(entryList);
    // With no entries the transfer is registered with an empty first path.
    const QString firstPath = entryList.empty() ? QString() : pathconvert::toQtPath(entryList.front().localPath);
    if (PluginContext *state = context())
        state->sessions.transferDialog()->addTransfer(this, entryList, firstPath);
    // sendRequest sends nothing when there is no host or the list is empty.
    sendRequest();
}

void FTSession::announceRequest()
{
    // Any earlier dialog is deleted with its signals cut off, so a repeated announcement replaces
    // it and the old one cannot accept or refuse.
    closeRequestDialog();
    auto *request = new RequestDialog(this);
    dialog = request;
    connect(request, &QDialog::accepted, this, &FTSession::onMessageBoxAccepted);
    connect(request, &QDialog::rejected, this, &FTSession::onMessageBoxCanceled);
    request->setFileList(entryList);
    unseen = true;
    request->showMinimized();
    // A zero duration asks Qt to keep alerting until the window is activated.
    QApplication::alert(request, 0);

    IPluginHost *services = host();
    if (!services)
        return;
    const QString notice = tr("Wants to send you files");
    postChatEvent(notice, partnerUser.id(), 1);
    services->playSound(SoundName, 0, 0);
    showRequestNotification(*services, notice);
}

void FTSession::showRequestNotification(IPluginHost &services, const QString &notice)
{
    // The description is the notice, a blank line, then up to three relative paths, one per line.
    // With five entries, three paths are listed followed by "...". With exactly three, no ellipsis
    // is added.
    QString description = notice + QStringLiteral("\r\n\r\n");
    for (size_t i = 0; i < entryList.size() && i < 3; ++i)
        description += pathconvert::toQtPath(entryList[i].relativePath) + QStringLiteral("\r\n");
    if (entryList.size() >= 4)
        description += QStringLiteral("...");

    INotification *notification = services.createNotification();
    // Without a notification object the request is still shown in the minimized dialog and the
    // chat event.
    if (!notification)
        return;
    const std::u16string text = description.toStdU16String();
    notification->setSessionId(id.c_str());
    notification->setUserId(partnerUser.id());
    notification->setDescription(text.c_str());
    notification->setActions(7);
    // The action values 1, 2 and 4 are the ones handleNotificationAction switches on.
    // QT_TRANSLATE_NOOP keeps the English text and only marks it, and the loop translates it in
    // the "QObject" context.
    const struct {
        unsigned action;
        const char *label;
        const char *description;
    } actions[] = {{1, QT_TRANSLATE_NOOP("QObject", "Save"), QT_TRANSLATE_NOOP("QObject", "Save the files to default folder")},
                   {2, QT_TRANSLATE_NOOP("QObject", "Save as"), QT_TRANSLATE_NOOP("QObject", "Save the files to a custom folder")},
                   {4, QT_TRANSLATE_NOOP("QObject", "Reject"), QT_TRANSLATE_NOOP("QObject", "Reject the file transfer")}};
    for (const auto &action : actions) {
        QString shown = QCoreApplication::translate("QObject", action.label);
        // "Save as" opens the chooser of a folder.
        if (action.action == 2)
            shown = opensDialog(shown);
        const std::u16string label = shown.toStdU16String();
        const std::u16string longer = QCoreApplication::translate("QObject", action.description).toStdU16String();
        notification->addAction(action.action, label.c_str(), longer.c_str());
    }
    services.showNotification(notification);
    services.releaseNotification(notification);
}

void FTSession::handleNotificationAction(int action)
{
    // The notification is removed before the dialog check, so a click on a request whose dialog is
    // gone still clears it.
    if (IPluginHost *services = host())
        services->removeNotification(id.c_str());
    if (!dialog)
        return;
    // Save and Save as both accept: Save as passes true to onAccept. Reject goes through the
    // dialog's reject, which emits rejected and reaches onMessageBoxCanceled. Any other value is
    // ignored.
    switch (action) {
    case 1:
    case 2:
        dialog->onAccept(action == 2);
        showRequestDialog();
        break;
    case 4:
        dialog->reject();
        break;
    default:
        break;
    }
}

// announceRequest shows the dialog minimized; this restores it, raises it and gives it focus.
void FTSession::showRequestDialog()
{
    if (!dialog)
        return;
    dialog->showNormal();
    dialog->raise();
    dialog->activateWindow();
}

void FTSession::onMessageBoxAccepted()
{
    // Only the receiving side acts, only once, and not after the session finished.
    if (!dialog || sender || accepted || finished)
        return;
    accepted = true;
    saveFolderPath = dialog->targetPath();

    const std::string folder = pathconvert::toLibraryPath(saveFolderPath);
    // Example: folder "D:\\in\\" and relative "trip\\a.jpg" give "D:\\in\\trip\\a.jpg". If the
    // folder already ends with the relative path, nothing is added. A path without a trailing
    // backslash becomes each entry's local path unchanged.
    const bool isFolder = !folder.empty() && folder.back() == '\\';
    for (FileInfo &entry : entryList) {
        std::string local = folder;
        if (isFolder) {
            const std::string &relative = entry.relativePath;
            const bool alreadyThere = !relative.empty() && local.size() >= relative.size()
                && local.compare(local.size() - relative.size(), relative.size(), relative) == 0;
            if (!alreadyThere)
                local += relative;
        }
        // Forward slashes are turned into backslashes, so every local path uses the separator that
        // the library paths use.
        for (char &c : local) {
            if (c == '/')
                c = '\\';
        }
        entry.localPath = local;
    }

    if (PluginContext *state = context()) {
        state->sessions.transferDialog()->addTransfer(this, entryList, saveFolderPath);
        // Resume records are kept only with a context. Without one, recordPartial and
        // recordedPartials do nothing.
        resumeRecords = &state->resumeRecords;
        resumeTarget = folder;
    }
    // The dialog is released, not deleted: this slot runs inside the dialog's own accepted signal.
    releaseRequestDialog();

    // Engines must exist before startTransfer pumps them. If no connection is attached yet,
    // attachConnection or onConnectionSuccess starts the transfer later.
    comm.setupEngines(entryList);
    if (comm.hasConnection())
        startTransfer();
    sendReply(ReplyCode::Accepted);
}

void FTSession::onMessageBoxCanceled()
{
    // Guarding on the dialog keeps a second rejection of the same request from replying twice.
    if (!dialog)
        return;
    releaseRequestDialog();
    // A session that already finished sends no refusal, but the rejection is still posted to the
    // chat.
    if (!finished)
        sendReply(ReplyCode::Refused);
    postEvent(ControlMessages::buildEvent(ChatEventKind::Rejected));
    if (PluginContext *state = context())
        state->sessions.removeSession(id);
}

void FTSession::onAccepted(const std::string &key)
{
    // Only the sender of an open request acts on an acceptance, and only once.
    if (!sender || accepted || finished)
        return;
    if (!key.empty() && partnerLoginKey.empty()) {
        partnerLoginKey = key;
        sendTakeoverNotice();
    }
    accepted = true;
    comm.requestConnect();
    showNotice(tr("%1 accepted your file transfer request"));
    // With a connection already attached, the steps of startTransfer run here directly. Otherwise
    // the frame shows the acceptance, and the transfer starts when a connection arrives.
    if (comm.hasConnection()) {
        started = true;
        comm.startPumping();
        showEstablished();
    } else if (TransferFrame *current = frame()) {
        current->setAccepted();
    }
    if (IPluginHost *services = host())
        services->removeNotification(id.c_str());
}

void FTSession::onRefused(const std::string &key)
{
    if (key == ownLoginKey())
        return; // this login's own refusal, echoed to the partner's other logins
    // completed is set only by fileCompleted, at the end of a transfer with no failed file.
    if (started && completed) {
        // Every file arrived; a late refusal changes nothing.
        if (IPluginHost *services = host())
            services->removeNotification(id.c_str());
        return;
    }
    if (sender) {
        sendTakeoverNotice();
        // A sender whose request was never accepted is finished here, so later connection reports
        // are ignored.
        if (!accepted)
            finished = true;
    }
    TransferFrame *current = frame();
    // Without a frame there is nothing to show the refusal in, so the pending request and the
    // session itself are dropped.
    if (!current) {
        closeRequestDialog();
        if (PluginContext *state = context())
            state->sessions.removeSession(id);
    } else if (started) {
        current->setAborted();
    } else {
        current->setRejected();
    }
    // A running transfer is cancelled through the engine unless every file already arrived. One
    // that never started has no engine traffic, so the thread is simply shut down and stopped.
    if (started) {
        if (sender)
            sendingCanceled(false);
        else
            receivingCanceled(false);
        if (!completed)
            comm.cancelTransfer();
    } else {
        comm.shutdown();
        stopCommunicator();
    }
    if (IPluginHost *services = host())
        services->removeNotification(id.c_str());
}

void FTSession::onVersionMismatch(const std::string &partnerVersion)
{
    PluginContext *state = context();
    const QString title = QCoreApplication::translate("QObject", "%1 - File transfer")
                              .arg(state ? state->applicationName() : QString());
    const QString text =
        tr("Your File transfer version is %1 but the version of your partner is %2.\nThese versions are incompatible.")
            .arg(QString::fromLatin1(ControlMessages::ProtocolVersion), QString::fromStdString(partnerVersion));
    MessageBoxes::warning(title, text);
}

void FTSession::onConnectionFailedReply()
{
    // onConnectionFailed sets finished itself, so a failure reported by both sides is shown only
    // once.
    if (finished)
        return;
    onConnectionFailed();
    comm.shutdown();
    stopCommunicator();
}

void FTSession::onCommunicationErrorReply()
{
    if (finished)
        return;
    onConnectionError();
    comm.shutdown();
    stopCommunicator();
}

void FTSession::attachConnection(qelvan::IModuleConnection *connection)
{
    // A null connection is ignored.
    if (!connection)
        return;
    // A finished session takes nothing; one connection per session is all it can use.
    if (finished || comm.hasConnection()) {
        connection->close();
        return;
    }
    comm.setConnection(connection);
    // If the transfer was accepted before the connection arrived, it starts now. Otherwise the
    // acceptance path finds the connection through hasConnection.
    if (accepted && !started) {
        startTransfer();
        if (TransferFrame *current = frame())
            current->setTransferring();
    }
}

void FTSession::startTransfer()
{
    // started is set before pumping; cancel, onRefused and onConnectionSuccess all test it.
    started = true;
    comm.startPumping();
    showEstablished();
}

void FTSession::onConnectionSuccess()
{
    // attachConnection may already have started the transfer; the started test keeps it from
    // starting twice.
    if (accepted && !started && !finished) {
        startTransfer();
        if (TransferFrame *current = frame())
            current->setTransferring();
    }
}

void FTSession::onConnectionFailed()
{
    // finished guards against a second notice, since the partner's reply also comes here through
    // onConnectionFailedReply.
    if (finished)
        return;
    showNotice(tr("Connection with %1 cannot be established"));
    finished = true;
    if (TransferFrame *current = frame())
        current->setError();
}

void FTSession::onConnectionError()
{
    // A connection that breaks after the transfer ended is no news to the user.
    if (finished)
        return;
    // partnerLeft is set by onContactStatusChanged while the connection was still open. A break
    // after that is reported as the partner going offline, not as an error.
    if (partnerLeft) {
        partnerGone();
        return;
    }
    showNotice(tr("Communication error occurred with %1."));
    if (TransferFrame *current = frame())
        current->setError();
    finished = true;
}

void FTSession::showNotice(const QString &pattern)
{
    IPluginHost *services = host();
    if (!services)
        return;
    // The pattern's %1 becomes the partner's display name. The text is passed as UTF-8 bytes with
    // their length.
    const QByteArray text = pattern.arg(QString::fromUtf16(partnerUser.displayName())).toUtf8();
    services->showNotice(text.constData(), text.size());
}

void FTSession::showEstablished()
{
    showNotice(tr("A file transfer with %1 has been established"));
    if (PluginContext *state = context()) {
        // Only an already open transfer window is updated; none is created here.
        if (TransferDialog *window = state->sessions.existingTransferDialog())
            window->setTransferringForSession(id);
    }
}

void FTSession::cancel(bool byLocal)
{
    // Cancelling means nothing before the transfer started or after it finished.
    if (!started || finished)
        return;
    // The local user's cancel is sent as a refusal, which the partner handles in onRefused.
    if (byLocal)
        sendReply(ReplyCode::Refused);
    if (sender)
        sendingCanceled(byLocal);
    else
        receivingCanceled(byLocal);
    if (!completed)
        comm.cancelTransfer();
}

void FTSession::onTransferFinished()
{
    // Queued by queueTransferFinished from the engine's reports, so this runs on this object's
    // thread.
    stopCommunicator();
}

void FTSession::stopCommunicator(const std::function<void()> &then)
{
    // While a blocking emission is under way, stopping is retried from the event loop instead, so
    // that emission can finish before the thread is waited for.
    if (blockedOn.load()) {
        QMetaObject::invokeMethod(
            this, handedOver([this, then] { stopCommunicator(then); }), Qt::QueuedConnection);
        return;
    }
    comm.stop([this] {
        if (TransferFrame *target = blockedOn.load())
            QCoreApplication::sendPostedEvents(target, QEvent::MetaCall);
    });
    // then runs only after the thread has been stopped, and never on the re-queued path's first
    // call.
    if (then)
        then();
}

void FTSession::onFrameDestroyed(QObject *object)
{
    // A destroyed signal from a frame that was since replaced, or a null object, is ignored.
    if (object != transferFrame.load() || !object)
        return;
    transferFrame = nullptr;
    if (PluginContext *state = context())
        state->sessions.deleteRetired(id); // may destroy this session
}

void FTSession::onContactChanged(const IUser *user)
{
    // Only updates about this session's partner are taken. A null user or a null id is ignored.
    if (!user || !user->id() || partnerUser.id() != std::string(user->id()))
        return;
    partnerUser.assign(user);
    if (dialog)
        dialog->updateDisplayName();
    if (TransferFrame *current = frame())
        current->updateTexts();
}

void FTSession::onContactPictureChanged(const IUser *user)
{
    if (!user || !user->id() || partnerUser.id() != std::string(user->id()))
        return;
    partnerUser.assign(user);
    if (dialog)
        dialog->updateAvatar();
    if (TransferFrame *current = frame())
        current->updateAvatar();
}

void FTSession::onContactStatusChanged(const std::string &userId)
{
    if (userId != partnerUser.id())
        return;
    // The partner's record is looked up again so that the offline check below sees the current
    // status.
    if (IPluginHost *services = host()) {
        UserObj fresh;
        if (services->findUser(&fresh, userId.c_str()))
            partnerUser.assign(&fresh);
    }
    if (TransferFrame *current = frame())
        current->updateSendAgain();
    // Nothing more happens while the partner is online or once the session is finished.
    if (!partnerUser.isOffline() || finished)
        return;
    // What the partner sent before it left is read first: the end of the transfer may be
    // on its way. The data connection's closing then tells.
    if ((accepted || sender) && comm.hasConnection()) {
        partnerLeft = true;
        return;
    }
    partnerGone();
}

void FTSession::partnerGone()
{
    // finished is set first, so a connection error that follows is not reported again.
    finished = true;
    showNotice(tr("%1 has gone offline"));
    // A pending incoming request, neither accepted nor sent by this side, has no frame, so its
    // dialog and session are dropped. Otherwise the frame shows that the partner went offline.
    if (accepted || sender) {
        if (TransferFrame *current = frame())
            current->checkPartnerOffline();
    } else {
        closeRequestDialog();
        if (PluginContext *state = context())
            state->sessions.removeSession(id);
    }
    comm.shutdown();
    stopCommunicator();
}

void FTSession::postChatEvent(const QString &text, const std::string &userId, int kind)
{
    IPluginHost *services = host();
    if (!services)
        return;
    const QByteArray bytes = text.toUtf8();
    // The module name tells the host which plugin the chat event comes from.
    services->postChatEvent(bytes.constData(), userId.c_str(), id.c_str(), kind, PluginImpl::instance().moduleName());
}

void FTSession::setFrame(TransferFrame *newFrame)
{
    TransferFrame *current = transferFrame.load();
    // Setting the same frame again keeps its single destroyed connection.
    if (current == newFrame)
        return;
    // The old frame's destroyed signal is cut off, so its later deletion cannot clear the new
    // frame.
    if (current)
        disconnect(current, &QObject::destroyed, this, &FTSession::onFrameDestroyed);
    transferFrame = newFrame;
    if (newFrame)
        connect(newFrame, &QObject::destroyed, this, &FTSession::onFrameDestroyed);
}

void FTSession::detachFrame()
{
    // exchange gives the frame to only one caller, even if another thread reads transferFrame at
    // the same time.
    TransferFrame *current = transferFrame.exchange(nullptr);
    if (!current)
        return;
    current->stopRefresh();
    disconnect(current, &QObject::destroyed, this, &FTSession::onFrameDestroyed);
}

void FTSession::closeRequestDialog()
{
    // dialog is cleared and the dialog's connections to this session are cut before deletion, so
    // no slot here runs against a dialog being destroyed.
    if (RequestDialog *request = dialog.data()) {
        dialog = nullptr;
        request->disconnect(this);
        delete request;
    }
}

// The dialog is inside its own signal: it goes with the event loop, or with this session.
void FTSession::releaseRequestDialog()
{
    RequestDialog *request = dialog.data();
    dialog = nullptr;
    if (!request)
        return;
    request->hide();
    request->deleteLater();
    // Kept as a QPointer so the destructor deletes the dialog if the event loop has not done so
    // yet.
    leavingDialogs.append(request);
}

void FTSession::sendRequest()
{
    IPluginHost *services = host();
    // A request is not sent without a host or with no files.
    if (!services || entryList.empty())
        return;
    // A negative total count is clamped to 0 before the cast; -1 would otherwise become 2^64-1.
    const std::string text = ControlMessages::buildRequest(id, ownLoginKey(), entryList,
                                                           static_cast<uint64_t>(std::max(totalFilesCountValue, 0)),
                                                           totalSizeValue);
    services->sendPluginMessage(partnerUser.id(), text.c_str());
}

void FTSession::sendReply(ReplyCode reply)
{
    if (IPluginHost *services = host()) {
        // The own login key goes with the reply, so an echo of this refusal is recognized in
        // onRefused.
        const std::string text = ControlMessages::buildReply(id, ownLoginKey(), reply);
        services->sendPluginMessage(partnerUser.id(), text.c_str());
    }
}

void FTSession::sendTakeoverNotice()
{
    if (IPluginHost *services = host()) {
        // partnerLoginKey stays empty if the partner's acceptance carried no key.
        const std::string text = ControlMessages::buildTakeoverNotice(id, partnerLoginKey, partnerUser.id());
        services->sendPluginMessage(partnerUser.id(), text.c_str());
    }
}

void FTSession::postEvent(const std::string &text)
{
    IPluginHost *services = host();
    if (!services)
        return;
    // The partner id is read as a decimal number; an id that does not start with digits gives 0.
    const uint64_t partnerNumber = std::strtoull(partnerUser.id(), nullptr, 10);
    IChatEvent *event = services->createEvent(partnerNumber, text.c_str(), 1);
    if (!event)
        return;
    event->setSessionId(id.c_str());
    // The event is released only after it was posted.
    services->postEvent(event);
    services->releaseEvent(event);
}

void FTSession::postEventLater(const std::string &text)
{
    // The text is copied into the lambda, so it outlives the caller. The queued call runs
    // postEvent on this object's thread.
    QMetaObject::invokeMethod(
        this, handedOver([this, text] { postEvent(text); }), Qt::QueuedConnection);
}

void FTSession::queueTransferFinished()
{
    // Queued so that stopCommunicator, which waits for the connection thread, is not run on that
    // thread from an engine report.
    QMetaObject::invokeMethod(this, handedOver([this] { onTransferFinished(); }), Qt::QueuedConnection);
}

// Runs on the user-interface thread, queued from the completion report.
void FTSession::postCompletion()
{
    PluginContext *state = context();
    // The receiving side only remembers where it saved the files; the completion event is posted
    // by the sending side.
    if (!sender) {
        if (state) {
            // A chosen folder ends with "/", for which canonicalPath would give its parent.
            const QFileInfo target(saveFolderPath);
            const QString folder =
                saveFolderPath.endsWith(QLatin1Char('/')) ? target.canonicalFilePath() : target.canonicalPath();
            // canonical paths are empty for a folder that does not exist, and then nothing is
            // remembered.
            if (!folder.isEmpty())
                state->savedPaths.rememberPath(id, pathconvert::toLibraryPath(folder));
        }
        return;
    }
    std::string names;
    const size_t count = entryList.size();
    // Names are joined by ":". With five files the result is "a:b:c:..."; with four, all four
    // names are listed.
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            names += ':';
        if (count > 4 && i == 3) {
            names += "...";
            break;
        }
        names += fileNameOf(entryList[i]);
    }
    // done counts both completed and failed files. With more than one, the event carries the total
    // file count; otherwise it reports one file.
    const bool several = done.load() > 1;
    const std::string text = ControlMessages::buildCompletionEvent(
        several ? ChatEventKind::FilesSent : ChatEventKind::FileSent, several ? totalFilesCountValue : 1,
        totalSizeValue, id, names);
    if (state)
        state->savedPaths.rememberPath(id, pathconvert::toLibraryPath(targetFolderPath));
    postEvent(text);
}

void FTSession::emitBlocking(const std::function<void(TransferFrame *)> &emission)
{
    TransferFrame *current = transferFrame.load();
    if (!current)
        return;
    // blockedOn tells stopCommunicator and the destructor that the connection thread is waiting on
    // this frame, so they serve the frame's posted meta-calls instead of waiting for the thread
    // blindly.
    blockedOn = current;
    FT_HANDOVER_RELEASE(current);
    emission(current);
    // The frame let go of the engine's file objects before its slot returned.
    FT_HANDOVER_ACQUIRE(current);
    blockedOn = nullptr;
}

TransferFrame *FTSession::handOverFrame() const
{
    TransferFrame *current = transferFrame.load();
    // A null frame makes every caller skip its emission.
    if (current)
        FT_HANDOVER_RELEASE(current);
    return current;
}

void FTSession::sendingStarted(FileManager *fileManager)
{
    if (TransferFrame *current = handOverFrame())
        emit current->sendingStarted(StartedFile{*fileManager, fileManager->partPath, fileManager});
}

void FTSession::sendingProgress(uint64_t, int64_t, int64_t)
{
    // The counts are not used; the frame is only marked dirty.
    if (TransferFrame *current = frame())
        current->markDirty();
}

void FTSession::sendingCompleted(uint64_t fileID)
{
    fileCompleted(fileID, true);
}

// A completed file is only queued to the frame: the engine keeps its object until the
// transfer ends, so the frame may go on reading it.
void FTSession::fileCompleted(uint64_t fileID, bool sending)
{
    // A nonzero fileID reports one file. Zero reports the end of the whole transfer.
    if (TransferFrame *current = handOverFrame()) {
        if (sending)
            emit current->sendingCompleted(fileID);
        else
            emit current->receivingCompleted(fileID);
    }
    if (fileID != 0) {
        ++done;
        return;
    }
    if (!sending)
        forgetPartials();
    // The finished handshake ends every transfer, failed files or not: the sender says it
    // once each file completed or failed, the receiver answers it. Neither side lets the
    // connection go before, so the other never takes the closing for a communication error.
    if (!finished.exchange(true)) {
        // With a failed file nothing is recorded as completed: the frame tells what failed.
        completed = failedFileIds.isEmpty();
        if (completed)
            QMetaObject::invokeMethod(this, handedOver([this] { postCompletion(); }), Qt::QueuedConnection);
        finishFrame(sending);
    }
    queueTransferFinished();
}

void FTSession::finishFrame(bool sending)
{
    // Unlike the other reports, the final one goes through emitBlocking and waits for the frame.
    emitBlocking([sending](TransferFrame *current) {
        if (sending)
            emit current->sendingFinished();
        else
            emit current->receivingFinished();
    });
}

void FTSession::sendingCanceled(bool byLocal)
{
    transferCanceled(byLocal, true);
}

void FTSession::transferCanceled(bool byLocal, bool sending)
{
    if (TransferFrame *current = handOverFrame()) {
        if (sending)
            emit current->sendingCanceled(byLocal);
        else
            emit current->receivingCanceled(byLocal);
    }
    // The finished call is queued before finished is tested, so even a second cancellation still
    // leads to stopCommunicator.
    queueTransferFinished();
    if (!sending)
        forgetPartials();
    // Each side records only its own cancellation; the partner sees it from the other side.
    if (!finished.exchange(true) && byLocal && sender == sending) {
        // The event is posted directly on this object's thread, or else queued there from the
        // connection thread.
        if (QThread::currentThread() == thread())
            postEvent(ControlMessages::buildEvent(ChatEventKind::Canceled));
        else
            postEventLater(ControlMessages::buildEvent(ChatEventKind::Canceled));
    }
}

void FTSession::sendingPaused(bool byLocal, bool paused)
{
    // This overload covers the whole transfer; the one below covers a single file.
    if (TransferFrame *current = handOverFrame())
        emit current->sendingPaused(byLocal, paused);
}

void FTSession::sendingPaused(uint64_t fileID, bool byLocal, bool paused)
{
    if (TransferFrame *current = handOverFrame())
        emit current->sendingPaused(fileID, byLocal, paused);
}

void FTSession::sendingError(uint64_t fileID, bool byLocal, uint8_t errorType)
{
    if (TransferFrame *current = handOverFrame())
        emit current->sendingError(fileID, byLocal, errorType);
    fileFailed(fileID);
}

void FTSession::fileFailed(uint64_t fileID)
{
    // A file reported as failed twice is counted once, so done is not inflated.
    if (failedFileIds.contains(fileID))
        return;
    failedFileIds.append(fileID);
    ++done;
}

void FTSession::receivingStarted(FileManager *fileManager)
{
    // The partial is recorded before the frame sees the file, so an interrupted file can be
    // resumed.
    recordPartial(*fileManager);
    if (TransferFrame *current = handOverFrame())
        emit current->receivingStarted(StartedFile{*fileManager, fileManager->partPath, fileManager});
}

void FTSession::receivingProgress(uint64_t, int64_t, int64_t)
{
    if (TransferFrame *current = frame())
        current->markDirty();
}

void FTSession::receivingCompleted(uint64_t fileID)
{
    fileCompleted(fileID, false);
}

void FTSession::receivingCanceled(bool byLocal)
{
    transferCanceled(byLocal, false);
}

void FTSession::receivingPaused(bool byLocal, bool paused)
{
    if (TransferFrame *current = handOverFrame())
        emit current->receivingPaused(byLocal, paused);
}

void FTSession::receivingPaused(uint64_t fileID, bool byLocal, bool paused)
{
    if (TransferFrame *current = handOverFrame())
        emit current->receivingPaused(fileID, byLocal, paused);
}

void FTSession::receivingError(uint64_t fileID, bool byLocal, uint8_t errorType)
{
    // The failed file's resume record is dropped, so it is not offered again.
    forgetPartial(fileID);
    if (TransferFrame *current = handOverFrame())
        emit current->receivingError(fileID, byLocal, errorType);
    fileFailed(fileID);
}

void FTSession::recordPartial(const FileManager &file)
{
    if (!resumeRecords || resumeTarget.empty())
        return;
    // emplace succeeds only for a fileID not yet recorded, so each file is stored in the records
    // once.
    if (recordedNames.emplace(file.fileID, file.relativePath).second)
        resumeRecords->record({partnerUser.id(), resumeTarget, file.relativePath, id});
}

std::vector<std::string> FTSession::recordedPartials() const
{
    std::vector<std::string> names;
    if (!resumeRecords || resumeTarget.empty())
        return names;
    // All records are searched, not only this session's, for the same partner and target folder.
    for (const ResumeRecords::Record &record : resumeRecords->records()) {
        if (record.partner == partnerUser.id() && record.target == resumeTarget)
            names.push_back(record.relative);
    }
    return names;
}

void FTSession::forgetPartial(uint64_t fileID)
{
    // Only files recorded by this session can be forgotten one by one.
    const auto found = recordedNames.find(fileID);
    if (!resumeRecords || found == recordedNames.end())
        return;
    resumeRecords->forget(resumeTarget, found->second);
}

// The transfer ended, and not by a break: nothing of it is to be continued.
void FTSession::forgetPartials()
{
    // Every record stored under this session id is removed, including those from recordPartial.
    if (resumeRecords)
        resumeRecords->forgetSession(id);
}
