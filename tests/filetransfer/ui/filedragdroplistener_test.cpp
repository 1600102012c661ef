// SPDX-License-Identifier: MIT
#include "ui/filedragdroplistener.h"

#include "../testhost.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

// Fixture: a temporary directory holding an empty file.txt and a folder, and a shown label that
// accepts drops and passes its events through the listener under test.
class FileDragDropListenerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("folder"));
        QFile file(dir.filePath(QStringLiteral("file.txt")));
        // Opening for writing creates the empty file; it is closed when the QFile goes out of
        // scope.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        label.setAcceptDrops(true);
        label.installEventFilter(&listener);
        label.show(); // hidden widgets get no drops
    }

    // Enter, then drop, as a drag from a file manager delivers them.
    bool dropOnLabel(const QMimeData &data)
    {
        // Both events carry the copy action and share the same mime data.
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::CopyAction);
        QCoreApplication::sendEvent(&label, &enter);
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(Qt::CopyAction);
        QCoreApplication::sendEvent(&label, &drop);
        return drop.isAccepted();
    }

    QString filePath() const { return dir.filePath(QStringLiteral("file.txt")); }
    QString folderPath() const { return dir.filePath(QStringLiteral("folder")); }

    QTemporaryDir dir;
    TestHost host;
    QLabel label;
    // The listener reports drops for the user id "partner" to the test host.
    FileDragDropListener listener{"partner", &host};
};

struct DragCase {
    const char *name;
    QEvent::Type type;
    Qt::DropAction action;
    bool withUrls;
    bool accepted;
};

class FileDragDropListenerDrag : public FileDragDropListenerTest, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(FileDragDropListenerDrag, AcceptsOnlyCopiesOfUrlsAndConsumesTheEvent)
{
    const DragCase &c = GetParam();
    QMimeData data;
    if (c.withUrls)
        data.setUrls({QUrl::fromLocalFile(filePath())});
    else
        data.setText(QStringLiteral("just text"));

    if (c.type == QEvent::DragEnter) {
        QDragEnterEvent event(QPoint(1, 1), c.action, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(c.action);
        // Ignored first, so the accepted flag afterwards shows only what the listener decided.
        event.ignore();
        // Drag events are consumed whether or not they are accepted.
        EXPECT_TRUE(listener.eventFilter(&label, &event));
        EXPECT_EQ(event.isAccepted(), c.accepted);
    } else {
        QDragMoveEvent event(QPoint(1, 1), c.action, &data, Qt::LeftButton, Qt::NoModifier);
        event.setDropAction(c.action);
        event.ignore();
        EXPECT_TRUE(listener.eventFilter(&label, &event));
        EXPECT_EQ(event.isAccepted(), c.accepted);
    }
    // Entering or moving never reaches the host; only a drop does.
    EXPECT_TRUE(host.drops.empty());
}

// Only a copy that carries URLs is accepted; move, link and plain text are refused.
const DragCase dragCases[] = {
    {"EnterCopyOfUrls", QEvent::DragEnter, Qt::CopyAction, true, true},
    {"EnterMove", QEvent::DragEnter, Qt::MoveAction, true, false},
    {"EnterLink", QEvent::DragEnter, Qt::LinkAction, true, false},
    {"EnterText", QEvent::DragEnter, Qt::CopyAction, false, false},
    {"MoveCopyOfUrls", QEvent::DragMove, Qt::CopyAction, true, true},
    {"MoveMove", QEvent::DragMove, Qt::MoveAction, true, false},
    {"MoveText", QEvent::DragMove, Qt::CopyAction, false, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FileDragDropListenerDrag, ::testing::ValuesIn(dragCases),
                         [](const ::testing::TestParamInfo<DragCase> &info) { return info.param.name; });

TEST_F(FileDragDropListenerTest, DropSendsExistingLocalPathsToThePartner)
{
    QMimeData data;
    // Of these four, only the existing file and the existing folder survive; the web URL and the
    // missing file are dropped, and the folder's trailing slash is removed.
    data.setUrls({QUrl::fromLocalFile(filePath()), QUrl(QStringLiteral("https://example.org/x")),
                  QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.txt"))),
                  QUrl::fromLocalFile(folderPath() + QStringLiteral("/"))});
    EXPECT_TRUE(dropOnLabel(data));

    ASSERT_EQ(host.drops.size(), 1u);
    EXPECT_EQ(host.drops[0].userIds, std::vector<std::string>{"partner"});
    EXPECT_EQ(host.drops[0].paths,
              (std::vector<std::string>{filePath().toStdString(), folderPath().toStdString()}));
    // Drops from this listener carry an empty extra field.
    EXPECT_EQ(host.drops[0].extra, "");
}

TEST_F(FileDragDropListenerTest, RelativeLocalPathsAreMadeAbsolute)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QMimeData data;
    // A file URL with no leading slash holds a relative path, which is resolved against the
    // current directory.
    data.setUrls({QUrl(QStringLiteral("file:file.txt"))});
    dropOnLabel(data);
    // The directory is restored before any ASSERT, since a failing one returns early and would
    // leave the change in place for later tests.
    QDir::setCurrent(previous);

    ASSERT_EQ(host.drops.size(), 1u);
    EXPECT_EQ(host.drops[0].paths, std::vector<std::string>{filePath().toStdString()});
}

TEST_F(FileDragDropListenerTest, DropOfNothingUsableReachesNoHost)
{
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://example.org/x")),
                  QUrl::fromLocalFile(dir.filePath(QStringLiteral("gone.txt")))});
    // With no usable path, the host is not called at all rather than given an empty list.
    dropOnLabel(data);
    EXPECT_TRUE(host.drops.empty());
}

TEST_F(FileDragDropListenerTest, DropThatIsNoCopyIsRefused)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(filePath())});
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setDropAction(Qt::MoveAction);
    // A move drop is consumed yet refused, and nothing is sent.
    EXPECT_TRUE(listener.eventFilter(&label, &drop));
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_TRUE(host.drops.empty());
}

TEST_F(FileDragDropListenerTest, OtherEventsPassOn)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Returning false for unrelated events lets the label handle them itself.
    EXPECT_FALSE(listener.eventFilter(&label, &press));
    QEvent show(QEvent::Show);
    EXPECT_FALSE(listener.eventFilter(&label, &show));
}
