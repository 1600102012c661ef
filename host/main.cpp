// SPDX-License-Identifier: MIT
#include "headlessdriver.h"
#include "hostcommandline.h"
#include "hostlanguage.h"
#include "hostnetwork.h"
#include "hostwindow.h"
#include "pluginhost.h"
#include "profilecertificate.h"
#include "roster.h"
#include "sendtolauncher.h"
#include "sendtolistener.h"
#include "tcpmoduleconnection.h"
#include "xmppaccount.h"
#include "xmpptransport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

// The offscreen platform's complaints about window hints are noise in a headless run.
void quietHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

int fail(const QString &message)
{
    std::fprintf(stderr, "ft-host: %s\n", qPrintable(message));
    return 64;
}

// A "/SendTo" launch from the file manager: the files go to the user's running host.
int handOverSendTo(const QStringList &paths, const QString &profileFolder)
{
    if (SendToLauncher::handOver(paths, profileFolder))
        return 0;
    SendToLauncher::tellNoHost();
    return 69;
}

// Options that never show a window: with them the host must start without a display.
bool needsNoDisplay(int argc, char *argv[])
{
    static const char *const quiet[] = {"--headless", "--fingerprint", "--help", "-h", "--help-all", "--version", "-v", "-?"};
    for (int i = 1; i < argc; ++i) {
        for (const char *option : quiet) {
            if (qstrcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

// The profile's certificate fingerprint, its key made first when the profile has none.
int printFingerprint(const QString &profileFolder)
{
    ProfileCertificate identity;
    QString error;
    if (!identity.loadOrCreate(profileFolder, QFileInfo(profileFolder).fileName(), error))
        return fail(error);
    std::printf("%s\n", identity.fingerprint().constData());
    return 0;
}

// What ends the run before any login: a "/SendTo" hand-over, a fingerprint of a named
// profile, or a value that makes no sense.
std::optional<int> endBeforeLogin(HostCommandLine &line)
{
    if (line.sendToPicker && !line.rosterFile && !line.userId && !line.xmppFile)
        return handOverSendTo(line.paths, line.profileFolder ? QFileInfo(*line.profileFolder).absoluteFilePath() : QString());
    // The fingerprint goes into the partners' rosters, so it is shown before any roster is read.
    if (line.fingerprint && line.profileFolder)
        return printFingerprint(*line.profileFolder);
    if (const QString error = line.checkValues(); !error.isEmpty())
        return fail(error);
    return std::nullopt;
}

// The login this host runs as, and the network it reaches its contacts over.
struct Login {
    Roster roster;
    QByteArray userId;
    QByteArray loginKey;
    std::unique_ptr<HostTransport> network;
};

// Logs in to the messaging account, or takes the user from the roster; empty or what went wrong.
QString logIn(const HostCommandLine &line, Login &login)
{
    QString error;
    if (line.xmppFile) {
        XmppAccount account;
        if (!account.load(*line.xmppFile, error))
            return error;
        auto xmpp = std::make_unique<XmppTransport>(account);
        if (!xmpp->logIn(login.roster, 30000, error))
            return error;
        login.userId = xmpp->ownUserId();
        login.loginKey = xmpp->ownLoginKey();
        login.network = std::move(xmpp);
        return QString();
    }
    if (!line.rosterFile || !line.userId)
        return QStringLiteral("--roster and --user, or --xmpp, are needed");
    if (!login.roster.load(*line.rosterFile, error))
        return error;
    login.userId = line.userId->toUtf8();
    const Roster::User *user = login.roster.findUser(login.userId);
    if (!user || user->logins.isEmpty())
        return QStringLiteral("the user has no login in the roster");
    login.loginKey = line.loginKey ? line.loginKey->toUtf8() : user->logins.first().key;
    const QString runFolder = line.runFolder ? *line.runFolder
                                             : QFileInfo(*line.rosterFile).absolutePath() + QStringLiteral("/run");
    login.network = std::make_unique<HostNetwork>(login.roster, login.userId, login.loginKey, runFolder);
    return QString();
}

// The user id of --send-to, which may name a contact by its address too.
QByteArray recipientOf(const HostCommandLine &line, const Roster &roster)
{
    QByteArray recipient = line.sendTo.value_or(QString()).toUtf8();
    for (const Roster::User &contact : roster.users()) {
        if (recipient.contains('@') && contact.login == recipient)
            recipient = contact.id;
    }
    return recipient;
}

QString profileFolderOf(const HostCommandLine &line, const QByteArray &loginKey)
{
    if (line.profileFolder)
        return *line.profileFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1Char('/')
           + QString::fromUtf8(loginKey).replace(QLatin1Char('/'), QLatin1Char('_'));
}

int runHeadless(PluginHost &host, const HostCommandLine &line, const QByteArray &recipient)
{
    qInstallMessageHandler(quietHandler);
    HeadlessDriver::Options driverOptions;
    driverOptions.answer = line.answer;
    driverOptions.target = line.target ? QFileInfo(*line.target).absoluteFilePath() : QString();
    driverOptions.sendTo = recipient;
    driverOptions.paths = line.paths;
    driverOptions.timeoutSeconds = static_cast<int>(line.timeoutSeconds);
    driverOptions.keepRunning = line.keepRunning;
    HeadlessDriver driver(&host, driverOptions);
    driver.start();
    return QApplication::exec();
}

int runWindow(PluginHost &host, SendToListener &sendToListener, const HostCommandLine &line, const QByteArray &recipient)
{
    HostWindow window(&host);
    window.show();
    QObject::connect(&window, &HostWindow::closed, qApp, &QApplication::quit);
    QObject::connect(&sendToListener, &SendToListener::pathsReceived, &host, [&host, &window](const QStringList &received) {
        window.raise();
        window.activateWindow();
        host.sendFiles({}, received);
    });
    if (!line.paths.isEmpty()) {
        const QStringList recipients = line.sendTo && !line.sendToPicker ? QStringList{QString::fromUtf8(recipient)}
                                                                         : QStringList();
        const QStringList paths = line.paths;
        QMetaObject::invokeMethod(&host, [&host, recipients, paths] { host.sendFiles(recipients, paths); },
                                  Qt::QueuedConnection);
    }
    const int code = QApplication::exec();
    host.stop();
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    if (needsNoDisplay(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ft-host"));
    QApplication::setApplicationVersion(QStringLiteral(FT_HOST_VERSION));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    HostCommandLine::declare(parser, QStringLiteral(FT_DEFAULT_PLUGIN));
    parser.process(application);
    HostCommandLine line = HostCommandLine::read(parser);

    if (line.language.isEmpty())
        return fail(QStringLiteral("--language needs a language code such as de"));
    HostLanguage hostLanguage;
    hostLanguage.install(line.language);

    if (const std::optional<int> code = endBeforeLogin(line))
        return *code;

    Login login;
    if (const QString error = logIn(line, login); !error.isEmpty())
        return fail(error);
    const QByteArray recipient = recipientOf(line, login.roster);
    if (line.sendTo && !login.roster.findUser(recipient))
        return fail(QStringLiteral("--send-to: no contact %1 in the roster").arg(*line.sendTo));

    PluginHost::Options hostOptions;
    hostOptions.pluginPath = line.pluginPath;
    hostOptions.profileFolder = profileFolderOf(line, login.loginKey);
    hostOptions.language = line.language;
    hostOptions.desktopSession = !line.headless;
    if (line.fingerprint)
        return printFingerprint(hostOptions.profileFolder);
    // The login's own key, made on its first start; only its fingerprint is ever shown.
    ProfileCertificate identity;
    QString error;
    if (!identity.loadOrCreate(hostOptions.profileFolder, QFileInfo(hostOptions.profileFolder).fileName(), error))
        return fail(error);
    login.network->setIdentity(&identity);
    // One window-mode host per profile: a second start hands its files to the first.
    SendToListener sendToListener;
    if (!line.headless && sendToListener.listen(hostOptions.profileFolder) == SendToListener::Outcome::ProfileTaken) {
        if (line.paths.isEmpty())
            return fail(QStringLiteral("another ft-host has this profile open"));
        return handOverSendTo(line.paths, hostOptions.profileFolder);
    }
    TcpModuleConnection::setRateLimit(line.rateLimit);
    PluginHost host(login.roster, login.userId, login.loginKey, login.network.get(), hostOptions);
    if (!host.start(error))
        return fail(error);
    return line.headless ? runHeadless(host, line, recipient) : runWindow(host, sendToListener, line, recipient);
}
