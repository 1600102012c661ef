// SPDX-License-Identifier: MIT
#include "savedpaths.h"

#include "pathconvert.h"

#include "lib_qelvan/exception.h"
#include "lib_qelvan/file.h"
#include "bytetext.h"
#include "pluginapi/ipluginhost.h"

#include <QString>

namespace {

// Used by rememberPath to refuse any key or value that would split its appended line in two; a
// carriage return counts as well as a line feed.
bool hasLineBreak(const std::string &text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

void SavedPaths::ensureLoaded()
{
    if (loaded)
        return;
    // Set before the read, so a missing or unreadable file leaves the map empty and is not tried
    // again until clearPaths.
    loaded = true;
    const char *folder = host ? host->pluginDataFolder() : nullptr;
    path = pathconvert::toLibraryPath(QString::fromUtf8(folder ? folder : "")) + "\\paths.dat";

    std::string bytes;
    if (!qelvan::File::readAll(path, bytes))
        return;
    size_t start = 0;
    while (true) {
        const size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            break; // a last line without its line feed is incomplete
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // Both sides are trimmed, and a later line for the same key overwrites an earlier one: "a
        // = x" then "a=y" leaves a mapped to "y". Lines without "=" are skipped.
        paths[trimmedBytes(line.substr(0, equals))] = trimmedBytes(line.substr(equals + 1));
    }
}

std::string SavedPaths::lookupPath(const std::string &key)
{
    ensureLoaded();
    const auto found = paths.find(key);
    return found == paths.end() ? std::string() : found->second;
}

bool SavedPaths::rememberPath(const std::string &key, const std::string &value)
{
    if (hasLineBreak(key) || hasLineBreak(value) || key.find('=') != std::string::npos)
        return false;
    ensureLoaded();
    const auto found = paths.find(key);
    // Only a non-empty stored value blocks the call; a key stored with an empty value can still be
    // given one.
    if (found != paths.end() && !found->second.empty())
        return false;

    try {
        qelvan::File file;
        file.open(path, qelvan::File::Mode::Append);
        const std::string line = key + "=" + value + "\n";
        file.write(line.data(), static_cast<int64_t>(line.size()));
        file.close();
    } catch (const qelvan::FileException &) {
        // Saved paths fail silently; the map still helps this login.
    }
    // The map takes the pair even when the append failed, so lookups in this login still find it.
    paths[key] = value;
    return true;
}

void SavedPaths::clearPaths()
{
    paths.clear();
    // With loaded false and path empty, the next lookup recomputes the path from the host set at
    // that time and reads the file again.
    loaded = false;
    path.clear();
}
