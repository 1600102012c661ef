// SPDX-License-Identifier: MIT
#include "fileindexer.h"

#include "ientryindexerlistener.h"
#include "transferengine/fileinfo.h"

#include "lib_qelvan/filesystem.h"

#include <memory>
#include <mutex>

namespace {

std::mutex hookLock;
std::function<void(const std::string &)> examineHook;

void callExamineHook(const std::string &path)
{
    std::function<void(const std::string &)> hook;
    {
        std::lock_guard<std::mutex> guard(hookLock);
        hook = examineHook;
    }
    if (hook)
        hook(path);
}

std::string withoutTrailingSeparator(std::string path)
{
    while (path.size() > 1 && path.back() == '\\')
        path.pop_back();
    return path;
}

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

FileIndexer::~FileIndexer()
{
    // Destroying a thread object whose body still runs is not supported: end it first.
    stop();
    requestStop(true);
}

void FileIndexer::setExamineHookForTesting(std::function<void(const std::string &)> hook)
{
    std::lock_guard<std::mutex> guard(hookLock);
    examineHook = std::move(hook);
}

void FileIndexer::addPaths(const std::vector<std::string> &paths)
{
    for (const std::string &path : paths) {
        queue.push_back({path, std::string::npos});
        ++queued;
    }
}

void FileIndexer::stop()
{
    running.store(false);
    // Sticky, unlike running, which the body sets when it begins.
    requestStop(false);
}

void FileIndexer::run()
{
    running.store(true);
    if (listener)
        listener->indexingStarted();
    try {
        walk();
    } catch (...) {
        // Out of memory or a failing listener: the listener still learns that the walk ended.
    }
    if (listener)
        listener->indexingFinished();
    running.store(false);
    done.store(true);
}

void FileIndexer::walk()
{
    total.store(0);
    root.clear();
    while (!queue.empty() && mayGoOn()) {
        QueuedPath item = std::move(queue.front());
        queue.pop_front();
        --queued;
        callExamineHook(item.path);

        if (item.rootLength == std::string::npos) {
            // A chosen item: its relative paths start with its own name. One outside the
            // first item's folder gets them from its own folder rather than garbled ones.
            const std::string full = withoutTrailingSeparator(qelvan::fs::fullPath(item.path));
            if (full.empty()) {
                item.path = withoutTrailingSeparator(item.path);
                item.rootLength = qelvan::fs::parentFolder(item.path).size();
            } else {
                const std::string parent = qelvan::fs::parentFolder(full);
                if (root.empty())
                    root = parent;
                item.rootLength = startsWith(full, root) ? root.size() : parent.size();
                item.path = full;
            }
        }

        // One look at the path serves the whole examination: 100,000 files are 100,000 looks.
        const PathState state = item.looked ? item.state : pathState(item.path);
        if (state.kind == PathState::Link) {
            if (listener)
                listener->entrySkipped(item.path);
        } else if (state.kind == PathState::Folder)
            examineFolder(item, state);
        else if (state.kind != PathState::Special)
            examineFile(item, state);
    }
}

void FileIndexer::examineFolder(const QueuedPath &item, const PathState &state)
{
    // A chosen folder reached twice (a chosen link to another) is walked once.
    if (!visitedFolders.insert(state.identity).second)
        return;
    const std::vector<FolderEntry> entries = listFolder(item.path);
    const std::string prefix = item.path.back() == '\\' ? item.path : item.path + '\\';
    for (const FolderEntry &entry : entries) {
        if (!mayGoOn())
            return;
        queue.push_back({prefix + entry.name, item.rootLength, true, entry.state});
        ++queued;
    }
}

void FileIndexer::examineFile(QueuedPath &item, const PathState &state)
{
    // A path that cannot be read is still reported, with size 0: its sending fails visibly.
    const int64_t size = state.size;
    const int64_t modified = state.modified;
    total.fetch_add(static_cast<uint64_t>(size));
    std::string relative = item.path.size() > item.rootLength ? item.path.substr(item.rootLength) : std::string();
    // The queued path is not needed again: it becomes the entry's.
    auto entry = std::make_unique<FileInfo>(
        FileInfo::plainFile(std::move(item.path), std::move(relative), size, modified, state.attributes));
    if (listener)
        listener->entryIndexed(std::move(entry));
}
