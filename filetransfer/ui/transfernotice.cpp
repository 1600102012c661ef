// SPDX-License-Identifier: MIT
#include "transfernotice.h"

#include <QCoreApplication>

// The texts are the frame's own, so that its catalogue entries serve.

namespace {

// Never "completed" alone when some files failed.
QString completedText(const TransferNotice::Outcome &outcome)
{
    // Without errors only the direction is named. With errors the partner is named too: sending to
    // Bob gives "Sending files to Bob: Completed with errors".
    if (!outcome.hadErrors) {
        return outcome.sending ? QCoreApplication::translate("TransferFrame", "Sending files completed")
                               : QCoreApplication::translate("TransferFrame", "Receiving files completed");
    }
    const QString transfer =
        outcome.sending ? QCoreApplication::translate("TransferFrame", "Sending files to %1").arg(outcome.partnerName)
                        : QCoreApplication::translate("TransferFrame", "Receiving files from %1").arg(outcome.partnerName);
    // The pieces are translated one by one and joined with ": ", so each piece is looked up as its
    // own catalogue text.
    return transfer + QStringLiteral(": ") + QCoreApplication::translate("TransferFrame", "Completed with errors");
}

} // namespace

void TransferNotice::tell(const Outcome &outcome)
{
    // Once told, every later outcome is dropped, whatever its ending.
    if (told)
        return;
    // Set before post runs, so a tell reached from inside post also returns at once.
    told = true;
    post(textOf(outcome), kindOf(outcome.ending));
}

QString TransferNotice::textOf(const Outcome &outcome)
{
    switch (outcome.ending) {
    case Ending::Rejected:
        return outcome.sending ? QCoreApplication::translate("TransferFrame", "Sending files canceled")
                               : QCoreApplication::translate("TransferFrame", "Receiving files canceled");
    case Ending::Aborted:
        return outcome.sending ? QCoreApplication::translate("TransferFrame", "Sending files aborted")
                               : QCoreApplication::translate("TransferFrame", "Receiving files aborted");
    // The only ending whose text is the same for both directions.
    case Ending::PartnerOffline:
        return QCoreApplication::translate("TransferFrame", "Partner has gone offline");
    case Ending::Completed:
        return completedText(outcome);
    case Ending::Scanned:
        // A scan adds its outcome after the completed text, as in "Receiving files completed. "
        // followed by scanOutcome.
        return completedText(outcome) + QStringLiteral(". ") + outcome.scanOutcome;
    }
    // Reached only for an Ending value outside the enumerators, and then the text is empty.
    return QString();
}

TransferNotice::Kind TransferNotice::kindOf(Ending ending)
{
    // Completed and Scanned are posted as CompletionNotice (2). Rejected, Aborted and
    // PartnerOffline are posted as PlainNotice (0).
    return ending == Ending::Completed || ending == Ending::Scanned ? CompletionNotice : PlainNotice;
}
