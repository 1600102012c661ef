// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QHostAddress;

// The operating system's socket calls the direct transport needs, on descriptors it owns.
class SocketCalls final
{
public:
    // A non-blocking TCP connection to address:port without delay on small writes, connected
    // within timeoutMs; -1 when it cannot be made.
    static int connectTo(const QHostAddress &address, quint16 port, int timeoutMs);
    // A descriptor of its own for a socket Qt accepted, close-on-exec; -1 when none is left.
    static int duplicate(qintptr socket);
    // Waits at most timeoutMs until fd can be written (or read, when forWriting is false); true
    // also when the socket failed, so that the next call on it reports why.
    static bool waitFor(int fd, bool forWriting, int timeoutMs);
    // Whether the last failed read or write only has to wait for the socket.
    static bool wouldBlock();
    // No more bytes go out; what arrives can still be read.
    static void shutdownWrite(int fd);
    static void close(int fd);
};
