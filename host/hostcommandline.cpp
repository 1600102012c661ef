// SPDX-License-Identifier: MIT
#include "hostcommandline.h"

#include "hostlanguage.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {

// A whole non-negative number, or -1.
qint64 wholeNumber(const QString &text)
{
    // Gives -1 for text that is not a whole number or is negative: "12" gives 12, while "1.5" and
    // "-3" give -1.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok && value >= 0 ? value : -1;
}

std::optional<QString> valueIfSet(const QCommandLineParser &parser, const QString &name)
{
    // An option not given stays empty instead of taking a default, so callers can tell it was left
    // out.
    return parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt;
}

} // namespace

void HostCommandLine::declare(QCommandLineParser &parser, const QString &defaultPlugin)
{
    parser.setApplicationDescription(QStringLiteral("The stand-in chat client that hosts the file-transfer plugin."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Options that name a value take an argument. rate-limit and timeout default to "0", answer to
    // "save" and plugin to defaultPlugin, so value() always returns text for these.
    parser.addOptions({
        {QStringLiteral("fingerprint"), QStringLiteral("Print the SHA-256 fingerprint of this login's certificate and quit.")},
        {QStringLiteral("xmpp"), QStringLiteral("Log in to the messaging account this file describes, instead of a roster."),
         QStringLiteral("file")},
        {QStringLiteral("language"), QStringLiteral("The language of the windows, such as de (default: from LANGUAGE or LANG)."),
         QStringLiteral("code")},
        {QStringLiteral("rate-limit"), QStringLiteral("Slow data connections to this many bytes per second."),
         QStringLiteral("bytes"), QStringLiteral("0")},
        {QStringLiteral("roster"), QStringLiteral("The roster file."), QStringLiteral("file")},
        {QStringLiteral("user"), QStringLiteral("The logged-in user's id."), QStringLiteral("id")},
        {QStringLiteral("login"), QStringLiteral("This login's key (default: the user's first)."), QStringLiteral("key")},
        {QStringLiteral("profile"), QStringLiteral("The profile folder."), QStringLiteral("folder")},
        {QStringLiteral("run-dir"), QStringLiteral("Where logins publish their ports (default: beside the roster)."),
         QStringLiteral("folder")},
        {QStringLiteral("plugin"), QStringLiteral("The plugin library."), QStringLiteral("path"), defaultPlugin},
        {QStringLiteral("headless"), QStringLiteral("Run without a person.")},
        {QStringLiteral("answer"), QStringLiteral("save, save-as, reject or none."), QStringLiteral("answer"),
         QStringLiteral("save")},
        {QStringLiteral("target"), QStringLiteral("Folder or file name for save-as."), QStringLiteral("path")},
        {QStringLiteral("send-to"), QStringLiteral("Send the paths to this user id."), QStringLiteral("id")},
        {QStringLiteral("timeout"), QStringLiteral("Give up after this many seconds."), QStringLiteral("seconds"),
         QStringLiteral("0")},
        {QStringLiteral("keep-running"), QStringLiteral("Headless: keep running once every transfer ended, until \"quit\".")},
    });
    parser.addPositionalArgument(QStringLiteral("paths"), QStringLiteral("Paths to send; \"/SendTo\" first opens the contact picker."));
}

HostCommandLine HostCommandLine::read(const QCommandLineParser &parser)
{
    HostCommandLine line;
    // The language comes from the option, normalised; without it, from the environment.
    line.language = parser.isSet(QStringLiteral("language")) ? HostLanguage::normalise(parser.value(QStringLiteral("language")))
                                                             : HostLanguage::fromEnvironment();
    for (const QString &argument : parser.positionalArguments()) {
        // "/SendTo" anywhere among the arguments only sets the picker flag. Every other argument
        // becomes absolute against the current folder.
        if (argument == QLatin1String("/SendTo"))
            line.sendToPicker = true;
        else
            line.paths << QFileInfo(argument).absoluteFilePath();
    }
    line.rosterFile = valueIfSet(parser, QStringLiteral("roster"));
    line.userId = valueIfSet(parser, QStringLiteral("user"));
    line.loginKey = valueIfSet(parser, QStringLiteral("login"));
    line.profileFolder = valueIfSet(parser, QStringLiteral("profile"));
    line.runFolder = valueIfSet(parser, QStringLiteral("run-dir"));
    line.xmppFile = valueIfSet(parser, QStringLiteral("xmpp"));
    line.target = valueIfSet(parser, QStringLiteral("target"));
    line.sendTo = valueIfSet(parser, QStringLiteral("send-to"));
    line.pluginPath = parser.value(QStringLiteral("plugin"));
    line.headless = parser.isSet(QStringLiteral("headless"));
    line.keepRunning = parser.isSet(QStringLiteral("keep-running"));
    line.fingerprint = parser.isSet(QStringLiteral("fingerprint"));
    // Kept as text here; checkValues turns it into numbers and an answer, so it must run after
    // read.
    line.timeoutText = parser.value(QStringLiteral("timeout"));
    line.rateText = parser.value(QStringLiteral("rate-limit"));
    line.answerText = parser.value(QStringLiteral("answer"));
    return line;
}

QString HostCommandLine::checkValues()
{
    // The timeout must lie between 0 and 86400 (24 × 3600) seconds; text such as "abc" gives -1
    // and is refused.
    timeoutSeconds = wholeNumber(timeoutText);
    if (timeoutSeconds < 0 || timeoutSeconds > 24 * 3600)
        return QStringLiteral("--timeout takes a number of seconds, not \"%1\"").arg(timeoutText);
    rateLimit = wholeNumber(rateText);
    // The rate has no upper bound; 0 is accepted.
    if (rateLimit < 0)
        return QStringLiteral("--rate-limit takes a number of bytes, not \"%1\"").arg(rateText);
    if (answerText == QLatin1String("save"))
        answer = HeadlessDriver::Answer::Save;
    else if (answerText == QLatin1String("save-as"))
        answer = HeadlessDriver::Answer::SaveAs;
    else if (answerText == QLatin1String("reject"))
        answer = HeadlessDriver::Answer::Reject;
    else if (answerText == QLatin1String("none"))
        answer = HeadlessDriver::Answer::None;
    else
        return QStringLiteral("--answer takes save, save-as, reject or none, not \"%1\"").arg(answerText);
    // Save as needs a non-empty target; an empty --target counts as none given.
    if (answer == HeadlessDriver::Answer::SaveAs && target.value_or(QString()).isEmpty())
        return QStringLiteral("--answer save-as needs --target");
    // An empty message means every value is valid. Checking stops at the first error and returns
    // only that message.
    return QString();
}
