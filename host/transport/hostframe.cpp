// SPDX-License-Identifier: MIT
#include "hostframe.h"

namespace {

constexpr const char *DocumentKind = "message";
constexpr const char *ChatKind = "chat";
constexpr const char *EventKind = "event";

} // namespace

std::optional<HostFrame> HostFrame::parse(const QList<QByteArray> &fields)
{
    // value(0) gives an empty array for an empty list, which matches no kind and ends in nullopt.
    const QByteArray kind = fields.value(0);
    // The field count must match exactly, so an extra or missing field makes the frame unknown.
    if (kind == DocumentKind && fields.size() == 2)
        return document(fields[1]);
    if (kind == ChatKind && fields.size() == 2)
        return chat(fields[1]);
    if (kind == EventKind && fields.size() == 3)
        return event(fields[1], fields[2]);
    return std::nullopt;
}

QList<QByteArray> HostFrame::fields() const
{
    switch (kind) {
    case Kind::Document:
        // The order mirrors parse: the kind name first, then the text, and the session id only for
        // events, so parse(fields()) yields the same frame.
        return {DocumentKind, text};
    case Kind::Chat:
        return {ChatKind, text};
    case Kind::Event:
        return {EventKind, text, sessionId};
    }
    return {};
}
