// SPDX-License-Identifier: MIT
#pragma once

namespace qelvan {

// The host's data connection between two plugins of one transfer. Messages are whole:
// one send arrives as one receive.
class IModuleConnection
{
public:
    // Raised by send and receive when the connection fails.
    class ConnectionException
    {
    };

    virtual ~IModuleConnection() = default;

    // The session id given when the connection was opened, zero-terminated.
    virtual const char *sessionId() const = 0;
    // The partner plugin's version text.
    virtual const char *remoteVersion() const = 0;
    // Sends one message; flags is 0. ConnectionException when the connection fails.
    virtual void send(const void *data, int length, int flags) = 0;
    // With 0: byte count of the next whole message, less than 1 when none waits. ConnectionException on failure.
    virtual int receive(int flags) = 0;
    // Returns when a message is waiting, when wake() is called, or after timeoutMs; true when one waits.
    virtual bool waitForMessage(int timeoutMs) = 0;
    // Ends a pending waitForMessage at once; safe from any thread.
    virtual void wake() = 0;
    // The bytes of the message that receive announced.
    virtual const void *receivedData() const = 0;
    // The SHA-256 fingerprint ("AB:01:...") of the certificate the partner proved when the
    // connection is end-to-end encrypted to it; empty when it is not encrypted.
    virtual const char *peerFingerprint() const { return ""; }
    // Whether the connection can still carry messages.
    virtual bool isUsable() const = 0;
    // Closes and releases the connection; the pointer is not used afterwards.
    virtual void close() = 0;
};

} // namespace qelvan
