// SPDX-License-Identifier: MIT
#include "xmppaccount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString relativeTo(const QString &folder, const QString &path)
{
    // Empty and absolute paths are kept as given. A relative path is joined to folder, so
    // password.txt under /p becomes /p/password.txt.
    return path.isEmpty() || QDir::isAbsolutePath(path) ? path : QDir(folder).filePath(path);
}

// The file's text without the line ends an editor leaves after it.
bool readPassword(const QString &passwordFile, QString &password)
{
    QFile secret(passwordFile);
    if (!secret.open(QIODevice::ReadOnly))
        return false;
    password = QString::fromUtf8(secret.readAll());
    // Strips any run of trailing line ends, such as \r\n. Other trailing whitespace stays part of
    // the password.
    while (password.endsWith(QLatin1Char('\n')) || password.endsWith(QLatin1Char('\r')))
        password.chop(1);
    return true;
}

} // namespace

bool XmppAccount::load(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A parse error also lands here, because the document is then not an object.
    if (!document.isObject()) {
        error = QStringLiteral("%1 is not a JSON object").arg(path);
        return false;
    }
    const QJsonObject object = document.object();
    const QString folder = QFileInfo(path).absolutePath();
    jid = object.value(QStringLiteral("jid")).toString();
    const int at = jid.indexOf(QLatin1Char('@'));
    // Needs a non-empty local part and domain, so "@x", "a@" and "a@/r" all fail; the resource
    // part is optional.
    if (at <= 0 || at == jid.size() - 1 || jid.at(at + 1) == QLatin1Char('/')) {
        error = QStringLiteral("%1 names no account address (\"jid\")").arg(path);
        return false;
    }
    const QString passwordFile = relativeTo(folder, object.value(QStringLiteral("passwordFile")).toString());
    // passwordFile wins over password when both are given. An unreadable file is an error, not a
    // reason to fall back to the password field.
    if (!passwordFile.isEmpty()) {
        if (!readPassword(passwordFile, password)) {
            error = QStringLiteral("cannot read the password file %1").arg(passwordFile);
            return false;
        }
    } else {
        password = object.value(QStringLiteral("password")).toString();
    }
    if (password.isEmpty()) {
        error = QStringLiteral("%1 gives no password").arg(path);
        return false;
    }
    host = object.value(QStringLiteral("host")).toString();
    // A missing or non-numeric port gives 5222. Zero, negative numbers and numbers above 65535 are
    // refused before the narrowing cast.
    const int number = object.value(QStringLiteral("port")).toInt(5222);
    if (number <= 0 || number > 65535) {
        error = QStringLiteral("%1 names no valid port").arg(path);
        return false;
    }
    port = static_cast<quint16>(number);
    // caFile is resolved against the account file's folder, in the same way as passwordFile.
    caFile = relativeTo(folder, object.value(QStringLiteral("caFile")).toString());
    directCandidates = object.value(QStringLiteral("directCandidates")).toBool(true);
    bytestreams = object.value(QStringLiteral("bytestreams")).toBool(true);
    return true;
}
