// SPDX-License-Identifier: MIT
#include "antivir/antivirusinfoprivate.h"

// Clears running under the lock; only a thread that was started is woken, so that its wait ends,
// and then stopped through requestStop(true).
AntivirusInfoPrivate::~AntivirusInfoPrivate()
{
    {
        std::lock_guard<std::mutex> guard(mutex);
        running = false;
        if (!threadStarted)
            return;
    }
    wakeUp.notify_all();
    requestStop(true);
}

// Called with the mutex held; it is released around start() so the new thread can take it. If
// start() throws, ended is set and the request dropped, so every later call returns false.
bool AntivirusInfoPrivate::ensureStarted(std::unique_lock<std::mutex> &held)
{
    if (ended)
        return false;
    if (threadStarted)
        return true;
    threadStarted = true;
    running = true;
    held.unlock();
    bool started = true;
    try {
        start();
    } catch (...) {
        started = false;
    }
    held.lock();
    if (!started) {
        ended = true;
        running = false;
        queryRequested = false;
    }
    return started;
}

void AntivirusInfoPrivate::requestQuery()
{
    std::unique_lock<std::mutex> held(mutex);
    queryRequested = true;
    if (ensureStarted(held))
        wakeUp.notify_all();
}

void AntivirusInfoPrivate::refresh()
{
    std::unique_lock<std::mutex> held(mutex);
    queryRequested = true;
    if (!ensureStarted(held))
        return;
    wakeUp.notify_all();
    // Wakes when the thread clears queryRequested after a query, or sets ended on its way out.
    queryDone.wait(held, [this] { return !queryRequested || ended; });
}

AntivirusInfoPrivate::Product AntivirusInfoPrivate::product() const
{
    std::lock_guard<std::mutex> guard(mutex);
    return current;
}

void AntivirusInfoPrivate::run()
{
    std::unique_lock<std::mutex> held(mutex);
    while (running) {
        wakeUp.wait(held, [this] { return queryRequested || !running; });
        if (!running)
            break;
        // The query runs without the lock so that product() is not held up; a request made
        // meanwhile is cleared along with this one.
        held.unlock();
        Product found;
        const bool any = query(found);
        held.lock();
        if (any)
            current = found;
        queryRequested = false;
        queryDone.notify_all();
    }
    queryRequested = false;
    ended = true;
    queryDone.notify_all();
}
