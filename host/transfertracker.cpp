// SPDX-License-Identifier: MIT
#include "transfertracker.h"

#include "pluginhost.h"

#include "filetransfer/controlcodes.h"
#include "lib_qelvan/xmlnode.h"

#include <QApplication>
#include <QWidget>

namespace {

// The reply field carries the ReplyCode as a decimal number, so codes are compared as text.
QByteArray replyText(ReplyCode reply)
{
    return QByteArray::number(static_cast<int>(reply));
}

} // namespace

TransferTracker::TransferTracker(PluginHost *host, QObject *parent) : QObject(parent)
{
    // Documents in both directions feed onDocument, flagged by whether this host sent them.
    connect(host, &PluginHost::documentSent, this,
            [this](const QByteArray &to, const QByteArray &document) { onDocument(to, document, true); });
    connect(host, &PluginHost::documentReceived, this,
            [this](const QByteArray &from, const QByteArray &document) { onDocument(from, document, false); });
    // Only events this side stored reach onEvent, so a partner's events cannot end a transfer.
    connect(host, &PluginHost::eventStored, this,
            [this](const QByteArray &partner, const QByteArray &session, const std::string &text, bool fromPartner) {
                if (!fromPartner)
                    onEvent(partner, session, text);
            });
    // The frame tells the conversation as its transfer ends; a failed one may end silently.
    connect(host, &PluginHost::chatPosted, this, &TransferTracker::checkFrames);
    // Checking on every chat post and on each 100 ms tick also catches a frame outcome that
    // appears without any post.
    frameWatch.setInterval(100);
    connect(&frameWatch, &QTimer::timeout, this, &TransferTracker::checkFrames);
    frameWatch.start();
    connect(host, &PluginHost::noticeShown, this, &TransferTracker::onNotice);
    // Some files failed: the frame's line in the conversation is the only word of it.
    connect(host, &PluginHost::chatPosted, this, [this](const QByteArray &, const QByteArray &session, const QString &text) {
        if (text.contains(QLatin1String(": Completed with errors")))
            end(session, QStringLiteral("completed-with-errors"));
    });
}

void TransferTracker::onDocument(const QByteArray &partnerId, const QByteArray &document, bool outgoing)
{
    qelvan::XmlNode root;
    root.parse(std::string(document.constData()));
    const QByteArray command = QByteArray::fromStdString(root.child("command")->value());
    const QByteArray session = QByteArray::fromStdString(root.child("session_id")->value());
    // A document without a session id is ignored.
    if (session.isEmpty())
        return;
    if (command == "REQUEST_SEND_FILES") {
        // A repeated request for a session already active neither restarts it nor counts again.
        if (active.contains(session))
            return;
        active.insert(session, partnerId);
        ++started;
        emit transferStarted(session, partnerId, outgoing);
        return;
    }
    // What a partner answers is its claim; this side's plugin tells what came of it.
    if (command != "RESPONSE_SEND_FILES" || !outgoing)
        return;
    const QByteArray reply = QByteArray::fromStdString(root.child("reply")->value()).trimmed();
    // A refusal ends the transfer only when the reply has a version and no peer_id. With peer_id
    // present the session stays active.
    const bool hasVersion = root.findChild("version") >= 0;
    const bool takeover = root.findChild("peer_id") >= 0;
    if (reply == replyText(ReplyCode::VersionMismatch))
        end(session, QStringLiteral("version-mismatch"));
    else if (reply == replyText(ReplyCode::Refused) && hasVersion && !takeover)
        end(session, QStringLiteral("refused"));
}

void TransferTracker::onEvent(const QByteArray &, const QByteArray &sessionId, const std::string &text)
{
    // Events read ":<kind>...". Text shorter than two characters or not starting with ':' is
    // ignored, and only the digit after the colon picks the kind.
    if (text.size() < 2 || text[0] != ':')
        return;
    // The kind's first digit is all that is read.
    switch (static_cast<ChatEventKind>(text[1] - '0')) {
    case ChatEventKind::FilesSent:
    case ChatEventKind::FilesReceived:
    case ChatEventKind::FileSent:
    case ChatEventKind::FileReceived:
        // The frame, while there is one, knows whether every file arrived.
        if (!frameOf(sessionId))
            end(sessionId, QStringLiteral("completed"));
        break;
    case ChatEventKind::RejectedByPartner:
    case ChatEventKind::Rejected:
        end(sessionId, QStringLiteral("rejected"));
        break;
    case ChatEventKind::CanceledByPartner:
    case ChatEventKind::Canceled:
        end(sessionId, QStringLiteral("cancelled"));
        break;
    default:
        break;
    }
}

// Walks every descendant of every top-level window looking for a matching dynamic "sessionId"
// property. checkFrames does this once per active session on each 100 ms tick, so the cost grows
// with the widget count.
QWidget *TransferTracker::frameOf(const QByteArray &sessionId)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        for (QWidget *frame : window->findChildren<QWidget *>()) {
            if (frame->property("sessionId").toByteArray() == sessionId)
                return frame;
        }
    }
    return nullptr;
}

void TransferTracker::checkFrames()
{
    // A frame takes its outcome once its transfer has ended.
    const auto sessions = active.keys();
    // Iterates over a copy of the keys because end removes entries from active.
    for (const QByteArray &session : sessions) {
        if (QWidget *frame = frameOf(session)) {
            const QByteArray outcome = frame->property("outcome").toByteArray();
            // An empty outcome means the frame's transfer is still running.
            if (!outcome.isEmpty())
                end(session, QString::fromLatin1(outcome));
        }
    }
}

void TransferTracker::onNotice(const QString &text)
{
    // Notices name the partner, not the session; with one partner per transfer that is enough.
    const bool failure = text.startsWith(QLatin1String("Communication error occurred with"))
                         || text.startsWith(QLatin1String("Connection with"));
    const bool offline = text.endsWith(QLatin1String(" has gone offline"));
    if (!failure && !offline)
        return;
    const auto sessions = active.keys();
    for (const QByteArray &session : sessions)
        end(session, failure ? QStringLiteral("failed") : QStringLiteral("offline"));
}


void TransferTracker::end(const QByteArray &sessionId, const QString &outcome)
{
    // Only the first outcome of a session is reported; later calls find nothing to remove and
    // return. Only "completed" raises the completed count, not "completed-with-errors".
    if (!active.remove(sessionId))
        return;
    if (outcome == QLatin1String("completed"))
        ++completed;
    emit transferEnded(sessionId, outcome);
}
