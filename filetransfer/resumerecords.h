// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// "partials.dat" in the plugin's data folder: which partner each file of an unfinished
// transfer came from, by target and relative name, so that the same partner's next request
// into the same target may continue it. A file is recorded when its writing starts and
// forgotten when its transfer ends by completion or cancel; one left by a broken
// connection, a partner gone offline or a killed host stays recorded.
//
// The file is a journal: one line per change, appended, so that a host killed at any
// point leaves at most an unfinished last line. It is rewritten whole when it has grown
// well past what it holds, or was found damaged (then read as empty).
//
// Threads: the connection threads record and forget, the user-interface thread reads and
// sets the file; one lock serialises them.
class ResumeRecords final
{
public:
    struct Record {
        std::string partner;  // the partner's user id
        std::string target;   // library form: a folder ending with "\", or a chosen file path
        std::string relative; // "\" separators, as the partner announced it
        std::string session;  // the transfer that wrote it last

        bool operator==(const Record &other) const
        {
            return partner == other.partner && target == other.target && relative == other.relative
                && session == other.session;
        }
    };

    // Bounds on what is kept and read: the oldest records go first.
    static constexpr size_t MaxRecords = 10000;
    static constexpr size_t MaxFieldBytes = 4096;
    static constexpr int64_t MaxFileBytes = 16 * 1024 * 1024;

    // The journal's path; empty keeps records in memory only. Read again on next use.
    void setFile(const QString &path);
    QString file() const;

    // The file relative under target is now being written for partner by session; any
    // other partner's record of it is replaced. An empty or overlong field is not recorded.
    void record(const Record &entry);
    void forget(const std::string &target, const std::string &relative);
    // Every file the session recorded.
    void forgetSession(const std::string &session);

    // Whether relative under target is recorded as partner's.
    bool isRecorded(const std::string &partner, const std::string &target, const std::string &relative);
    std::vector<Record> records();

private:
    using Key = std::pair<std::string, std::string>; // target, relative

    void ensureLoaded();
    void load();
    // Applies one journal line after the first: "+" records, "-" forgets one file, "*" a
    // session. False for a line that is none of these or does not decode.
    bool replay(const std::string &line);
    void append(const std::string &line);
    void rewrite();
    void dropOldest();
    static std::string encode(const std::string &field);
    static bool decode(const std::string &field, std::string &out);

    mutable std::mutex lock;
    QString path;
    bool loaded = false;
    bool damaged = false;      // the file on disk was unreadable: read as empty
    bool rewriteFirst = false; // the file on disk must be rewritten before it is appended to
    size_t linesOnDisk = 0;
    uint64_t nextSequence = 0;
    struct Entry {
        Record record;
        uint64_t sequence = 0; // age, for dropping the oldest
    };
    std::map<Key, Entry> entries;
};
