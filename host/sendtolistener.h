// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// Where a window-mode host waits for the files of a "/SendTo" launch from the file manager:
// one local socket per profile in the user's runtime folder. A launch writes file URLs, one a
// line, and an empty line; the host answers "1" and opens the contact picker.
class SendToListener final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SendToListener)

public:
    explicit SendToListener(QObject *parent = nullptr);
    ~SendToListener() override;

    enum class Outcome {
        Listening,
        ProfileTaken, // another host of the profile listens there
        Unavailable,  // no socket could be made: the host runs without hand-overs
    };
    Outcome listen(const QString &profileFolder);
    // $XDG_RUNTIME_DIR/ft-host, or Qt's runtime folder of the user; created private.
    static QString socketFolder();
    static QString socketPath(const QString &profileFolder);
    static QByteArray encode(const QStringList &paths);
    // The paths of a whole message; false while the empty closing line has not arrived.
    static bool decode(const QByteArray &message, QStringList &paths);

    // A launch's message may not grow past this.
    static constexpr int MaxMessageBytes = 4 * 1024 * 1024;

signals:
    void pathsReceived(const QStringList &paths);

private:
    void onConnection();
    void onReadable(QLocalSocket *socket);

    QLocalServer *server = nullptr;
};
