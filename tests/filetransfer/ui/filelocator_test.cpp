// SPDX-License-Identifier: MIT
#include "ui/filelocator.h"

#include "desktoprecorder.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's file manager on the session bus.
class FakeFileManager final : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Each list holds the URIs of the latest call only, replaced on every call, so the test reads
    // them right after each wait.
    QStringList items;
    QStringList folders;

signals:
    void called();

public slots:
    // The unnamed second argument is accepted and ignored; only the URI list is stored.
    Q_SCRIPTABLE void ShowItems(const QStringList &uris, const QString &)
    {
        items = uris;
        emit called();
    }
    Q_SCRIPTABLE void ShowFolders(const QStringList &uris, const QString &)
    {
        folders = uris;
        emit called();
    }
};

} // namespace

// Registers a fake file manager under the well-known name and path, then expects both calls to
// arrive there as file URLs and nothing to reach the desktop recorder.
TEST(FileLocatorTest, AsksTheFileManagerOnTheSessionBus)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Skipped, not failed, where no session bus is running.
    if (!bus.isConnected())
        GTEST_SKIP() << "no session bus";
    FakeFileManager manager;
    // ExportScriptableSlots exports only the Q_SCRIPTABLE slots, which are the two methods the
    // fake answers.
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                                   QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/received.txt");
    QFile(file).open(QIODevice::WriteOnly);
    DesktopRecorder desktop;
    QSignalSpy calls(&manager, &FakeFileManager::called);

    FileLocator::showItem(file);
    // wait() runs the event loop, which lets the bus message reach the fake's slot; it fails after
    // 10 s without a call.
    ASSERT_TRUE(calls.wait(10000));
    EXPECT_EQ(manager.items, QStringList{QUrl::fromLocalFile(file).toString()});

    FileLocator::showFolder(dir.path());
    ASSERT_TRUE(calls.wait(10000));
    EXPECT_EQ(manager.folders, QStringList{QUrl::fromLocalFile(dir.path()).toString()});
    // An empty recorder shows that neither call fell back to opening a folder through the desktop.
    EXPECT_TRUE(desktop.opened.isEmpty());

    // Removed so that later tests in this process find no file manager, as the next test needs.
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
}

TEST(FileLocatorTest, WithoutAFileManagerTheDesktopOpensTheFolder)
{
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/received.txt");
    QFile(file).open(QIODevice::WriteOnly);
    DesktopRecorder desktop;

    // With no file manager, showItem opens the file's containing folder rather than the file, so
    // both recorded URLs are the same folder.
    FileLocator::showItem(file);
    FileLocator::showFolder(dir.path());

    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0], QUrl::fromLocalFile(dir.path()));
    EXPECT_EQ(desktop.opened[1], QUrl::fromLocalFile(dir.path()));
}

#include "filelocator_test.moc"
