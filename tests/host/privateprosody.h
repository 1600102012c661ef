// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A private XMPP server for one test: its own configuration, data and certificate under a
// temporary folder, listening only on loopback on free ports, with a SOCKS5 proxy component.
// It never reads or touches the system's server configuration, and it works as root.
class PrivateProsody final
{
public:
    static constexpr const char *Domain = "localhost";
    static constexpr const char *ProxyJid = "proxy.localhost";

    PrivateProsody() = default;
    ~PrivateProsody();
    PrivateProsody(const PrivateProsody &) = delete;
    PrivateProsody &operator=(const PrivateProsody &) = delete;

    // Before start: listen on these addresses too, and advertise the proxy at proxyAddress.
    void listenAlsoOn(const QStringList &addresses, const QString &proxyAddress)
    {
        extraAddresses = addresses;
        advertisedProxy = proxyAddress;
    }
    // Empty when the server runs; otherwise why it does not.
    QString start();
    void stop();
    // Starts the stopped server again on the same ports, with its accounts and rosters.
    QString restart();
    // Creates the account name@localhost; empty on success, otherwise why not.
    QString addAccount(const QString &name, const QString &password);
    // Puts contact (a bare address) into owner's roster with a mutual subscription, as if both
    // had agreed; call before owner logs in.
    bool addContact(const QString &owner, const QString &contact, const QString &name);

    quint16 clientPort() const { return c2sPort; }
    quint16 proxyPort() const { return proxy65Port; }
    // The certificate the server presents: the one CA a client must trust.
    QString caFile() const;
    QString folder() const { return work.path(); }
    QString log();

private:
    QString run(const QString &program, const QStringList &arguments, int boundMs);
    QString writeConfiguration();
    // A self-signed certificate for localhost and the proxy; empty on success, otherwise why not.
    QString makeCertificate();
    bool writeProxyPlugin();
    QByteArray configurationText() const;
    bool waitForListening(int boundMs);
    QString launch();

    QTemporaryDir work;
    QProcess server;
    quint16 c2sPort = 0;
    quint16 proxy65Port = 0;
    QHash<QString, QByteArray> rosters; // owner -> entries
    QStringList extraAddresses;
    QString advertisedProxy = QStringLiteral("127.0.0.1");
};
