// SPDX-License-Identifier: MIT
#include "introduction.h"

namespace {

// These words are the first field on the wire and tell the two introduction forms and the welcome
// apart.
constexpr const char *LinkKind = "link";
constexpr const char *DataKind = "data";
constexpr const char *WelcomeWord = "welcome";

} // namespace

Introduction Introduction::link(const QByteArray &userId, const QByteArray &fromLogin, const QByteArray &toLogin)
{
    Introduction made;
    made.kind = Kind::Link;
    made.userId = userId;
    made.fromLogin = fromLogin;
    made.toLogin = toLogin;
    return made;
}

Introduction Introduction::data(const QByteArray &userId, const QByteArray &fromLogin, const QByteArray &toLogin,
                                const QByteArray &sessionId, const QByteArray &version)
{
    // A data introduction is a link introduction with the kind switched and the two session fields
    // added.
    Introduction made = link(userId, fromLogin, toLogin);
    made.kind = Kind::Data;
    made.sessionId = sessionId;
    made.version = version;
    return made;
}

std::optional<Introduction> Introduction::parse(const QList<QByteArray> &fields)
{
    // value(0) gives an empty array for an empty list, which matches neither word, so an empty
    // frame yields nullopt.
    const QByteArray kind = fields.value(0);
    // Field counts must match exactly: a link form with an extra field is rejected, not trimmed.
    if (kind == LinkKind && fields.size() == 4)
        return link(fields[1], fields[2], fields[3]);
    if (kind == DataKind && fields.size() == 6)
        return data(fields[1], fields[2], fields[3], fields[4], fields[5]);
    return std::nullopt;
}

QList<QByteArray> Introduction::fields() const
{
    // The field order is the one parse expects, so parse(fields()) gives back the same
    // introduction.
    if (kind == Kind::Link)
        return {LinkKind, userId, fromLogin, toLogin};
    return {DataKind, userId, fromLogin, toLogin, sessionId, version};
}

QList<QByteArray> Introduction::welcome(const QByteArray &pluginVersion) const
{
    if (kind == Kind::Link)
        return {WelcomeWord};
    return {WelcomeWord, pluginVersion};
}

bool Introduction::isWelcome(const QList<QByteArray> &answer)
{
    // Only the first field is checked; an empty answer is not a welcome.
    return answer.value(0) == WelcomeWord;
}
