// SPDX-License-Identifier: MIT
#pragma once

#include <lib_qelvan/thread.h>

#include <QString>

#include <condition_variable>
#include <mutex>

// Finds the antivirus product installed on this machine, on a thread of its own. The query
// runs only on request; the strings keep their previous values when it finds nothing.
class AntivirusInfoPrivate final : public qelvan::Thread
{
public:
    struct Product {
        QString displayName;
        QString productExe;
        QString productFolder; // absolute, with a trailing "/"
        QString instanceGuid;
        // False for a product that cannot scan yet: installed without any signatures.
        bool hasSignatures = false;
    };

    AntivirusInfoPrivate() = default;
    ~AntivirusInfoPrivate() override;

    // Asks for a fresh query and waits until it has finished. Returns at once when the
    // thread cannot run (it ended or could not be started).
    void refresh();
    // Asks for a fresh query without waiting for it.
    void requestQuery();

    Product product() const;

    void run() override;
    bool autoDelete() override { return false; }

private:
    // Starts the thread on first use; false when it cannot run.
    bool ensureStarted(std::unique_lock<std::mutex> &held);
    // The platform's lookup; false when nothing was found.
    static bool query(Product &found);

    mutable std::mutex mutex;
    std::condition_variable wakeUp;   // the thread waits for work or the end
    std::condition_variable queryDone; // callers of refresh wait for the query
    // All guarded by mutex; the discovery thread writes the product and clears the flags.
    bool running = false;
    bool queryRequested = false;
    bool ended = false;
    bool threadStarted = false;
    Product current;
};
