// SPDX-License-Identifier: MIT
#include "linktable.h"

#include "peerlink.h"

LinkTable::LinkTable(QObject *parent) : QObject(parent)
{
}

void LinkTable::adopt(PeerLink *link)
{
    link->setParent(this);
    // A second link for the same login replaces the first; the old one is disconnected before it
    // closes, so its closed signal cannot remove the new link or emit linkDown.
    if (PeerLink *old = links.take(link->loginKey())) {
        disconnect(old, nullptr, this, nullptr);
        old->close();
        old->deleteLater();
    }
    links.insert(link->loginKey(), link);
    {
        std::lock_guard<std::mutex> guard(linkedLock);
        // The linked set mirrors the keys of links under a mutex, so isLinked can be called from
        // other threads.
        linked.insert(link->loginKey());
    }
    connect(link, &PeerLink::frameReceived, this,
            [this](PeerLink *from, const QList<QByteArray> &fields) { emit frameReceived(from->loginKey(), fields); });
    connect(link, &PeerLink::closed, this, &LinkTable::onClosed);
    // linkUp is emitted on a replacement too, even though the login was already linked.
    emit linkUp(link->loginKey());
}

bool LinkTable::send(const QByteArray &loginKey, const QList<QByteArray> &fields)
{
    PeerLink *link = links.value(loginKey);
    // False when the login has no link, or the link refuses the frame.
    return link && link->send(fields);
}

bool LinkTable::isLinked(const QByteArray &loginKey) const
{
    std::lock_guard<std::mutex> guard(linkedLock);
    return linked.contains(loginKey);
}

void LinkTable::closeAll()
{
    const auto all = links.values();
    for (PeerLink *link : all)
        link->close();
    // With the map cleared, closed signals from these links find no match in onClosed, so closeAll
    // emits no linkDown.
    links.clear();
    std::lock_guard<std::mutex> guard(linkedLock);
    linked.clear();
}

void LinkTable::onClosed(PeerLink *link)
{
    link->deleteLater();
    // A link already replaced or cleared is only freed; the map entry and linkDown belong to the
    // current link.
    if (links.value(link->loginKey()) != link)
        return;
    links.remove(link->loginKey());
    {
        std::lock_guard<std::mutex> guard(linkedLock);
        linked.remove(link->loginKey());
    }
    emit linkDown(link->loginKey());
}
