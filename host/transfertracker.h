// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

#include <string>

class PluginHost;

// Follows the transfers of this host from what crosses the host boundary: requests, this
// side's own replies, events and notices, and the outcome this side's plugin shows in its
// transfer frame. A partner's events and replies never decide an outcome. Reports each
// transfer's start and its outcome once.
class TransferTracker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TransferTracker)

public:
    explicit TransferTracker(PluginHost *host, QObject *parent = nullptr);

    int activeCount() const { return active.size(); }
    int startedCount() const { return started; }
    int completedCount() const { return completed; }
    // The plugin's transfer frame of that session, or null.
    static QWidget *frameOf(const QByteArray &sessionId);

signals:
    void transferStarted(const QByteArray &sessionId, const QByteArray &partnerId, bool sending);
    // outcome: "completed", "completed-with-errors", "rejected", "cancelled", "version-mismatch", "refused",
    // "failed", "infected", "offline".
    void transferEnded(const QByteArray &sessionId, const QString &outcome);

private:
    void onDocument(const QByteArray &partnerId, const QByteArray &document, bool outgoing);
    void onEvent(const QByteArray &partnerId, const QByteArray &sessionId, const std::string &text);
    void checkFrames();
    void onNotice(const QString &text);
    void end(const QByteArray &sessionId, const QString &outcome);

    QHash<QByteArray, QByteArray> active; // session id -> partner id
    int started = 0;
    int completed = 0;
    QTimer frameWatch;
};
