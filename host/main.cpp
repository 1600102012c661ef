// SPDX-License-Identifier: MIT
#include "headlessdriver.h"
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

// A whole non-negative number, or -1.
qint64 wholeNumber(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value >= 0 ? value : -1;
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
    parser.setApplicationDescription(QStringLiteral("The stand-in chat client that hosts the file-transfer plugin."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption rosterOption(QStringLiteral("roster"), QStringLiteral("The roster file."), QStringLiteral("file"));
    const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("The logged-in user's id."), QStringLiteral("id"));
    const QCommandLineOption loginOption(QStringLiteral("login"), QStringLiteral("This login's key (default: the user's first)."),
                                         QStringLiteral("key"));
    const QCommandLineOption profileOption(QStringLiteral("profile"), QStringLiteral("The profile folder."), QStringLiteral("folder"));
    const QCommandLineOption runOption(QStringLiteral("run-dir"),
                                       QStringLiteral("Where logins publish their ports (default: beside the roster)."),
                                       QStringLiteral("folder"));
    const QCommandLineOption pluginOption(QStringLiteral("plugin"), QStringLiteral("The plugin library."), QStringLiteral("path"),
                                          QStringLiteral(FT_DEFAULT_PLUGIN));
    const QCommandLineOption headlessOption(QStringLiteral("headless"), QStringLiteral("Run without a person."));
    const QCommandLineOption answerOption(QStringLiteral("answer"), QStringLiteral("save, save-as, reject or none."),
                                          QStringLiteral("answer"), QStringLiteral("save"));
    const QCommandLineOption targetOption(QStringLiteral("target"), QStringLiteral("Folder or file name for save-as."),
                                          QStringLiteral("path"));
    const QCommandLineOption sendOption(QStringLiteral("send-to"), QStringLiteral("Send the paths to this user id."),
                                        QStringLiteral("id"));
    const QCommandLineOption keepOption(QStringLiteral("keep-running"),
                                        QStringLiteral("Headless: keep running once every transfer ended, until \"quit\"."));
    const QCommandLineOption timeoutOption(QStringLiteral("timeout"), QStringLiteral("Give up after this many seconds."),
                                           QStringLiteral("seconds"), QStringLiteral("0"));
    const QCommandLineOption rateOption(QStringLiteral("rate-limit"),
                                        QStringLiteral("Slow data connections to this many bytes per second."),
                                        QStringLiteral("bytes"), QStringLiteral("0"));
    const QCommandLineOption xmppOption(QStringLiteral("xmpp"),
                                        QStringLiteral("Log in to the messaging account this file describes, instead of a roster."),
                                        QStringLiteral("file"));
    const QCommandLineOption languageOption(QStringLiteral("language"),
                                            QStringLiteral("The language of the windows, such as de (default: from LANGUAGE or LANG)."),
                                            QStringLiteral("code"));
    const QCommandLineOption fingerprintOption(QStringLiteral("fingerprint"),
                                               QStringLiteral("Print the SHA-256 fingerprint of this login's certificate and quit."));
    parser.addOptions({fingerprintOption, xmppOption, languageOption, rateOption, rosterOption, userOption, loginOption, profileOption, runOption, pluginOption, headlessOption,
                       answerOption, targetOption, sendOption, timeoutOption, keepOption});
    parser.addPositionalArgument(QStringLiteral("paths"), QStringLiteral("Paths to send; \"/SendTo\" first opens the contact picker."));
    parser.process(application);

    const QString language = parser.isSet(languageOption) ? HostLanguage::normalise(parser.value(languageOption))
                                                          : HostLanguage::fromEnvironment();
    if (language.isEmpty())
        return fail(QStringLiteral("--language needs a language code such as de"));
    HostLanguage hostLanguage;
    hostLanguage.install(language);

    QStringList paths;
    bool sendTo = false;
    for (const QString &argument : parser.positionalArguments()) {
        if (argument == QLatin1String("/SendTo"))
            sendTo = true;
        else
            paths << QFileInfo(argument).absoluteFilePath();
    }
    if (sendTo && !parser.isSet(rosterOption) && !parser.isSet(userOption) && !parser.isSet(xmppOption))
        return handOverSendTo(paths, parser.isSet(profileOption) ? QFileInfo(parser.value(profileOption)).absoluteFilePath()
                                                                 : QString());

    // The fingerprint goes into the partners' rosters, so it is shown before any roster is read.
    if (parser.isSet(fingerprintOption) && parser.isSet(profileOption))
        return printFingerprint(parser.value(profileOption));

    const qint64 timeoutSeconds = wholeNumber(parser.value(timeoutOption));
    if (timeoutSeconds < 0 || timeoutSeconds > 24 * 3600)
        return fail(QStringLiteral("--timeout takes a number of seconds, not \"%1\"").arg(parser.value(timeoutOption)));
    const qint64 rateLimit = wholeNumber(parser.value(rateOption));
    if (rateLimit < 0)
        return fail(QStringLiteral("--rate-limit takes a number of bytes, not \"%1\"").arg(parser.value(rateOption)));
    const QString answer = parser.value(answerOption);
    static const QStringList answers{QStringLiteral("save"), QStringLiteral("save-as"), QStringLiteral("reject"),
                                     QStringLiteral("none")};
    if (!answers.contains(answer))
        return fail(QStringLiteral("--answer takes save, save-as, reject or none, not \"%1\"").arg(answer));
    if (answer == QLatin1String("save-as") && parser.value(targetOption).isEmpty())
        return fail(QStringLiteral("--answer save-as needs --target"));
    Roster roster;
    QString error;
    QByteArray userId;
    QByteArray loginKey;
    std::unique_ptr<HostTransport> network;
    QString runFolder;
    if (parser.isSet(xmppOption)) {
        XmppAccount account;
        if (!account.load(parser.value(xmppOption), error))
            return fail(error);
        auto xmpp = std::make_unique<XmppTransport>(account);
        if (!xmpp->logIn(roster, 30000, error))
            return fail(error);
        userId = xmpp->ownUserId();
        loginKey = xmpp->ownLoginKey();
        network = std::move(xmpp);
    } else {
        if (!parser.isSet(rosterOption) || !parser.isSet(userOption))
            return fail(QStringLiteral("--roster and --user, or --xmpp, are needed"));
        if (!roster.load(parser.value(rosterOption), error))
            return fail(error);
        userId = parser.value(userOption).toUtf8();
        const Roster::User *user = roster.findUser(userId);
        if (!user || user->logins.isEmpty())
            return fail(QStringLiteral("the user has no login in the roster"));
        loginKey = parser.isSet(loginOption) ? parser.value(loginOption).toUtf8() : user->logins.first().key;
        runFolder = parser.isSet(runOption) ? parser.value(runOption)
                                            : QFileInfo(parser.value(rosterOption)).absolutePath() + QStringLiteral("/run");
        network = std::make_unique<HostNetwork>(roster, userId, loginKey, runFolder);
    }
    // A recipient may be named by its address too.
    QByteArray recipient = parser.value(sendOption).toUtf8();
    for (const Roster::User &contact : roster.users()) {
        if (recipient.contains('@') && contact.login == recipient)
            recipient = contact.id;
    }
    if (parser.isSet(sendOption) && !roster.findUser(recipient))
        return fail(QStringLiteral("--send-to: no contact %1 in the roster").arg(parser.value(sendOption)));

    PluginHost::Options hostOptions;
    hostOptions.pluginPath = parser.value(pluginOption);
    hostOptions.profileFolder = parser.isSet(profileOption)
                                    ? parser.value(profileOption)
                                    : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                          + QLatin1Char('/') + QString::fromUtf8(loginKey).replace(QLatin1Char('/'), QLatin1Char('_'));
    hostOptions.language = language;
    if (parser.isSet(fingerprintOption))
        return printFingerprint(hostOptions.profileFolder);
    // The login's own key, made on its first start; only its fingerprint is ever shown.
    ProfileCertificate identity;
    if (!identity.loadOrCreate(hostOptions.profileFolder, QFileInfo(hostOptions.profileFolder).fileName(), error))
        return fail(error);
    network->setIdentity(&identity);
    const bool headless = parser.isSet(headlessOption);
    hostOptions.desktopSession = !headless;
    // One window-mode host per profile: a second start hands its files to the first.
    SendToListener sendToListener;
    if (!headless && sendToListener.listen(hostOptions.profileFolder) == SendToListener::Outcome::ProfileTaken) {
        if (paths.isEmpty())
            return fail(QStringLiteral("another ft-host has this profile open"));
        return handOverSendTo(paths, hostOptions.profileFolder);
    }
    TcpModuleConnection::setRateLimit(rateLimit);
    PluginHost host(roster, userId, loginKey, network.get(), hostOptions);
    if (!host.start(error))
        return fail(error);

    if (headless) {
        qInstallMessageHandler(quietHandler);
        HeadlessDriver::Options driverOptions;
        driverOptions.answer = answer == QLatin1String("save-as")  ? HeadlessDriver::Answer::SaveAs
                               : answer == QLatin1String("reject") ? HeadlessDriver::Answer::Reject
                               : answer == QLatin1String("none")   ? HeadlessDriver::Answer::None
                                                                   : HeadlessDriver::Answer::Save;
        driverOptions.target = parser.isSet(targetOption) ? QFileInfo(parser.value(targetOption)).absoluteFilePath() : QString();
        driverOptions.sendTo = recipient;
        driverOptions.paths = paths;
        driverOptions.timeoutSeconds = static_cast<int>(timeoutSeconds);
        driverOptions.keepRunning = parser.isSet(keepOption);
        HeadlessDriver driver(&host, driverOptions);
        driver.start();
        return QApplication::exec();
    }

    HostWindow window(&host);
    window.show();
    QObject::connect(&window, &HostWindow::closed, &application, &QApplication::quit);
    QObject::connect(&sendToListener, &SendToListener::pathsReceived, &host, [&host, &window](const QStringList &received) {
        window.raise();
        window.activateWindow();
        host.sendFiles({}, received);
    });
    if (!paths.isEmpty()) {
        const QStringList recipients = parser.isSet(sendOption) && !sendTo ? QStringList{QString::fromUtf8(recipient)}
                                                                             : QStringList();
        QMetaObject::invokeMethod(&host, [&host, recipients, paths] { host.sendFiles(recipients, paths); },
                                  Qt::QueuedConnection);
    }
    const int code = QApplication::exec();
    host.stop();
    return code;
}
