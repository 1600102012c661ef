// SPDX-License-Identifier: MIT
#include "roster.h"

#include "profilecertificate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Ids become numbers in conversation events; keys name files of the run folder.
bool isDecimalId(const QByteArray &id)
{
    // Accepts 1 to 19 ASCII digits, so every id is below 10^19 and fits an unsigned 64-bit partner
    // id.
    if (id.isEmpty() || id.size() > 19)
        return false;
    for (char c : id) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool isPlainKey(const QByteArray &key)
{
    if (key.isEmpty() || key.size() > 64)
        return false;
    for (char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'
                           || c == '_' || c == '.';
        if (!plain)
            return false;
    }
    // Keys are 1 to 64 letters, digits, '-', '_' or '.', and not "." or "..", which would name
    // folders. A '/' always fails, so file keys never look like account resource keys.
    return key != "." && key != "..";
}

bool parseAddress(const QString &text, QHostAddress &address, quint16 &port)
{
    // Splits at the last colon, so bracketed IPv6 works: "[::1]:7000" gives host ::1 and port
    // 7000. The host must be a literal address, and the port a decimal from 0 to 65535.
    const int colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    QString host = text.left(colon);
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint number = text.mid(colon + 1).toUInt(&ok);
    if (!ok || number > 65535 || !address.setAddress(host))
        return false;
    port = static_cast<quint16>(number);
    return true;
}

} // namespace

bool Roster::load(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read the roster %1").arg(path);
        return false;
    }
    // At most 1 << 20 bytes (1 MiB) are read; a longer file is cut and then normally fails to
    // parse.
    return parse(file.read(1 << 20), error);
}

bool Roster::parse(const QByteArray &json, QString &error)
{
    {
        // Old entries are cleared first, so a failed parse leaves an empty roster, or only the
        // users read before the error.
        std::lock_guard<std::mutex> guard(lock);
        entries.clear();
        current.clear();
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject()) {
        error = QStringLiteral("the roster is not a JSON object: %1").arg(parseError.errorString());
        return false;
    }
    const QJsonObject root = document.object();
    sharedSecret = root.value(QStringLiteral("secret")).toString().toUtf8();
    QSet<QByteArray> ids;
    QSet<QByteArray> keys;
    for (const QJsonValue &value : root.value(QStringLiteral("users")).toArray()) {
        User user;
        if (!readUser(value.toObject(), ids, keys, user, error))
            return false;
        std::lock_guard<std::mutex> guard(lock);
        entries.push_back(std::move(user));
        current.append(&entries.back());
    }
    return checkAuthentication(error);
}

bool Roster::readUser(const QJsonObject &object, QSet<QByteArray> &ids, QSet<QByteArray> &keys, User &user,
                      QString &error)
{
    user.id = object.value(QStringLiteral("id")).toString().toUtf8();
    user.login = object.value(QStringLiteral("login")).toString().toUtf8();
    user.displayName = object.value(QStringLiteral("displayName")).toString();
    user.firstName = object.value(QStringLiteral("firstName")).toString();
    user.lastName = object.value(QStringLiteral("lastName")).toString();
    // A missing status defaults to 1 and a missing kind to 0.
    user.status = static_cast<unsigned>(object.value(QStringLiteral("status")).toInt(1));
    user.kind = static_cast<unsigned>(object.value(QStringLiteral("kind")).toInt(0));
    // ids and keys span the whole file, so ids are unique across users and login keys across all
    // users' logins.
    if (!isDecimalId(user.id) || ids.contains(user.id)) {
        error = QStringLiteral("user ids must be unique decimal numbers");
        return false;
    }
    ids.insert(user.id);
    for (const QJsonValue &loginValue : object.value(QStringLiteral("logins")).toArray()) {
        Login login;
        if (!readLogin(loginValue.toObject(), keys, login, error))
            return false;
        user.logins.append(login);
    }
    return true;
}

bool Roster::readLogin(const QJsonObject &object, QSet<QByteArray> &keys, Login &login, QString &error)
{
    login.key = object.value(QStringLiteral("key")).toString().toUtf8();
    if (!isPlainKey(login.key) || keys.contains(login.key)) {
        error = QStringLiteral("login keys must be unique and made of letters, digits, '-', '_' and '.'");
        return false;
    }
    keys.insert(login.key);
    if (!parseAddress(object.value(QStringLiteral("address")).toString(), login.address, login.port)) {
        error = QStringLiteral("a login address is not host:port");
        return false;
    }
    const QByteArray fingerprint = object.value(QStringLiteral("fingerprint")).toString().toUtf8();
    if (!fingerprint.isEmpty()) {
        const QByteArray bytes = ProfileCertificate::parseFingerprint(fingerprint);
        if (bytes.isEmpty()) {
            error = QStringLiteral("a login fingerprint is not a SHA-256 fingerprint");
            return false;
        }
        // Stored as upper-case hex pairs joined by colons, as in "AB:01", so fingerprints in any
        // accepted spelling compare equal.
        login.fingerprint = bytes.toHex(':').toUpper();
    }
    return true;
}

bool Roster::checkAuthentication(QString &error) const
{
    // A single login beyond loopback puts the whole roster under both rules, loopback logins
    // included.
    if (needsAuthentication() && sharedSecret.size() < 16) {
        error = QStringLiteral("a roster with addresses beyond loopback needs a secret of at least 16 bytes");
        return false;
    }
    // Beyond loopback the certificate proves which login is at the other end, not the secret.
    for (const User &user : users()) {
        for (const Login &login : user.logins) {
            if (needsAuthentication() && login.fingerprint.isEmpty()) {
                error = QStringLiteral("a roster with addresses beyond loopback needs the fingerprint of every login");
                return false;
            }
        }
    }
    return true;
}

bool Roster::putAccountUser(User user)
{
    user.fromAccount = true;
    // Account users have no logins of their own; ownerOfLogin reaches them through
    // "address/resource" keys.
    user.logins.clear();
    std::lock_guard<std::mutex> guard(lock);
    const User *old = findUserLocked(user.id);
    // An unchanged account user returns false; a roster-file user with the same id is replaced
    // even if its fields match.
    if (old && old->login == user.login && old->displayName == user.displayName && old->firstName == user.firstName
        && old->lastName == user.lastName && old->status == user.status && old->kind == user.kind && old->fromAccount)
        return false;
    entries.push_back(std::move(user));
    // A replacement takes the old user's position in current, so the order stays the same.
    if (old)
        current[current.indexOf(old)] = &entries.back();
    else
        current.append(&entries.back());
    return true;
}

bool Roster::removeUser(const QByteArray &id)
{
    std::lock_guard<std::mutex> guard(lock);
    // Only the visible list changes; entries keeps the object. An unknown id gives false, since no
    // null pointer is listed.
    return current.removeOne(findUserLocked(id));
}

QVector<Roster::User> Roster::users() const
{
    // Returns copies, so callers can walk the users without holding the lock.
    std::lock_guard<std::mutex> guard(lock);
    QVector<User> copy;
    copy.reserve(current.size());
    for (const User *user : current)
        copy.append(*user);
    return copy;
}

// The caller must hold lock; std::mutex is not recursive, so taking it again here would deadlock.
const Roster::User *Roster::findUserLocked(const QByteArray &id) const
{
    for (const User *user : current) {
        if (user->id == id)
            return user;
    }
    return nullptr;
}

const Roster::User *Roster::findUser(const QByteArray &id) const
{
    std::lock_guard<std::mutex> guard(lock);
    return findUserLocked(id);
}

const Roster::User *Roster::ownerOfLogin(const QByteArray &key) const
{
    std::lock_guard<std::mutex> guard(lock);
    // Exact login keys are tried first. Otherwise a key such as "ann/phone" matches an account
    // user whose login is "ann"; a key without a slash, or with one at either end, gives null.
    for (const User *user : current) {
        for (const Login &login : user->logins) {
            if (login.key == key)
                return user;
        }
    }
    // An account user's login is one resource of its address.
    const int slash = key.indexOf('/');
    if (slash <= 0 || slash == key.size() - 1)
        return nullptr;
    const QByteArray address = key.left(slash);
    for (const User *user : current) {
        if (user->fromAccount && user->login == address)
            return user;
    }
    return nullptr;
}

const Roster::Login *Roster::findLogin(const QByteArray &key) const
{
    // Only roster-file logins are found; account users have none.
    std::lock_guard<std::mutex> guard(lock);
    for (const User *user : current) {
        for (const Login &login : user->logins) {
            if (login.key == key)
                return &login;
        }
    }
    return nullptr;
}

bool Roster::needsAuthentication() const
{
    // True as soon as one login is not loopback; an empty roster needs neither secret nor
    // fingerprints.
    std::lock_guard<std::mutex> guard(lock);
    for (const User *user : current) {
        for (const Login &login : user->logins) {
            if (!login.address.isLoopback())
                return true;
        }
    }
    return false;
}
