// SPDX-License-Identifier: MIT
#include "chateventrenderer.h"

#include "controlmessages.h"
#include "pathconvert.h"
#include "savedpaths.h"
#include "transferengine/ftutility.h"
#include "userobj.h"

#include "pluginapi/ipluginhost.h"

#include <QCoreApplication>

QString ChatEventRenderer::encodeBrackets(const QString &text)
{
    QString encoded = text;
    // Both brackets are replaced with the control characters U+0002 and U+0003, so text from
    // outside cannot open or close tags such as [b] or [furl]. For example, "a[b]" keeps no
    // brackets at all.
    encoded.replace(QLatin1Char('['), QChar(0x02));
    encoded.replace(QLatin1Char(']'), QChar(0x03));
    return encoded;
}

bool ChatEventRenderer::isPlainFileName(const QString &name)
{
    // "report.pdf" passes. "", ".", "..", "../x", "a\\b" and "C:x" are all refused, so the name
    // cannot leave the folder it is joined to.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':'));
}

std::optional<std::string> ChatEventRenderer::render(const Input &input) const
{
    const std::string &stored = input.storedText;
    // Text that does not start with ':' is plain chat and is returned unchanged; only the rest
    // after the ':' is parsed as an event.
    if (stored.empty() || stored[0] != ':')
        return stored;
    const QString name = partnerName(input.partnerId);
    const ControlMessages::ChatEvent event = ControlMessages::readEvent(stored.substr(1));
    // An event read with a single field produces no message at all.
    if (event.fieldCount == 1)
        return std::nullopt;
    return textFor(mirrored(event.kind, input.fromPartner), event, name).toStdString();
}

QString ChatEventRenderer::partnerName(uint64_t partnerId) const
{
    UserObj user;
    if (host) {
        const std::string id = std::to_string(partnerId);
        // When the lookup fails, the cleared UserObj supplies the name; without a host, user keeps
        // its default.
        if (!host->findUser(&user, id.c_str()))
            user.clear();
    }
    // The partner chooses their own name: it must not bring markup either.
    return encodeBrackets(QString::fromUtf16(user.displayName()));
}

// Each side stored the kind as it saw the outcome; the partner's event is told the other way round.
ChatEventKind ChatEventRenderer::mirrored(ChatEventKind kind, bool fromPartner)
{
    // An event this side stored itself is shown as sent when it was stored as received; every
    // other kind stays as stored.
    if (!fromPartner) {
        if (kind == ChatEventKind::FilesReceived)
            return ChatEventKind::FilesSent;
        if (kind == ChatEventKind::FileReceived)
            return ChatEventKind::FileSent;
        return kind;
    }
    switch (kind) {
    case ChatEventKind::FilesSent:
        return ChatEventKind::FilesReceived;
    case ChatEventKind::FileSent:
        return ChatEventKind::FileReceived;
    case ChatEventKind::RejectedByPartner:
        return ChatEventKind::Rejected;
    case ChatEventKind::Rejected:
        return ChatEventKind::RejectedByPartner;
    case ChatEventKind::CanceledByPartner:
        return ChatEventKind::Canceled;
    case ChatEventKind::Canceled:
        return ChatEventKind::CanceledByPartner;
    default:
        return kind;
    }
}

// Links open files on this side, in the folder this side saved the transfer's files to.
QString ChatEventRenderer::linksFor(const ControlMessages::ChatEvent &event) const
{
    std::string folder;
    // Links need a session id and a recorded save folder; without either, the message carries no
    // links.
    if (!event.sessionId.empty() && savedPaths)
        folder = savedPaths->lookupPath(event.sessionId);
    if (folder.empty())
        return QString();
    const QString folderPath = pathconvert::toQtPath(folder);
    const QString rawNames = QString::fromStdString(event.names);
    QString links;
    // Only a bare file name may be joined to our folder.
    if (event.count == 1 && isPlainFileName(rawNames)) {
        QString filePath = folderPath;
        if (!filePath.endsWith(QLatin1Char('/')))
            filePath += QLatin1Char('/');
        filePath += rawNames;
        // The link target is encoded so a bracket in the path cannot close the [furl] tag early.
        links += QStringLiteral("[furl=%1]%2[/furl][br]")
                     .arg(encodeBrackets(filePath), QCoreApplication::translate("QObject", "Open the file"));
    }
    links += QStringLiteral("[furl=%1]%2[/furl]")
                 .arg(encodeBrackets(folderPath), QCoreApplication::translate("QObject", "Open the directory"));
    return links;
}

QString ChatEventRenderer::textFor(ChatEventKind kind, const ControlMessages::ChatEvent &event,
                                   const QString &name) const
{
    const QString count = QString::number(event.count);
    const QString size = FTUtility::formatSize(event.size);
    // Brackets are encoded before the ':' separators become [br], so the only markup in the list
    // of names is the line breaks added here.
    QString names = encodeBrackets(QString::fromStdString(event.names));
    names.replace(QLatin1Char(':'), QLatin1String("[br]"));
    // Only events with six fields carry what linksFor needs; all others are shown without links.
    const QString links = event.fieldCount == 6 ? linksFor(event) : QString();
    switch (kind) {
    case ChatEventKind::FilesSent:
        return QCoreApplication::translate("QObject", "%1 has received your [b]%2[/b] files (%3):[br]%4[br]%5").arg(name, count, size, names, links);
    case ChatEventKind::FilesReceived:
        return QCoreApplication::translate("QObject", "%1 has sent you [b]%2[/b] files (%3):[br]%4[br]%5").arg(name, count, size, names, links);
    case ChatEventKind::FileSent:
        // The single-file texts put the file name before the size, unlike the multi-file texts,
        // which start with the count.
        return QCoreApplication::translate("QObject", "%1 has received your file (%2):[br]%3[br]%4").arg(name, names, size, links);
    case ChatEventKind::FileReceived:
        return QCoreApplication::translate("QObject", "%1 has sent you a file (%2):[br]%3[br]%4").arg(name, names, size, links);
    case ChatEventKind::RejectedByPartner:
        return QCoreApplication::translate("QObject", "%1 rejected the file transfer").arg(name);
    case ChatEventKind::Rejected:
        return QCoreApplication::translate("QObject", "You rejected the file transfer");
    case ChatEventKind::CanceledByPartner:
        return QCoreApplication::translate("QObject", "%1 canceled the transfer").arg(name);
    case ChatEventKind::Canceled:
        return QCoreApplication::translate("QObject", "You canceled the transfer");
    // Any kind not listed here renders as an empty string.
    default:
        return QString();
    }
}
