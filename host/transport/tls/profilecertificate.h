// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>

class QSslSocket;

// A login's long-term key and self-signed certificate, kept in its profile folder in one file
// only its owner may read. Peers know each other by the certificate's SHA-256 fingerprint, not
// by any authority, so the certificate's names and dates carry no meaning.
class ProfileCertificate final
{
public:
    static constexpr const char *FileName = "identity.pem";

    // Loads the profile's key and certificate, making both on first use. False with a reason;
    // an existing file that cannot be read is never replaced.
    bool loadOrCreate(const QString &profileFolder, const QString &commonName, QString &error);

    bool isNull() const { return certificate.isNull(); }
    const QSslCertificate &ownCertificate() const { return certificate; }
    const QSslKey &ownKey() const { return key; }
    // Both in PEM, for a TLS layer that is not Qt's.
    const QByteArray &certificatePem() const { return certificateText; }
    const QByteArray &keyPem() const { return keyText; }

    // The SHA-256 fingerprint of the own certificate, as a person compares it ("AB:01:...").
    QByteArray fingerprint() const { return fingerprintOf(certificate); }
    static QByteArray fingerprintOf(const QSslCertificate &certificate);
    static QByteArray fingerprintOfDer(const QByteArray &der);
    // The 32 bytes a fingerprint text names (hex, with or without colons, any case); empty
    // when the text is not a SHA-256 fingerprint.
    static QByteArray parseFingerprint(const QByteArray &text);
    // Whether two fingerprint texts name the same certificate; false when either is invalid.
    static bool sameFingerprint(const QByteArray &a, const QByteArray &b);

    // TLS 1.3 only, with the own certificate, insisting on the peer's. No authority is trusted,
    // so every handshake fails unless pin lets the expected peer through.
    QSslConfiguration tlsConfiguration() const;
    // Sets the socket up with tlsConfiguration and lets the handshake through only to the peer
    // with this fingerprint: Qt's complaints about a self-signed certificate are ignored for
    // that certificate alone, and any other peer is aborted once encrypted. Call before the
    // handshake starts.
    void pin(QSslSocket &socket, const QByteArray &expectedFingerprint) const;
    // Whether the socket's peer proved the certificate with this fingerprint over TLS 1.3.
    static bool peerMatches(const QSslSocket &socket, const QByteArray &expectedFingerprint);

private:
    bool adopt(const QByteArray &pem, QString &error);

    QSslCertificate certificate;
    QSslKey key;
    QByteArray certificateText;
    QByteArray keyText;
};
