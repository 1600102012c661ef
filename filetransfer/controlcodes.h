// SPDX-License-Identifier: MIT
#pragma once

// Numbers two plugins exchange in their documents and stored chat events. Both sides write
// and read them, and peers of earlier versions know only these values.

// The "reply" of a RESPONSE_SEND_FILES.
enum class ReplyCode : int {
    Refused = 0, // refused, cancelled, or taken by another login
    Accepted = 1,
    VersionMismatch = 2,
    ConnectionFailed = 3,
    CommunicationError = 4,
};

// The kind a stored chat event begins with, ":1" to ":8". Kinds come in pairs seen from the
// two sides of a transfer; each is named as the side that stored it sees the outcome.
enum class ChatEventKind : int {
    Unknown = 0,
    FilesSent = 1,
    FilesReceived = 2,
    FileSent = 3,
    FileReceived = 4,
    RejectedByPartner = 5,
    Rejected = 6,
    CanceledByPartner = 7,
    Canceled = 8,
};
