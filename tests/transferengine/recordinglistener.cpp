// SPDX-License-Identifier: MIT
#include "recordinglistener.h"

#include "transferengine/filemanager.h"

#include <sstream>

using E = RecordingListener::Event;

void RecordingListener::sendingStarted(FileManager *f)
{
    // Fields follow Event's declaration order (sending, kind, fileID, byLocal, paused, seekPos,
    // bytes, name); only the relative path is copied, so the FileManager pointer is never kept
    // past this call.
    events.push_back(E{true, Started, f->fileID, true, false, 0, 0, f->relativePath});
    // The hook runs after the event is stored, so a callback that inspects events already sees
    // this Started entry.
    if (onStarted)
        onStarted(f);
}
void RecordingListener::sendingProgress(uint64_t id, int64_t pos, int64_t bytes)
{
    events.push_back(E{true, Progress, id, true, false, pos, bytes, {}});
}
// Completion carries no position or byte count; those stay zero.
void RecordingListener::sendingCompleted(uint64_t id) { events.push_back(E{true, Completed, id, true, false, 0, 0, {}}); }
// A cancel concerns the whole transfer, so it is stored with fileID 0.
void RecordingListener::sendingCanceled(bool byLocal) { events.push_back(E{true, Canceled, 0, byLocal, false, 0, 0, {}}); }
void RecordingListener::sendingPaused(bool byLocal, bool paused)
{
    events.push_back(E{true, PausedAll, 0, byLocal, paused, 0, 0, {}});
}
void RecordingListener::sendingPaused(uint64_t id, bool byLocal, bool paused)
{
    events.push_back(E{true, Paused, id, byLocal, paused, 0, 0, {}});
}
void RecordingListener::sendingError(uint64_t id, bool byLocal, uint8_t type)
{
    // The error type is kept in seekPos, which is where tests read errorType from.
    events.push_back(E{true, Error, id, byLocal, false, type, 0, {}});
}
void RecordingListener::receivingStarted(FileManager *f)
{
    events.push_back(E{false, Started, f->fileID, true, false, 0, 0, f->relativePath});
    if (onStarted)
        onStarted(f);
}
void RecordingListener::receivingProgress(uint64_t id, int64_t pos, int64_t bytes)
{
    events.push_back(E{false, Progress, id, true, false, pos, bytes, {}});
}
void RecordingListener::receivingCompleted(uint64_t id)
{
    events.push_back(E{false, Completed, id, true, false, 0, 0, {}});
    // As with onStarted, the Completed event is recorded before the hook runs.
    if (onReceivingCompleted)
        onReceivingCompleted(id);
}
void RecordingListener::receivingCanceled(bool byLocal) { events.push_back(E{false, Canceled, 0, byLocal, false, 0, 0, {}}); }
void RecordingListener::receivingPaused(bool byLocal, bool paused)
{
    events.push_back(E{false, PausedAll, 0, byLocal, paused, 0, 0, {}});
}
void RecordingListener::receivingPaused(uint64_t id, bool byLocal, bool paused)
{
    events.push_back(E{false, Paused, id, byLocal, paused, 0, 0, {}});
}
void RecordingListener::receivingError(uint64_t id, bool byLocal, uint8_t type)
{
    events.push_back(E{false, Error, id, byLocal, false, type, 0, {}});
}

// Returns copies in the order the engine reported them; count() is built on this, so it costs a
// full scan each time.
std::vector<E> RecordingListener::of(Kind kind) const
{
    std::vector<E> result;
    for (const E &e : events) {
        if (e.kind == kind)
            result.push_back(e);
    }
    return result;
}

// Searches Started events from both directions and returns the earliest match, so a path reported
// by both sides yields the first one seen.
uint64_t RecordingListener::idOf(const std::string &relativePath) const
{
    for (const E &e : events) {
        if (e.kind == Started && e.name == relativePath)
            return e.fileID;
    }
    return 0;
}

std::string RecordingListener::dump() const
{
    // Indexed by Kind, so the order must match the enum in the header, and each new Kind needs a
    // name here.
    static const char *names[] = {"started", "progress", "completed", "canceled", "pausedAll", "paused", "error"};
    std::ostringstream out;
    for (const E &e : events) {
        // The ID is printed in hex, and std::dec is restored straight away so the positions and
        // byte counts that follow print in decimal.
        out << (e.sending ? "sending " : "receiving ") << names[e.kind] << " id=" << std::hex << e.fileID
            << std::dec << " local=" << e.byLocal << " paused=" << e.paused << " pos=" << e.seekPos
            << " bytes=" << e.bytes << ' ' << e.name << '\n';
    }
    return out.str();
}
