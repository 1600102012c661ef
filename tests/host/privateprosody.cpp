// SPDX-License-Identifier: MIT
#include "privateprosody.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// A port nothing listens on right now; the server binds it moments later.
quint16 freeLoopbackPort()
{
    // Listening on port 0 lets the system pick a free port; the probe closes it when it goes out
    // of scope, so the number is free again but not reserved. Returns 0 if listening fails.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Fails if the file cannot be opened or fewer bytes than given were written; the file is truncated
// first.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

// Stops a server still running so that no prosody process outlives the fixture.
PrivateProsody::~PrivateProsody()
{
    stop();
}

// The self-signed certificate made by makeCertificate; clients can trust it as their CA.
QString PrivateProsody::caFile() const
{
    return work.filePath(QStringLiteral("certs/localhost.crt"));
}

// Returns an empty string when the log does not exist yet or cannot be read.
QString PrivateProsody::log()
{
    QFile file(work.filePath(QStringLiteral("prosody.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns an empty string on success and a readable reason otherwise. Stdout and stderr are merged
// so a failure message carries both; boundMs applies to starting and to finishing separately.
QString PrivateProsody::run(const QString &program, const QStringList &arguments, int boundMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(boundMs))
        return QStringLiteral("%1 does not start: %2").arg(program, process.errorString());
    // A hung tool is killed and reaped before returning, so no child process is left behind.
    if (!process.waitForFinished(boundMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not end").arg(program);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromUtf8(process.readAll()));
    return QString();
}

// Order matters: the folders must exist before openssl writes into certs, and the configuration
// names the certificate, key and plugin written before it.
QString PrivateProsody::writeConfiguration()
{
    const QDir root(work.path());
    for (const char *sub : {"certs", "data", "plugins"}) {
        if (!root.mkpath(QString::fromLatin1(sub)))
            return QStringLiteral("cannot make %1").arg(QString::fromLatin1(sub));
    }
    const QString made = makeCertificate();
    if (!made.isEmpty())
        return made;
    if (!writeProxyPlugin())
        return QStringLiteral("cannot write the proxy plugin");
    if (!writeText(work.filePath(QStringLiteral("prosody.cfg.lua")), configurationText()))
        return QStringLiteral("cannot write the configuration");
    return QString();
}

// Key and certificate go under certs with no passphrase (-nodes) so the server can load them
// unattended; the subject alternative names cover both the host and the proxy component, and 60 s
// bounds the RSA key generation.
QString PrivateProsody::makeCertificate()
{
    const QString certificate = caFile();
    const QString key = work.filePath(QStringLiteral("certs/localhost.key"));
    return run(QStringLiteral("openssl"),
               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                QStringLiteral("subjectAltName=DNS:localhost,DNS:proxy.localhost"), QStringLiteral("-keyout"), key,
                QStringLiteral("-out"), certificate},
               60000);
}

bool PrivateProsody::writeProxyPlugin()
{
    // The relay of this server version pauses after each read and, on resuming, waits for the
    // socket to become readable again: bytes the socket library had already buffered stay
    // there until more data comes that way. Read 1 MiB at a time, and on resuming hand on
    // what is buffered at once; large reads also let the relay keep up with a direct stream.
    return writeText(work.filePath(QStringLiteral("plugins/mod_proxy65_readsize.lua")),
                     "local server = require \"net.server\"\n"
                     "local orig = server.link\n"
                     "server.link = function(from, to)\n"
                     "  orig(from, to, 1048576)\n"
                     "  function to:ondrain()\n"
                     "    from:resume()\n"
                     "    if from.conn and from.conn:dirty() then from:onreadable() end\n"
                     "  end\n"
                     "end\n");
}

QByteArray PrivateProsody::configurationText() const
{
    const QByteArray d = work.path().toUtf8();
    QByteArray addresses = "\"127.0.0.1\"";
    for (const QString &address : qAsConst(extraAddresses))
        addresses += ", \"" + address.toUtf8() + "\"";
    const QByteArray config = "run_as_root = true\n"
                              "pidfile = \"" + d + "/prosody.pid\"\n"
                              "data_path = \"" + d + "/data\"\n"
                              "log = { info = \"" + d + "/prosody.log\" }\n"
                              "interfaces = { " + addresses + " }\n"
                              "c2s_ports = { " + QByteArray::number(c2sPort) + " }\n"
                              "c2s_direct_tls_ports = { }\n"
                              "s2s_ports = { }\n"
                              "http_ports = { }\nhttps_ports = { }\n"
                              "proxy65_ports = { " + QByteArray::number(proxy65Port) + " }\n"
                              "proxy65_interfaces = { " + addresses + " }\n"
                              "plugin_paths = { \"" + d + "/plugins\" }\n"
                              "modules_enabled = { \"proxy65_readsize\", \"roster\", \"saslauth\", \"tls\", \"disco\", "
                              "\"ping\", \"posix\", \"vcard\" }\n"
                              "modules_disabled = { \"s2s\" }\n"
                              "c2s_require_encryption = true\n"
                              "authentication = \"internal_hashed\"\n"
                              "storage = \"internal\"\n"
                              "certificates = \"" + d + "/certs\"\n"
                              "ssl = { certificate = \"" + d + "/certs/localhost.crt\", key = \"" + d + "/certs/localhost.key\" }\n"
                              "VirtualHost \"localhost\"\n"
                              "Component \"proxy.localhost\" \"proxy65\"\n"
                              "  proxy65_address = \"" + advertisedProxy.toUtf8() + "\"\n";
    return config;
}

// Ready only when both the client port and the proxy port accept a connection. The loop ends early
// if the server process exits, and the 50 ms wait doubles as a pause between probes.
bool PrivateProsody::waitForListening(int boundMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < boundMs && server.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, c2sPort);
        if (probe.waitForConnected(500)) {
            probe.abort();
            QTcpSocket proxy;
            proxy.connectToHost(QHostAddress::LocalHost, proxy65Port);
            if (proxy.waitForConnected(500)) {
                proxy.abort();
                return true;
            }
        }
        server.waitForFinished(50);
    }
    return false;
}

// Returns an empty string once the server listens. A configuration failure returns at once, since
// new ports would not help; a launch failure retries with fresh ports.
QString PrivateProsody::start()
{
    if (!work.isValid())
        return QStringLiteral("no temporary folder");
    // Another process may take a probed port first: try afresh a few times.
    QString why;
    for (int attempt = 0; attempt < 3; ++attempt) {
        c2sPort = freeLoopbackPort();
        proxy65Port = freeLoopbackPort();
        // Two separate probes can hand back the same number, because the first port is released
        // before the second probe runs.
        if (c2sPort == 0 || proxy65Port == 0 || c2sPort == proxy65Port)
            continue;
        why = writeConfiguration();
        if (!why.isEmpty())
            return why;
        why = launch();
        if (why.isEmpty())
            return why;
    }
    return why;
}

// -F keeps prosody in the foreground so QProcess tracks the real server. Output is appended, so a
// restart keeps the earlier run's output.
QString PrivateProsody::launch()
{
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.setStandardOutputFile(work.filePath(QStringLiteral("stdout.log")), QIODevice::Append);
    server.start(QStringLiteral("prosody"),
                 {QStringLiteral("--config"), work.filePath(QStringLiteral("prosody.cfg.lua")), QStringLiteral("-F")});
    if (!server.waitForStarted(10000))
        return QStringLiteral("prosody does not start: %1").arg(server.errorString());
    if (waitForListening(20000))
        return QString();
    // The server is stopped before its log is returned, so a failed launch leaves nothing running.
    stop();
    return QStringLiteral("prosody did not listen: %1").arg(log());
}

// Reuses the written configuration and ports, so accounts and rosters under data survive the
// restart.
QString PrivateProsody::restart()
{
    stop();
    return launch();
}

// Does nothing when no server runs, so calling it again, or from the destructor, is harmless. A
// server that ignores termination for 10 s is killed.
void PrivateProsody::stop()
{
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(10000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}

// prosodyctl reads the same configuration, so the account lands in this server's data folder under
// Domain.
QString PrivateProsody::addAccount(const QString &name, const QString &password)
{
    return run(QStringLiteral("prosodyctl"),
               {QStringLiteral("--config"), work.filePath(QStringLiteral("prosody.cfg.lua")), QStringLiteral("register"), name,
                QString::fromLatin1(Domain), password},
               30000);
}

// rosters keeps every entry added per owner, and the owner's whole roster file is rewritten each
// time. E.g. two calls for "ann" write a file holding both contacts, each with subscription both.
bool PrivateProsody::addContact(const QString &owner, const QString &contact, const QString &name)
{
    // The server's own storage format for a roster.
    QByteArray &entries = rosters[owner];
    entries += "  [\"" + contact.toUtf8() + "\"] = { [\"subscription\"] = \"both\"; [\"groups\"] = {}; [\"name\"] = \""
               + name.toUtf8() + "\"; };\n";
    const QString folder = work.filePath(QStringLiteral("data/localhost/roster"));
    QDir().mkpath(folder);
    return writeText(folder + QLatin1Char('/') + owner + QStringLiteral(".dat"),
                     "return {\n  [false] = { [\"version\"] = 1; };\n" + entries + "};\n");
}
