// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <cstddef>
#include <memory>
#include <sys/types.h>

class ProfileCertificate;
struct ssl_st;

// TLS 1.3 over a connected non-blocking socket, for connections that live outside Qt's event
// loop (data connections read by the plugin's own threads). Both sides present their profile
// certificate; whether the peer is the login it should be is decided by its fingerprint once
// the handshake is done. Does not own the descriptor. Not thread-safe: one thread at a time.
class TlsSession final
{
public:
    enum class Role { Client, Server };

    TlsSession(const ProfileCertificate &identity, int socket, Role role);
    ~TlsSession();
    TlsSession(const TlsSession &) = delete;
    TlsSession &operator=(const TlsSession &) = delete;

    // Whether the session could be set up at all.
    bool isValid() const { return ssl != nullptr; }
    // One non-blocking step of the handshake: 1 done, 0 waiting for the socket (wantsWrite
    // says which way), -1 failed.
    int handshakeStep();
    // The whole handshake, waiting on the socket at most timeoutMs.
    bool handshake(int timeoutMs);
    // The SHA-256 fingerprint of the certificate the peer proved, empty before the handshake.
    QByteArray peerFingerprint() const;
    // The cipher suite the handshake settled on ("TLS_AES_128_GCM_SHA256"), empty before it.
    QByteArray cipherSuite() const;

    // Like recv and send on a non-blocking socket: the bytes moved; 0 from read at the end of
    // the stream; -1 with errno EAGAIN when the socket must be waited on (wantsWrite says
    // which way), -1 with another errno when the connection failed.
    // A write sends at most one record (MaxRecord bytes); more says that the caller's message
    // goes on after data, so the socket may hold the record back until the message is whole.
    // The last write of a message must not say more.
    ssize_t read(void *data, size_t size);
    ssize_t write(const void *data, size_t size, bool more = false);
    // Whether the last call that returned EAGAIN waits for room to write, not for bytes to read.
    bool wantsWrite() const { return waitsToWrite; }
    // Bytes held inside the session (decrypted, or read ahead from the socket and not yet
    // decrypted), which polling the socket does not show. They may be less than a record: a
    // read can still answer EAGAIN, and then the socket is the thing to wait on.
    bool hasBuffered() const;
    // Says goodbye to the peer without waiting for its answer.
    void shutdown();

    // Frees what OpenSSL keeps for the calling thread (its error queue, its random
    // generators). A pool task that ran TLS calls it before it ends: OpenSSL frees it by
    // itself only when the thread is gone, after the pool has already reported it done, and an
    // exiting process frees OpenSSL's globals without waiting for that, which leaks it.
    static void releaseThreadState();

    // The most plaintext one TLS record carries.
    static constexpr size_t MaxRecord = 16384;
    // What the session's records are written through.
    struct Writer;

private:
    ssize_t outcome(int result);

    int fd = -1;
    std::unique_ptr<Writer> writer;
    ssl_st *ssl = nullptr;
    bool waitsToWrite = false;
    bool failed = false;
};
