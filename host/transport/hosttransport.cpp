// SPDX-License-Identifier: MIT
#include "hosttransport.h"

#include "hostframe.h"

void HostTransport::deliver(const QByteArray &loginKey, const HostFrame &frame)
{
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
