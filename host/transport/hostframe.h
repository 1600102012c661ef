// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// What one login says to another over a link, besides presence: a plugin document, a plain
// conversation message, or the partner's copy of a conversation event. On the wire a frame of
// fields whose first names the kind; only the backends read and write that form.
class HostFrame final
{
public:
    enum class Kind { Document, Chat, Event };

    static HostFrame document(const QByteArray &document) { return {Kind::Document, document, {}}; }
    static HostFrame chat(const QByteArray &text) { return {Kind::Chat, text, {}}; }
    static HostFrame event(const QByteArray &text, const QByteArray &sessionId) { return {Kind::Event, text, sessionId}; }
    // Nothing for an unknown kind or the wrong number of fields.
    static std::optional<HostFrame> parse(const QList<QByteArray> &fields);
    QList<QByteArray> fields() const;

    Kind kind = Kind::Document;
    // The document, the message or the event's text.
    QByteArray text;
    // Only an event's: the session it belongs to.
    QByteArray sessionId;

private:
    HostFrame(Kind frameKind, QByteArray frameText, QByteArray session)
        : kind(frameKind), text(std::move(frameText)), sessionId(std::move(session))
    {
    }
};
