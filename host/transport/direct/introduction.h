// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// The first thing the connecting side says once TLS and the challenge are through: which
// user and login it speaks for, to which login, and whether the connection is to be the
// lasting link or a data connection of a session.
class Introduction final
{
public:
    enum class Kind { Link, Data };

    static Introduction link(const QByteArray &userId, const QByteArray &fromLogin, const QByteArray &toLogin);
    static Introduction data(const QByteArray &userId, const QByteArray &fromLogin, const QByteArray &toLogin,
                             const QByteArray &sessionId, const QByteArray &version);
    // Nothing unless the fields are exactly one of the two forms.
    static std::optional<Introduction> parse(const QList<QByteArray> &fields);
    QList<QByteArray> fields() const;

    // The listener's answer: a link is welcomed bare, a data connection with the plugin's version.
    QList<QByteArray> welcome(const QByteArray &pluginVersion) const;
    static bool isWelcome(const QList<QByteArray> &answer);
    // The partner plugin's version a data connection's welcome names.
    static QByteArray versionIn(const QList<QByteArray> &welcome) { return welcome.value(1); }

    Kind kind = Kind::Link;
    QByteArray userId;
    QByteArray fromLogin;
    QByteArray toLogin;
    // A data connection's only.
    QByteArray sessionId;
    QByteArray version;

private:
    Introduction() = default;
};
