// SPDX-License-Identifier: MIT
#include "filedragdroplistener.h"

#include "pluginapi/ipluginhost.h"

#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace {

// True only when the data carries URLs and the action is a copy, so a move, a link, or data
// without URLs is refused. mimeData is checked for null before hasUrls is called.
bool isCopyOfUrls(const QDropEvent *event)
{
    return event->mimeData() && event->mimeData()->hasUrls()
           && event->dropAction() == Qt::CopyAction;
}

} // namespace

FileDragDropListener::FileDragDropListener(const std::string &targetUserId, IPluginHost *host,
                                           QObject *parent)
    : QObject(parent), targetUserId(targetUserId), host(host)
{
}

bool FileDragDropListener::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and move give the same answer, so the cursor shows the copy state for the whole hover.
    // Returning true stops the watched widget from handling these events as well.
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (isCopyOfUrls(drag))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (!isCopyOfUrls(drop)) {
            drop->ignore();
            return true;
        }
        // The proposed action is accepted before the files are sent. sendDropped then reads the
        // same mime data.
        drop->acceptProposedAction();
        sendDropped(drop);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void FileDragDropListener::sendDropped(const QDropEvent *event) const
{
    std::vector<std::string> paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString local = url.toLocalFile();
        if (local.isEmpty())
            continue;
        const QFileInfo info(local);
        // Clean: a folder URL may end with "/", which would hide the folder's own name.
        if (info.exists())
            paths.push_back(QDir::cleanPath(info.absoluteFilePath()).toStdString());
    }
    // A drop of nothing usable is skipped rather than opening the host's file chooser.
    if (!host || paths.empty())
        return;

    // The target user comes first, then each id in userIds. The char pointers stay valid only
    // while targetUserId, userIds and paths are alive, which covers the call below.
    std::vector<const char *> users{targetUserId.c_str()};
    for (const std::string &id : userIds)
        users.push_back(id.c_str());
    std::vector<const char *> pathTexts;
    pathTexts.reserve(paths.size());
    for (const std::string &path : paths)
        pathTexts.push_back(path.c_str());
    host->dropFilesOnUsers(users.data(), int(users.size()), pathTexts.data(), int(pathTexts.size()),
                           "");
}
