// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

// The one line the conversation keeps about how a transfer ended, in the texts of the
// transfer frame. It is posted once: later endings (a scan after completion, a language
// change) add nothing.
class TransferNotice final
{
public:
    enum class Ending { Rejected, Aborted, PartnerOffline, Completed, Scanned };
    // The kind handed to the host with the text.
    enum Kind : int { PlainNotice = 0, CompletionNotice = 2 };

    struct Outcome {
        Ending ending = Ending::Completed;
        bool sending = false;
        bool hadErrors = false;
        QString partnerName;  // named when some files failed
        QString scanOutcome;  // Scanned only
    };

    using Post = std::function<void(const QString &text, Kind kind)>;

    explicit TransferNotice(Post post) : post(std::move(post)) {}

    // Posts the line for outcome unless one was posted already.
    void tell(const Outcome &outcome);
    bool isTold() const { return told; }

    static QString textOf(const Outcome &outcome);
    static Kind kindOf(Ending ending);

private:
    Post post;
    bool told = false;
};
