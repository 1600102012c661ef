// SPDX-License-Identifier: MIT
#include "fileindexer.h"

#include "folderlistqueue.h"
#include "ientryindexerlistener.h"
#include "transferengine/fileinfo.h"

#include "lib_qelvan/filesystem.h"

#include <memory>
#include <mutex>

namespace {

std::mutex hookLock;
std::function<void(const std::string &)> examineHook;
// Spares the walk a lock for each path while no test has set a hook.
std::atomic<bool> examineHookSet{false};

void callExamineHook(const std::string &path)
{
    if (!examineHookSet.load(std::memory_order_acquire))
        return;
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

FileIndexer::FileIndexer() = default;

FileIndexer::~FileIndexer()
{
    // Destroying a thread object whose body still runs is not supported: end it first.
    stop();
    requestStop(true);
}

void FileIndexer::setExamineHookForTesting(std::function<void(const std::string &)> hook)
{
    std::lock_guard<std::mutex> guard(hookLock);
    examineHookSet.store(static_cast<bool>(hook), std::memory_order_release);
    examineHook = std::move(hook);
}

void FileIndexer::addPaths(const std::vector<std::string> &paths)
{
    chosenPaths.insert(chosenPaths.end(), paths.begin(), paths.end());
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
        folders = std::make_unique<FolderListQueue>(&FileIndexer::listFolder);
        walk();
    } catch (...) {
        // Out of memory or a failing listener: the listener still learns that the walk ended.
    }
    // Ends the helper thread before the walk is reported ended.
    folders.reset();
    if (listener)
        listener->indexingFinished();
    running.store(false);
    done.store(true);
}

void FileIndexer::walk()
{
    total.store(0);
    root.clear();
    // Every chosen path comes before the first listed folder, and each folder's entries
    // before those of the folders listed after it: breadth-first, in the order given.
    while (!chosenPaths.empty() && mayGoOn()) {
        std::string path = std::move(chosenPaths.front());
        chosenPaths.pop_front();
        examineChosen(std::move(path));
    }
    while (mayGoOn() && !folders->empty()) {
        const FolderListing &listing = folders->front();
        if (listing.opened && visitedFolders.insert(listing.identity).second) {
            for (const FolderListing::Entry &entry : listing.entries) {
                if (!mayGoOn())
                    return;
                examineListed(listing, entry);
            }
        }
        folders->pop();
    }
}

void FileIndexer::examineChosen(std::string path)
{
    callExamineHook(path);
    // A chosen item: its relative paths start with its own name. One outside the first
    // item's folder gets them from its own folder rather than garbled ones.
    size_t rootLength;
    const std::string full = withoutTrailingSeparator(qelvan::fs::fullPath(path));
    if (full.empty()) {
        path = withoutTrailingSeparator(std::move(path));
        rootLength = qelvan::fs::parentFolder(path).size();
    } else {
        const std::string parent = qelvan::fs::parentFolder(full);
        if (root.empty())
            root = parent;
        rootLength = startsWith(full, root) ? root.size() : parent.size();
        path = full;
    }
    const PathState state = pathState(path);
    examine(std::move(path), rootLength, state, true);
}

void FileIndexer::examineListed(const FolderListing &listing, const FolderListing::Entry &entry)
{
    // Built once: the hook, the listener and the entry all take this one path.
    const bool separated = !listing.path.empty() && listing.path.back() == '\\';
    std::string path;
    path.reserve(listing.path.size() + 1 + entry.nameLength);
    path.append(listing.path);
    if (!separated)
        path.push_back('\\');
    path.append(listing.names, entry.nameOffset, entry.nameLength);
    callExamineHook(path);
    examine(std::move(path), listing.rootLength, entry.state, false);
}

void FileIndexer::examine(std::string path, size_t rootLength, const PathState &state, bool chosen)
{
    if (state.kind == PathState::Link) {
        if (listener)
            listener->entrySkipped(path);
    } else if (state.kind == PathState::Folder) {
        // Listed when its turn comes, or earlier by the helper.
        auto listing = std::make_unique<FolderListing>();
        listing->path = std::move(path);
        listing->rootLength = rootLength;
        listing->followLink = chosen;
        folders->push(std::move(listing));
    } else if (state.kind != PathState::Special) {
        examineFile(std::move(path), rootLength, state);
    }
}

void FileIndexer::examineFile(std::string path, size_t rootLength, const PathState &state)
{
    // A path that cannot be read is still reported, with size 0: its sending fails visibly.
    total.fetch_add(static_cast<uint64_t>(state.size));
    std::string relative = path.size() > rootLength ? path.substr(rootLength) : std::string();
    auto entry = std::make_unique<FileInfo>(
        FileInfo::plainFile(std::move(path), std::move(relative), state.size, state.modified, state.attributes));
    if (listener)
        listener->entryIndexed(std::move(entry));
}
