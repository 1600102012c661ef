// SPDX-License-Identifier: MIT
// "/SendTo" from the file manager: the files reach the user's running window-mode host; with
// none running the launch says so.
#include "sendtolauncher.h"
#include "sendtolistener.h"

#include <QDBusConnection>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <future>

namespace {

// Stands in for the desktop's notification service on the session bus.
class FakeNotifications final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList shown; // icon, summary and body of each notification

signals:
    void notified();

public slots:
    Q_SCRIPTABLE uint Notify(const QString &, uint, const QString &icon, const QString &summary, const QString &body,
                             const QStringList &, const QVariantMap &, int)
    {
        shown << icon << summary << body;
        emit notified();
        return 1;
    }
};

class SendToHandover : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", dir.filePath(QStringLiteral("runtime")).toUtf8());
        QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", savedRuntime); }

    QString profile(const QString &name) const { return dir.filePath(name); }

    // Runs a launch off this thread, since the listener answers on it.
    static std::future<bool> launch(const QStringList &paths, const QString &profileFolder = QString())
    {
        return std::async(std::launch::async, [=] { return SendToLauncher::handOver(paths, profileFolder); });
    }
    static bool finished(std::future<bool> &result)
    {
        const QDeadlineTimer bound(30000);
        while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return result.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    }

    QProcess *runHost(const QStringList &arguments, bool withSessionBus = false)
    {
        auto *process = new QProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        // Without a desktop the notification has nowhere to go; the standard error remains.
        if (!withSessionBus)
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setWorkingDirectory(dir.path());
        process->start(QStringLiteral(FT_HOST_PATH), arguments);
        return process;
    }
    // Keeps this thread's events going: a service of the test may have to answer the process.
    static bool waitFor(QProcess *process)
    {
        const QDeadlineTimer bound(60000);
        while (process->state() != QProcess::NotRunning && !bound.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return process->state() == QProcess::NotRunning;
    }

    QTemporaryDir dir;
    QByteArray savedRuntime;
};

TEST_F(SendToHandover, TheRunningHostOfTheProfileGetsThePaths)
{
    SendToListener listener;
    ASSERT_EQ(listener.listen(profile(QStringLiteral("alice"))), SendToListener::Outcome::Listening);
    QSignalSpy received(&listener, &SendToListener::pathsReceived);
    const QStringList paths{QStringLiteral("/tmp/a b.txt"), QStringLiteral("/tmp/line\nbreak"), QStringLiteral("/tmp/ü%20")};
    auto result = launch(paths);
    ASSERT_TRUE(finished(result));
    EXPECT_TRUE(result.get());
    ASSERT_TRUE(received.count() == 1 || received.wait(5000));
    EXPECT_EQ(received.first().first().toStringList(), paths);
}

TEST_F(SendToHandover, OneHostPerProfile)
{
    SendToListener first;
    ASSERT_EQ(first.listen(profile(QStringLiteral("alice"))), SendToListener::Outcome::Listening);
    SendToListener second;
    EXPECT_EQ(second.listen(profile(QStringLiteral("alice"))), SendToListener::Outcome::ProfileTaken);
    SendToListener other;
    EXPECT_EQ(other.listen(profile(QStringLiteral("bob"))), SendToListener::Outcome::Listening);
}

TEST_F(SendToHandover, ASocketLeftByAnEndedHostIsTakenOver)
{
    {
        SendToListener ended;
        ASSERT_EQ(ended.listen(profile(QStringLiteral("alice"))), SendToListener::Outcome::Listening);
    }
    QFile stale(SendToListener::socketPath(profile(QStringLiteral("alice"))));
    if (!stale.exists()) {
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        stale.close();
    }
    SendToListener next;
    EXPECT_EQ(next.listen(profile(QStringLiteral("alice"))), SendToListener::Outcome::Listening);
}

TEST_F(SendToHandover, AnUnfinishedOrOversizedMessageSendsNothing)
{
    SendToListener listener;
    ASSERT_EQ(listener.listen(profile(QStringLiteral("alice"))), SendToListener::Outcome::Listening);
    QSignalSpy received(&listener, &SendToListener::pathsReceived);
    QLocalSocket socket;
    socket.connectToServer(SendToListener::socketPath(profile(QStringLiteral("alice"))));
    ASSERT_TRUE(socket.waitForConnected(5000));
    QSignalSpy closed(&socket, &QLocalSocket::disconnected);
    const QByteArray line = "file:///tmp/" + QByteArray(64 * 1024, 'x') + '\n';
    for (int written = 0; written <= SendToListener::MaxMessageBytes && socket.state() == QLocalSocket::ConnectedState;
         written += line.size()) {
        socket.write(line);
        socket.flush();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(closed.count() > 0 || closed.wait(5000));
    EXPECT_EQ(received.count(), 0);
}

TEST(SendToMessage, OnlyAClosedMessageOfLocalFilesCounts)
{
    QStringList paths;
    EXPECT_FALSE(SendToListener::decode("file:///a\n", paths));
    EXPECT_TRUE(SendToListener::decode("file:///a\nhttp://host/b\nnot a url\n\n", paths));
    EXPECT_EQ(paths, QStringList{QStringLiteral("/a")});
    EXPECT_TRUE(SendToListener::decode(SendToListener::encode({QStringLiteral("/x/y z")}), paths));
    EXPECT_EQ(paths, QStringList{QStringLiteral("/x/y z")});
}

// The desktop entry's launch once failed with "--roster and --user are needed".
TEST_F(SendToHandover, TheDesktopEntrysLaunchHandsRelativePathsOverAsAbsolute)
{
    SendToListener listener;
    ASSERT_EQ(listener.listen(profile(QStringLiteral("alice"))), SendToListener::Outcome::Listening);
    QSignalSpy received(&listener, &SendToListener::pathsReceived);
    std::unique_ptr<QProcess> launcher(runHost({QStringLiteral("/SendTo"), QStringLiteral("some file.txt")}));
    ASSERT_TRUE(waitFor(launcher.get()));
    EXPECT_EQ(launcher->exitCode(), 0) << launcher->readAllStandardError().toStdString();
    ASSERT_TRUE(received.count() == 1 || received.wait(5000));
    EXPECT_EQ(received.first().first().toStringList(), QStringList{dir.filePath(QStringLiteral("some file.txt"))});
}

TEST_F(SendToHandover, WithNoHostRunningTheLaunchSaysSoInItsLanguage)
{
    std::unique_ptr<QProcess> launcher(runHost({QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("/SendTo"),
                                                QStringLiteral("a.txt")}));
    ASSERT_TRUE(waitFor(launcher.get()));
    EXPECT_EQ(launcher->exitCode(), 69);
    EXPECT_TRUE(QString::fromUtf8(launcher->readAllStandardError()).contains(QStringLiteral("Es läuft kein ft-host")));
}

TEST_F(SendToHandover, WithNoHostRunningADesktopNotificationSaysSoOnTheSessionBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    FakeNotifications notifications;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &notifications,
                                   QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.Notifications")));
    std::unique_ptr<QProcess> launcher(runHost({QStringLiteral("--language"), QStringLiteral("de"), QStringLiteral("/SendTo"),
                                                QStringLiteral("a.txt")},
                                               true));
    EXPECT_TRUE(waitFor(launcher.get()));
    EXPECT_EQ(launcher->exitCode(), 69);
    EXPECT_EQ(notifications.shown,
              (QStringList{QStringLiteral("document-send"), QStringLiteral("An Kontakt senden"),
                           QStringLiteral("Es läuft kein ft-host. Starten Sie ihn und senden Sie die Dateien dann erneut.")}));
    bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
}

} // namespace

#include "sendto_test.moc"
