// SPDX-License-Identifier: MIT
#include "hosttransport.h"

#include "hostframe.h"

void HostTransport::sendDocument(const Roster::User &user, const QByteArray &document)
{
    // The three sends only build a HostFrame; the backend's sendToUser chooses which logins
    // receive it.
    sendToUser(user, HostFrame::document(document));
}

void HostTransport::sendEvent(const Roster::User &user, const QByteArray &text, const QByteArray &sessionId)
{
    sendToUser(user, HostFrame::event(text, sessionId));
}

void HostTransport::sendChat(const Roster::User &user, const QString &text)
{
    // Chat text travels as UTF-8 bytes, and deliver decodes it back with fromUtf8.
    sendToUser(user, HostFrame::chat(text.toUtf8()));
}

void HostTransport::deliver(const QByteArray &loginKey, const HostFrame &frame)
{
    // Each kind emits one signal carrying the sending login's key; the session id is passed on
    // only for events.
    switch (frame.kind) {
    case HostFrame::Kind::Document:
        emit documentArrived(loginKey, frame.text);
        return;
    case HostFrame::Kind::Chat:
        emit chatArrived(loginKey, QString::fromUtf8(frame.text));
        return;
    case HostFrame::Kind::Event:
        emit eventArrived(loginKey, frame.text, frame.sessionId);
        return;
    }
}
