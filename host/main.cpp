// SPDX-License-Identifier: MIT
#include "headlessdriver.h"
#include "hostlanguage.h"
#include "hostnetwork.h"
#include "hostwindow.h"
#include "pluginhost.h"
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ft-host"));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The stand-in chat client that hosts the file-transfer plugin."));
    parser.addHelpOption();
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
    parser.addOptions({xmppOption, languageOption, rateOption, rosterOption, userOption, loginOption, profileOption, runOption, pluginOption, headlessOption,
                       answerOption, targetOption, sendOption, timeoutOption});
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

    PluginHost::Options hostOptions;
    hostOptions.pluginPath = parser.value(pluginOption);
    hostOptions.profileFolder = parser.isSet(profileOption)
                                    ? parser.value(profileOption)
                                    : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                                          + QLatin1Char('/') + QString::fromUtf8(loginKey).replace(QLatin1Char('/'), QLatin1Char('_'));
    hostOptions.language = language;
    const bool headless = parser.isSet(headlessOption);
    hostOptions.desktopSession = !headless;
    // One window-mode host per profile: a second start hands its files to the first.
    SendToListener sendToListener;
    if (!headless && sendToListener.listen(hostOptions.profileFolder) == SendToListener::Outcome::ProfileTaken) {
        if (paths.isEmpty())
            return fail(QStringLiteral("another ft-host has this profile open"));
        return handOverSendTo(paths, hostOptions.profileFolder);
    }
    TcpModuleConnection::setRateLimit(parser.value(rateOption).toLongLong());
    PluginHost host(roster, userId, loginKey, network.get(), hostOptions);
    if (!host.start(error))
        return fail(error);

    if (headless) {
        qInstallMessageHandler(quietHandler);
        HeadlessDriver::Options driverOptions;
        const QString answer = parser.value(answerOption);
        driverOptions.answer = answer == QLatin1String("save-as")  ? HeadlessDriver::Answer::SaveAs
                               : answer == QLatin1String("reject") ? HeadlessDriver::Answer::Reject
                               : answer == QLatin1String("none")   ? HeadlessDriver::Answer::None
                                                                   : HeadlessDriver::Answer::Save;
        driverOptions.target = parser.isSet(targetOption) ? QFileInfo(parser.value(targetOption)).absoluteFilePath() : QString();
        driverOptions.sendTo = recipient;
        driverOptions.paths = paths;
        driverOptions.timeoutSeconds = parser.value(timeoutOption).toInt();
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
