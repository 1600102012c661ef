// SPDX-License-Identifier: MIT
#include "resumerecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

// The required first line; a file that starts with anything else counts as damaged and none of its
// entries are kept.
const std::string Magic = "ft-partials 1";

// Bytes above space stay as they are, except '%' and DEL; bytes of 0x80 and above also stay.
bool isPlain(unsigned char c)
{
    return c > ' ' && c != '%' && c != 0x7f;
}

// Accepts both letter cases, though encode writes only upper case.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Splits at every single space, so two spaces in a row give an empty field, which decode rejects;
// "- a b" gives {"-", "a", "b"}, and a line always gives at least one field.
std::vector<std::string> splitFields(const std::string &line)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;) {
        const size_t space = line.find(' ', from);
        fields.push_back(line.substr(from, space == std::string::npos ? std::string::npos : space - from));
        if (space == std::string::npos)
            return fields;
        from = space + 1;
    }
}

} // namespace

// Escaping spaces keeps each field a single token: "a b%" becomes "a%20b%25".
std::string ResumeRecords::encode(const std::string &field)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(field.size());
    for (const char c : field) {
        const auto byte = static_cast<unsigned char>(c);
        if (isPlain(byte)) {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(digits[byte >> 4]);
            out.push_back(digits[byte & 0x0f]);
        }
    }
    return out;
}

// Fails on a raw byte that is not plain, on an escape cut short ("%4" at the end) or on a non-hex
// digit, and also on an empty result or one over MaxFieldBytes.
bool ResumeRecords::decode(const std::string &field, std::string &out)
{
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c != '%') {
            if (!isPlain(static_cast<unsigned char>(c)))
                return false;
            out.push_back(c);
            continue;
        }
        if (i + 2 >= field.size())
            return false;
        const int high = hexValue(field[i + 1]);
        const int low = hexValue(field[i + 2]);
        if (high < 0 || low < 0)
            return false;
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return !out.empty() && out.size() <= MaxFieldBytes;
}

// Only the memory is reset; the file is read when the next public call reaches ensureLoaded.
void ResumeRecords::setFile(const QString &newPath)
{
    std::lock_guard<std::mutex> guard(lock);
    path = newPath;
    loaded = false;
    entries.clear();
}

QString ResumeRecords::file() const
{
    std::lock_guard<std::mutex> guard(lock);
    return path;
}

// Runs once per path, under the lock held by the public callers; a damaged file yields an empty
// set, and because damaged stays set, the next append rewrites the whole file.
void ResumeRecords::ensureLoaded()
{
    if (loaded)
        return;
    loaded = true;
    damaged = false;
    rewriteFirst = false;
    linesOnDisk = 0;
    entries.clear();
    if (path.isEmpty())
        return;
    load();
    if (damaged)
        entries.clear();
}

void ResumeRecords::load()
{
    QFile journal(path);
    if (!journal.exists())
        return;
    // A file that cannot be opened, or one over MaxFileBytes, counts as damaged.
    if (!journal.open(QIODevice::ReadOnly) || journal.size() > MaxFileBytes) {
        damaged = true;
        return;
    }
    const QByteArray bytes = journal.readAll();
    const std::string text(bytes.constData(), static_cast<size_t>(bytes.size()));
    size_t start = 0;
    bool first = true;
    for (;;) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos)
            break; // a last line without its line feed was cut short by a killed host
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        ++linesOnDisk;
        if (first) {
            first = false;
            if (line != Magic) {
                damaged = true;
                return;
            }
            continue;
        }
        if (!replay(line)) {
            damaged = true;
            return;
        }
    }
    // Bytes with no line feed at all mean even the first line is cut; a cut tail after whole lines
    // only forces a full rewrite on the next change.
    if (first && !text.empty())
        damaged = true; // not even the first line is whole
    else if (start < text.size())
        rewriteFirst = true; // a line appended now would continue the cut one
    if (entries.size() > MaxRecords)
        dropOldest();
}

// The first field is never decoded. "+ partner target relative session" sets the entry for target
// and relative with a fresh sequence, "- target relative" removes it, and "* session" removes
// every entry of that session; any other shape fails the whole load.
bool ResumeRecords::replay(const std::string &line)
{
    const std::vector<std::string> fields = splitFields(line);
    std::vector<std::string> values(fields.size());
    for (size_t i = 1; i < fields.size(); ++i) {
        if (!decode(fields[i], values[i]))
            return false;
    }
    if (fields[0] == "+" && fields.size() == 5) {
        Entry &entry = entries[Key(values[2], values[3])];
        entry.record = Record{values[1], values[2], values[3], values[4]};
        entry.sequence = nextSequence++;
    } else if (fields[0] == "-" && fields.size() == 3) {
        entries.erase(Key(values[1], values[2]));
    } else if (fields[0] == "*" && fields.size() == 2) {
        for (auto it = entries.begin(); it != entries.end();)
            it = it->second.record.session == values[1] ? entries.erase(it) : std::next(it);
    } else {
        return false;
    }
    return true;
}

// Keeps only the MaxRecords newest by sequence; with MaxRecords + 3 entries, the three smallest
// sequences go.
void ResumeRecords::dropOldest()
{
    std::vector<std::pair<uint64_t, Key>> ages;
    ages.reserve(entries.size());
    for (const auto &item : entries)
        ages.emplace_back(item.second.sequence, item.first);
    std::sort(ages.begin(), ages.end());
    for (size_t i = 0; i + MaxRecords < ages.size(); ++i)
        entries.erase(ages[i].second);
    rewriteFirst = true; // what is on disk holds more
}

void ResumeRecords::append(const std::string &line)
{
    if (path.isEmpty())
        return;
    // The whole file is rewritten when it is damaged, when a line was cut or a write failed, when
    // the file is empty (there is no magic line yet), or when it has grown past twice the live
    // entries plus 1024; for example 10 entries and 1045 lines shrink to 11 lines.
    if (damaged || rewriteFirst || linesOnDisk == 0 || linesOnDisk > 2 * entries.size() + 1024) {
        rewrite();
        return;
    }
    QFile journal(path);
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append)) {
        // The change is already held in memory; the next change writes the whole set.
        rewriteFirst = true;
        return;
    }
    const std::string whole = line + "\n";
    if (journal.write(whole.data(), static_cast<qint64>(whole.size())) != static_cast<qint64>(whole.size()))
        rewriteFirst = true;
    ++linesOnDisk;
}

// The whole set under a new name first, then over the old: a host killed meanwhile leaves
// one or the other.
void ResumeRecords::rewrite()
{
    std::vector<const Entry *> ordered;
    ordered.reserve(entries.size());
    for (const auto &item : entries)
        ordered.push_back(&item.second);
    // Written in sequence order, so reading the file back gives the same relative ages to
    // dropOldest.
    std::sort(ordered.begin(), ordered.end(), [](const Entry *a, const Entry *b) { return a->sequence < b->sequence; });
    std::string text = Magic + "\n";
    for (const Entry *entry : ordered) {
        const Record &r = entry->record;
        text += "+ " + encode(r.partner) + " " + encode(r.target) + " " + encode(r.relative) + " " + encode(r.session)
            + "\n";
    }
    const QString fresh = path + QStringLiteral(".new");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile out(fresh);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
        out.remove();
        rewriteFirst = true;
        return;
    }
    out.close();
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) != 0) {
        // The old file stays as it was, and the next change tries the rewrite again.
        QFile::remove(fresh);
        rewriteFirst = true;
        return;
    }
    damaged = false;
    rewriteFirst = false;
    // The magic line plus one line per entry.
    linesOnDisk = 1 + ordered.size();
}

void ResumeRecords::record(const Record &entry)
{
    // The same limits that decode applies, checked before taking the lock, so every line written
    // reads back.
    for (const std::string *field : {&entry.partner, &entry.target, &entry.relative, &entry.session}) {
        if (field->empty() || field->size() > MaxFieldBytes)
            return;
    }
    std::lock_guard<std::mutex> guard(lock);
    ensureLoaded();
    // The key is target and relative only, so another partner or session for the same file
    // replaces the entry and gets a new sequence.
    const Key key(entry.target, entry.relative);
    const auto found = entries.find(key);
    if (found != entries.end() && found->second.record.partner == entry.partner
        && found->second.record.session == entry.session)
        return; // a resumed file starts again: nothing changed
    Entry &stored = entries[key];
    stored.record = entry;
    stored.sequence = nextSequence++;
    if (entries.size() > MaxRecords)
        dropOldest();
    append("+ " + encode(entry.partner) + " " + encode(entry.target) + " " + encode(entry.relative) + " "
           + encode(entry.session));
}

void ResumeRecords::forget(const std::string &target, const std::string &relative)
{
    std::lock_guard<std::mutex> guard(lock);
    ensureLoaded();
    // Nothing is written when nothing was stored.
    if (entries.erase(Key(target, relative)) == 0)
        return;
    append("- " + encode(target) + " " + encode(relative));
}

void ResumeRecords::forgetSession(const std::string &session)
{
    std::lock_guard<std::mutex> guard(lock);
    ensureLoaded();
    bool any = false;
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.record.session == session) {
            it = entries.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    if (any)
        append("* " + encode(session));
}

bool ResumeRecords::isRecorded(const std::string &partner, const std::string &target, const std::string &relative)
{
    std::lock_guard<std::mutex> guard(lock);
    ensureLoaded();
    const auto found = entries.find(Key(target, relative));
    // A match also needs the same partner; the same file from someone else does not count.
    return found != entries.end() && found->second.record.partner == partner;
}

std::vector<ResumeRecords::Record> ResumeRecords::records()
{
    std::lock_guard<std::mutex> guard(lock);
    ensureLoaded();
    std::vector<Record> all;
    all.reserve(entries.size());
    for (const auto &item : entries)
        all.push_back(item.second.record);
    return all;
}
