// SPDX-License-Identifier: MIT
#pragma once

#include <QXmppClientExtension.h>

#include <functional>

// Hands every incoming stanza to the transport first, so that it can claim the answers to its
// own IQs and the bytestream offers before the client's managers see them.
class XmppStanzaHook final : public QXmppClientExtension
{
    Q_OBJECT

public:
    explicit XmppStanzaHook(std::function<bool(const QDomElement &)> handler) : handler(std::move(handler)) {}
    bool handleStanza(const QDomElement &stanza) override { return handler(stanza); }

private:
    std::function<bool(const QDomElement &)> handler;
};
