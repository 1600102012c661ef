// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

class IPluginHost;

// "paths.dat": the folder of each completed transfer's files, by session id. Only ever
// appended to; read back on first use after clear(), a later line winning.
class SavedPaths final
{
public:
    explicit SavedPaths(IPluginHost *host = nullptr) : host(host) {}

    void setHost(IPluginHost *newHost) { host = newHost; }

    // The folder stored for key, or empty.
    std::string lookupPath(const std::string &key);
    // Stores and appends only when key has no non-empty value yet. A key or value holding a
    // line feed or carriage return, or a key holding "=", is refused: it would forge lines.
    // Returns whether the pair was stored.
    bool rememberPath(const std::string &key, const std::string &value);
    // Forgets everything; the next use reads the file again.
    void clearPaths();

    bool isLoaded() const { return loaded; }
    // The file of the last load, library form.
    const std::string &filePath() const { return path; }

private:
    void ensureLoaded();

    IPluginHost *host = nullptr;
    std::map<std::string, std::string> paths;
    bool loaded = false;
    std::string path;
};
