// SPDX-License-Identifier: MIT
#include "profilecertificate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSslSocket>
#include <QTemporaryFile>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Deleter for unique_ptr that calls the given OpenSSL free function; unique_ptr skips it for null,
// and it frees each object on every early return of makeIdentity.
template <typename T, void (*Free)(T *)>
struct Freer {
    void operator()(T *object) const { Free(object); }
};
using KeyPointer = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using CertificatePointer = std::unique_ptr<X509, Freer<X509, X509_free>>;
using BioPointer = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;
using NumberPointer = std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_free>>;

// A memory BIO keeps its bytes, so they are copied out before the BIO is freed; empty when nothing
// was written.
QByteArray bioText(BIO *bio)
{
    char *data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 ? QByteArray(data, static_cast<int>(size)) : QByteArray();
}

// A fresh P-256 key and a certificate for it, signed by itself; both in PEM.
QByteArray makeIdentity(const QString &commonName)
{
    // Any of these may come back null; the check below turns that, or a failed serial, into an
    // empty result, which loadOrCreate reports as no key. The serial is 63 random bits, so it is
    // never negative and stays below 2^63.
    KeyPointer key(EVP_EC_gen("P-256"));
    CertificatePointer certificate(X509_new());
    NumberPointer serial(BN_new());
    if (!key || !certificate || !serial || !BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY)
        || !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate.get())))
        return {};
    // Cut to 64 characters, the bound X.509 sets on a common name.
    const QByteArray name = commonName.left(64).toUtf8();
    X509_NAME *subject = X509_get_subject_name(certificate.get());
    // Version value 2 is X.509 v3. Validity starts a day back and ends 36500 days on; an issuer
    // equal to the subject, signed with the certificate's own key, makes it self-signed.
    const bool built = X509_set_version(certificate.get(), 2)
                       && X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -24 * 3600)
                       && X509_time_adj_ex(X509_getm_notAfter(certificate.get()), 100 * 365, 0, nullptr)
                       && X509_set_pubkey(certificate.get(), key.get())
                       && X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                                                     reinterpret_cast<const unsigned char *>(name.constData()),
                                                     name.size(), -1, 0)
                       && X509_set_issuer_name(certificate.get(), subject)
                       && X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0;
    // Unencrypted key first, then the certificate, in one text: adopt reads both from the same
    // bytes.
    BioPointer out(BIO_new(BIO_s_mem()));
    if (!built || !out || !PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)
        || !PEM_write_bio_X509(out.get(), certificate.get()))
        return {};
    return bioText(out.get());
}

// Writes the file whole or not at all, readable by its owner only; false when another process
// made it first (its file wins).
bool publish(const QString &path, const QByteArray &pem, QString &error)
{
    // Made in the target's folder, so link below stays within one file system; the data is synced
    // before it gets the final name, so that name never shows a partial file. The temporary name
    // goes when file leaves scope.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX")); // made with mode 0600
    if (!file.open() || file.write(pem) != pem.size() || !file.flush() || ::fsync(file.handle()) != 0) {
        error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // Unlike rename, link never replaces an existing path: EEXIST means another process published
    // first, and error stays empty so the caller reads that file.
    if (::link(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        if (errno != EEXIST)
            error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

} // namespace

bool ProfileCertificate::loadOrCreate(const QString &profileFolder, const QString &commonName, QString &error)
{
    const QString path = profileFolder + QLatin1Char('/') + QLatin1String(FileName);
    if (!QFile::exists(path)) {
        if (!QDir().mkpath(profileFolder)) {
            error = QStringLiteral("cannot make the profile folder %1").arg(profileFolder);
            return false;
        }
        const QByteArray pem = makeIdentity(commonName);
        if (pem.isEmpty()) {
            error = QStringLiteral("cannot make a key");
            return false;
        }
        // False with an empty error is the lost race in publish: the other process's file is read
        // below.
        if (!publish(path, pem, error) && !error.isEmpty())
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // A copy that others may read is closed to them; its key may already be known.
    struct stat status {};
    // Any group or other bit, e.g. 0644 & 077 = 044, narrows the mode to 0600; a failed stat or
    // chmod is not an error.
    if (::fstat(file.handle(), &status) == 0 && (status.st_mode & 077) != 0)
        ::fchmod(file.handle(), S_IRUSR | S_IWUSR);
    if (!adopt(file.readAll(), error)) {
        error = QStringLiteral("%1: %2").arg(path, error);
        return false;
    }
    return true;
}

// Exactly one certificate and an EC key must be in the text; members change only when both parse,
// so a failed adopt leaves the earlier identity. The PEM kept is Qt's re-export of each.
bool ProfileCertificate::adopt(const QByteArray &pem, QString &error)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromData(pem, QSsl::Pem);
    const QSslKey privateKey(pem, QSsl::Ec, QSsl::Pem, QSsl::PrivateKey);
    if (certificates.size() != 1 || certificates.first().isNull() || privateKey.isNull()) {
        error = QStringLiteral("not a key and a certificate");
        return false;
    }
    certificate = certificates.first();
    key = privateKey;
    certificateText = certificate.toPem();
    keyText = key.toPem();
    return true;
}

// A null certificate gives an empty text, which parseFingerprint rejects, so it never matches.
QByteArray ProfileCertificate::fingerprintOf(const QSslCertificate &certificate)
{
    return certificate.isNull() ? QByteArray() : fingerprintOfDer(certificate.toDer());
}

QByteArray ProfileCertificate::fingerprintOfDer(const QByteArray &der)
{
    // 32 digest bytes become 95 characters: 64 upper-case hex digits with a colon between each
    // pair.
    return QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex(':').toUpper();
}

// Colons are dropped wherever they stand, so grouping is not checked; 64 hex digits in any case
// decode to 32 bytes, while 63 or 65 give empty.
QByteArray ProfileCertificate::parseFingerprint(const QByteArray &text)
{
    QByteArray digits = text.trimmed();
    digits.replace(':', QByteArray());
    if (digits.size() != 64)
        return {};
    for (const char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    }
    return QByteArray::fromHex(digits);
}

// Compares decoded bytes, so "ab01..." equals "AB:01:..."; an invalid first text gives false, and
// an invalid second decodes to empty, which never equals a valid first.
bool ProfileCertificate::sameFingerprint(const QByteArray &a, const QByteArray &b)
{
    const QByteArray first = parseFingerprint(a);
    return !first.isEmpty() && first == parseFingerprint(b);
}

QSslConfiguration ProfileCertificate::tlsConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_3);
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    // Insist on the peer's certificate; with no authorities every one is reported as untrusted,
    // and pin lets through only the one with the expected fingerprint.
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // No authorities: Qt reports the self-signed peer through sslErrors, where pin decides.
    configuration.setCaCertificates({});
    return configuration;
}

void ProfileCertificate::pin(QSslSocket &socket, const QByteArray &expectedFingerprint) const
{
    socket.setSslConfiguration(tlsConfiguration());
    QSslSocket *pinned = &socket;
    // Only this error list is ignored, and only when the peer's fingerprint matches; otherwise Qt
    // ends the handshake. Both lambdas use the socket as context, so they go away with it.
    QObject::connect(pinned, qOverload<const QList<QSslError> &>(&QSslSocket::sslErrors), pinned,
                     [pinned, expectedFingerprint](const QList<QSslError> &errors) {
                         if (sameFingerprint(fingerprintOf(pinned->peerCertificate()), expectedFingerprint))
                             pinned->ignoreSslErrors(errors);
                     });
    // A second check once encrypted, through peerMatches, which also insists on TLS 1.3.
    QObject::connect(pinned, &QSslSocket::encrypted, pinned, [pinned, expectedFingerprint] {
        if (!peerMatches(*pinned, expectedFingerprint))
            pinned->abort();
    });
}

bool ProfileCertificate::peerMatches(const QSslSocket &socket, const QByteArray &expectedFingerprint)
{
    return socket.isEncrypted() && socket.sessionProtocol() == QSsl::TlsV1_3
           && sameFingerprint(fingerprintOf(socket.peerCertificate()), expectedFingerprint);
}
