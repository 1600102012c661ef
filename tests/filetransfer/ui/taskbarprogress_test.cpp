// SPDX-License-Identifier: MIT
#include "ui/taskbarprogress.h"

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Watches the session bus for launcher-entry signals through dbus-monitor.
class LauncherMonitor
{
public:
    // Returns true only once dbus-monitor is running and has printed NameLost, each wait allowing
    // up to ten seconds, so a test that asserts on it never reads signals sent before monitoring
    // began.
    bool start()
    {
        // Merging the channels puts anything dbus-monitor writes to standard error into the same
        // output that waitFor searches.
        monitor.setProcessChannelMode(QProcess::MergedChannels);
        monitor.start(QStringLiteral("dbus-monitor"),
                      {QStringLiteral("--session"),
                       QStringLiteral("type='signal',interface='com.canonical.Unity.LauncherEntry'")});
        if (!monitor.waitForStarted(10000))
            return false;
        // Becoming a monitor drops the monitor's own bus name; from then on it sees everything.
        return waitFor(QStringLiteral("NameLost"));
    }

    // Waits until the output holds text, consuming everything up to it.
    bool waitFor(const QString &text)
    {
        QElapsedTimer clock;
        clock.start();
        // The whole wait is capped at ten seconds; each turn waits at most 500 ms for new output,
        // and it gives up early with false once nothing arrived and the process is no longer
        // running.
        while (clock.elapsed() < 10000) {
            const int at = output.indexOf(text);
            if (at >= 0) {
                // The matched text and everything before it move into seen and leave output, so
                // the next waitFor searches only later text; for example, output "a member=Update
                // b" with text "member=Update" leaves seen "a member=Update" and output " b".
                seen = output.left(at + text.size());
                output.remove(0, at + text.size());
                return true;
            }
            if (!monitor.waitForReadyRead(500) && monitor.state() != QProcess::Running)
                return false;
            output += QString::fromUtf8(monitor.readAll());
        }
        return false;
    }

    // Kills the monitor and waits for it to finish, so the child process does not keep running
    // after the test.
    ~LauncherMonitor()
    {
        monitor.kill();
        monitor.waitForFinished();
    }

    QString seen;

private:
    QProcess monitor;
    QString output;
};

bool haveSessionBus()
{
    return QDBusConnection::sessionBus().isConnected();
}

} // namespace

TEST(TaskbarProgressTest, UpdatesTheLauncherEntryOnTheSessionBus)
{
    if (!haveSessionBus())
        GTEST_SKIP() << "no session bus";
    LauncherMonitor monitor;
    ASSERT_TRUE(monitor.start());

    QWidget window;
    std::unique_ptr<TaskbarProgress> taskbar = TaskbarProgress::create(&window);
    ASSERT_TRUE(taskbar);

    // 400 is reported on the bus as 0.4, so values run on a scale of 1000; the waits that follow
    // must come in the order the monitor prints the fields, since each consumes the output before
    // its match.
    taskbar->setValue(400);
    ASSERT_TRUE(monitor.waitFor(QStringLiteral("member=Update")));
    ASSERT_TRUE(monitor.waitFor(QStringLiteral("progress-visible")));
    // These checks read seen, which by now holds the text between member=Update and
    // progress-visible.
    EXPECT_TRUE(monitor.seen.contains(QStringLiteral("application://")));
    EXPECT_TRUE(monitor.seen.contains(QStringLiteral("double 0.4")));
    ASSERT_TRUE(monitor.waitFor(QStringLiteral("boolean true")));

    taskbar->setNoProgress();
    ASSERT_TRUE(monitor.waitFor(QStringLiteral("member=Update")));
    ASSERT_TRUE(monitor.waitFor(QStringLiteral("boolean false")));
    EXPECT_TRUE(monitor.seen.contains(QStringLiteral("progress-visible")));

    taskbar->flash();
    ASSERT_TRUE(monitor.waitFor(QStringLiteral("member=Update")));
    ASSERT_TRUE(monitor.waitFor(QStringLiteral("boolean true")));
    EXPECT_TRUE(monitor.seen.contains(QStringLiteral("urgent")));
}

// Without a bus every call must return quietly, and destroying the object through reset must as
// well; reaching SUCCEED is the whole check.
TEST(TaskbarProgressTest, WithoutSessionBusEveryCallIsSilent)
{
    if (haveSessionBus())
        GTEST_SKIP() << "a session bus is present";
    QWidget window;
    std::unique_ptr<TaskbarProgress> taskbar = TaskbarProgress::create(&window);
    ASSERT_TRUE(taskbar);
    taskbar->setValue(0);
    taskbar->setValue(1000);
    taskbar->setNoProgress();
    taskbar->flash();
    taskbar.reset();
    SUCCEED();
}
