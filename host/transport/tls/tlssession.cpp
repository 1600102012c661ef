// SPDX-License-Identifier: MIT
#include "tlssession.h"

#include "profilecertificate.h"

#include <QElapsedTimer>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <cerrno>
#include <memory>
#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <algorithm>
#include <vector>

struct TlsSession::Writer {
    int fd = -1;
    // Whether the record being written is followed by more of the same message.
    bool more = false;
    // An encrypted record accepted from the session and not yet sent.
    std::vector<char> kept;
};

namespace {

constexpr size_t ReadAheadBytes = 128u << 10;

// Chains are not judged by authorities: the fingerprint is checked after the handshake.
int acceptAnyChain(int, X509_STORE_CTX *)
{
    return 1;
}

SSL_CTX *makeContext(const ProfileCertificate &identity, TlsSession::Role role)
{
    SSL_CTX *context = SSL_CTX_new(role == TlsSession::Role::Client ? TLS_client_method() : TLS_server_method());
    if (!context)
        return nullptr;
    BIO *certificateText = BIO_new_mem_buf(identity.certificatePem().constData(), identity.certificatePem().size());
    BIO *keyText = BIO_new_mem_buf(identity.keyPem().constData(), identity.keyPem().size());
    X509 *certificate = certificateText ? PEM_read_bio_X509(certificateText, nullptr, nullptr, nullptr) : nullptr;
    EVP_PKEY *key = keyText ? PEM_read_bio_PrivateKey(keyText, nullptr, nullptr, nullptr) : nullptr;
    // AES-GCM first: this machine's processors do it in hardware.
    const bool ready = certificate && key && SSL_CTX_set_min_proto_version(context, TLS1_3_VERSION)
                       && SSL_CTX_set_max_proto_version(context, TLS1_3_VERSION)
                       && SSL_CTX_set_ciphersuites(context, "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:"
                                                            "TLS_CHACHA20_POLY1305_SHA256")
                       && SSL_CTX_use_certificate(context, certificate) == 1
                       && SSL_CTX_use_PrivateKey(context, key) == 1 && SSL_CTX_check_private_key(context) == 1;
    X509_free(certificate);
    EVP_PKEY_free(key);
    BIO_free(certificateText);
    BIO_free(keyText);
    if (!ready) {
        SSL_CTX_free(context);
        return nullptr;
    }
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, acceptAnyChain);
    SSL_CTX_set_mode(context, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
#ifndef FT_BENCH_PLAIN_DATA
    // Several records per recv rather than two calls (header, then body) for each one.
    SSL_CTX_set_read_ahead(context, 1);
    SSL_CTX_set_default_read_buffer_len(context, ReadAheadBytes);
#else
    // The benchmark's plain build drops TLS after the handshake: no read may take the
    // unencrypted bytes that follow it.
    Q_UNUSED(ReadAheadBytes)
#endif
    // No resumption: every connection proves its certificate afresh.
    SSL_CTX_set_session_cache_mode(context, SSL_SESS_CACHE_OFF);
    SSL_CTX_set_num_tickets(context, 0);
    return context;
}

// A short record that its message goes on after is kept (copied) and leaves with the next
// record: a data message is then one system call, as without TLS.
constexpr size_t KeptRecordMax = 8192;

// The session's writing end: each record goes out with sendmsg, with MSG_MORE while the
// message it belongs to goes on, so the kernel pushes a message's records together and the
// partner wakes once for it rather than once per record.
int sendRecord(BIO *bio, const char *data, size_t size, size_t *written)
{
    BIO_clear_retry_flags(bio);
    auto &writer = *static_cast<TlsSession::Writer *>(BIO_get_data(bio));
    if (writer.more && writer.kept.empty() && size <= KeptRecordMax) {
        writer.kept.assign(data, data + size);
        *written = size;
        return 1;
    }
    iovec parts[2] = {{writer.kept.data(), writer.kept.size()}, {const_cast<char *>(data), size}};
    msghdr message{};
    message.msg_iov = writer.kept.empty() ? parts + 1 : parts;
    message.msg_iovlen = writer.kept.empty() ? 1 : 2;
    const int flags = MSG_NOSIGNAL | (writer.more ? MSG_MORE : 0);
    for (;;) {
        const ssize_t sent = ::sendmsg(writer.fd, &message, flags);
        if (sent >= 0) {
            const size_t fromKept = std::min(static_cast<size_t>(sent), writer.kept.size());
            writer.kept.erase(writer.kept.begin(), writer.kept.begin() + static_cast<std::ptrdiff_t>(fromKept));
            *written = static_cast<size_t>(sent) - fromKept;
            if (*written > 0)
                return 1;
            // Only kept bytes went: this record waits for room like any other.
            BIO_set_retry_write(bio);
            return 0;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            BIO_set_retry_write(bio);
        return 0;
    }
}

long controlWriter(BIO *, int command, long, void *)
{
    // Nothing waits here for a flush: a record is kept only while its message goes on, and
    // the write that ends the message sends it.
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

int openWriter(BIO *bio)
{
    BIO_set_init(bio, 1);
    return 1;
}

BIO_METHOD *writerMethod()
{
    static BIO_METHOD *const method = [] {
        BIO_METHOD *made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "tls session writer");
        if (made && (BIO_meth_set_write_ex(made, sendRecord) != 1 || BIO_meth_set_ctrl(made, controlWriter) != 1
                     || BIO_meth_set_create(made, openWriter) != 1)) {
            BIO_meth_free(made);
            made = nullptr;
        }
        return made;
    }();
    return method;
}

} // namespace

TlsSession::TlsSession(const ProfileCertificate &identity, int socket, Role role)
    : fd(socket), writer(std::make_unique<Writer>())
{
    writer->fd = socket;
    // Records go out with MSG_NOSIGNAL; this stays as a guard for any other write to a socket
    // whose peer is gone, which would raise SIGPIPE.
    static const bool pipeIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    Q_UNUSED(pipeIgnored)
    SSL_CTX *context = identity.isNull() ? nullptr : makeContext(identity, role);
    if (!context)
        return;
    ssl = SSL_new(context);
    SSL_CTX_free(context); // the session keeps its own reference
    if (!ssl)
        return;
    BIO *reader = BIO_new_socket(fd, BIO_NOCLOSE);
    BIO *sender = writerMethod() ? BIO_new(writerMethod()) : nullptr;
    if (!reader || !sender) {
        BIO_free(reader);
        BIO_free(sender);
        SSL_free(ssl);
        ssl = nullptr;
        return;
    }
    BIO_set_data(sender, writer.get());
    SSL_set_bio(ssl, reader, sender);
    if (role == Role::Client)
        SSL_set_connect_state(ssl);
    else
        SSL_set_accept_state(ssl);
}

TlsSession::~TlsSession()
{
    SSL_free(ssl);
}

ssize_t TlsSession::outcome(int result)
{
    if (result > 0) {
        waitsToWrite = false;
        return result;
    }
    const int error = SSL_get_error(ssl, result);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        waitsToWrite = error == SSL_ERROR_WANT_WRITE;
        errno = EAGAIN;
        return -1;
    }
    ERR_clear_error();
    if (error == SSL_ERROR_ZERO_RETURN)
        return 0;
    failed = true;
    if (error != SSL_ERROR_SYSCALL || errno == 0 || errno == EAGAIN)
        errno = ECONNRESET;
    return -1;
}

int TlsSession::handshakeStep()
{
    if (!ssl || failed)
        return -1;
    const int result = SSL_do_handshake(ssl);
    if (result == 1)
        return 1;
    return outcome(result) < 0 && errno == EAGAIN ? 0 : -1;
}

bool TlsSession::handshake(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const int step = handshakeStep();
        if (step != 0)
            return step > 0;
        const int left = static_cast<int>(timeoutMs - clock.elapsed());
        pollfd entry{fd, static_cast<short>(waitsToWrite ? POLLOUT : POLLIN), 0};
        if (left <= 0 || (::poll(&entry, 1, left) < 0 && errno != EINTR))
            return false;
    }
}

QByteArray TlsSession::peerFingerprint() const
{
    if (!ssl || !SSL_is_init_finished(ssl))
        return {};
    X509 *certificate = SSL_get1_peer_certificate(ssl);
    if (!certificate)
        return {};
    unsigned char *der = nullptr;
    const int size = i2d_X509(certificate, &der);
    X509_free(certificate);
    if (size <= 0)
        return {};
    const QByteArray bytes(reinterpret_cast<const char *>(der), size);
    OPENSSL_free(der);
    return ProfileCertificate::fingerprintOfDer(bytes);
}

QByteArray TlsSession::cipherSuite() const
{
    if (!ssl || !SSL_is_init_finished(ssl))
        return {};
    const SSL_CIPHER *cipher = SSL_get_current_cipher(ssl);
    return cipher ? QByteArray(SSL_CIPHER_get_name(cipher)) : QByteArray();
}

ssize_t TlsSession::read(void *data, size_t size)
{
    if (!ssl || failed) {
        errno = ECONNRESET;
        return -1;
    }
    return outcome(SSL_read(ssl, data, static_cast<int>(qMin<size_t>(size, INT_MAX))));
}

ssize_t TlsSession::write(const void *data, size_t size, bool more)
{
    if (!ssl || failed) {
        errno = ECONNRESET;
        return -1;
    }
    if (size == 0)
        return 0;
    // Partial writes are on: each call sends one record, of at most MaxRecord bytes.
    writer->more = more || size > MaxRecord;
    const ssize_t written = outcome(SSL_write(ssl, data, static_cast<int>(qMin<size_t>(size, MaxRecord))));
    writer->more = false;
    return written;
}

bool TlsSession::hasBuffered() const
{
    return ssl && SSL_has_pending(ssl) == 1;
}

void TlsSession::shutdown()
{
    if (ssl && !failed && SSL_is_init_finished(ssl))
        SSL_shutdown(ssl);
    ERR_clear_error();
}

void TlsSession::releaseThreadState()
{
    OPENSSL_thread_stop();
}
