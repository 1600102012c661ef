// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <mutex>

class PeerLink;

// The lasting links of this login, at most one to each other login; a newer link to a login
// replaces the older one (the peer may have restarted). Owns its links. Lives on the
// user-interface thread, except isLinked.
class LinkTable final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LinkTable)

public:
    explicit LinkTable(QObject *parent = nullptr);
    ~LinkTable() override = default;

    void adopt(PeerLink *link);
    bool contains(const QByteArray &loginKey) const { return links.contains(loginKey); }
    // False when there is no link to the login or it is gone.
    bool send(const QByteArray &loginKey, const QList<QByteArray> &fields);
    // Callable from any thread.
    bool isLinked(const QByteArray &loginKey) const;
    // Closes every link; each reports linkDown.
    void closeAll();

signals:
    void linkUp(const QByteArray &loginKey);
    void linkDown(const QByteArray &loginKey);
    void frameReceived(const QByteArray &loginKey, const QList<QByteArray> &fields);

private:
    void onClosed(PeerLink *link);

    QHash<QByteArray, PeerLink *> links;
    mutable std::mutex linkedLock;
    QSet<QByteArray> linked; // the keys of links, for other threads
};
