// SPDX-License-Identifier: MIT
#include "inboundcommands.h"

#include "controlmessages.h"
#include "messageboxes.h"
#include "pathconvert.h"
#include "plugincontext.h"
#include "pluginimpl.h"

#include "lib_qelvan/xmlnode.h"
#include "pluginapi/ipluginhost.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace {

// The context of the drag-and-drop command.
constexpr int DragDropContext = 4;

} // namespace

void InboundCommands::dispatch(IUser *from, const char *document)
{
    // A null document is ignored. A damaged one still dispatches on whatever keys could be read.
    if (!document)
        return;
    qelvan::XmlNode root;
    root.parse(document); // a damaged document is read as far as it goes
    const std::string command = ControlMessages::value(root, "command");
    const std::string sessionId = ControlMessages::value(root, "session_id");
    const std::string loginSessionKey = ControlMessages::value(root, "login_session_key");

    // Commands are matched as exact byte strings. Any other command is dropped without an answer.
    if (command == ControlMessages::ModuleDoesNotExist)
        moduleDoesNotExist(from);
    else if (command == ControlMessages::RequestSendFiles)
        requestSendFiles(from, root, sessionId, loginSessionKey);
    else if (command == ControlMessages::ResponseSendFiles)
        responseSendFiles(from, root, sessionId, loginSessionKey);
    else if (command == ControlMessages::DragDropFiles)
        dragDropFiles(from, root);
}

void InboundCommands::moduleDoesNotExist(IUser *from)
{
    if (!from)
        return;
    std::vector<std::string> ids;
    const char *id = from->id();
    // A null id is looked up as empty text, and every session with this user is removed.
    context.sessions.sessionIdsOfUser(id ? id : "", ids);
    for (const std::string &sessionId : ids)
        context.sessions.removeSession(sessionId);
    // The warning appears only when a session was actually removed, so a notice that concerns no
    // session shows nothing.
    if (ids.empty())
        return;

    const QString title = QCoreApplication::translate("QObject", "%1 - File transfer").arg(context.applicationName());
    const char16_t *name = from->displayName();
    const char16_t *action = context.plugin ? context.plugin->actionTitle() : nullptr;
    const QString text = QCoreApplication::translate("QObject", "%1 does not have the %2 plugin")
                             .arg(QString::fromUtf16(name ? name : u""), QString::fromUtf16(action ? action : u""));
    MessageBoxes::warning(title, text);
}

void InboundCommands::refuse(IUser *from, const std::string &sessionId, ReplyCode reply)
{
    // The callers have already checked that from and its id are not null.
    if (!context.host)
        return;
    const char *key = context.host->loginSessionKey();
    const std::string answer = ControlMessages::buildVersionedRefusal(sessionId, key ? key : "", reply);
    context.host->sendPluginMessage(from->id(), answer.c_str());
}

void InboundCommands::requestSendFiles(IUser *from, qelvan::XmlNode &root, const std::string &sessionId,
                                       const std::string &loginSessionKey)
{
    if (!from || !from->id())
        return;
    // The own-account check comes before the version check, so a request from oneself is answered
    // Refused even when its version differs.
    if (std::strcmp(from->id(), context.currentUser.id()) == 0) {
        refuse(from, sessionId, ReplyCode::Refused);
        return;
    }
    // The version must match "2.0" byte for byte. A missing key reads as empty and is refused as a
    // mismatch.
    if (ControlMessages::value(root, "version") != ControlMessages::ProtocolVersion) {
        refuse(from, sessionId, ReplyCode::VersionMismatch);
        return;
    }
    const ControlMessages::Request request = ControlMessages::readRequest(root);
    // Clamps the announced count into int32_t. For example, 5000000000 becomes 2147483647.
    const auto count = static_cast<int32_t>(std::min<uint64_t>(request.totalFilesCount, INT32_MAX));
    context.sessions.onIncomingRequest(from, loginSessionKey, sessionId, request.entries, count, request.totalSize);
}

void InboundCommands::responseSendFiles(IUser *from, qelvan::XmlNode &root, const std::string &sessionId,
                                        const std::string &loginSessionKey)
{
    // Only the session's partner answers for it.
    if (!from || !from->id())
        return;
    // Other values are ignored.
    const std::optional<ReplyCode> reply = ControlMessages::readReply(root);
    if (!reply)
        return;
    // The partner's version is read only for a mismatch. For other replies it is passed as empty.
    const std::string version =
        *reply == ReplyCode::VersionMismatch ? ControlMessages::value(root, "version") : std::string();
    context.sessions.onResponse(from, loginSessionKey, sessionId, *reply, version);
}

void InboundCommands::dragDropFiles(IUser *from, qelvan::XmlNode &root)
{
    // Only the host gives this order; a contact naming users and local files would make this
    // client send them its files.
    if (from || !context.plugin)
        return;

    QStringList recipients;
    qelvan::XmlNode *users = root.child("users");
    // Each child's name is taken as a user id. Ids the host cannot find, or that canSendTo rejects
    // for this context, are dropped without notice.
    for (int i = 0; i < users->childCount(); ++i) {
        const std::string &id = users->childAt(i)->name();
        UserObj user;
        if (context.host && context.host->findUser(&user, id.c_str()) && context.plugin->canSendTo(&user, DragDropContext))
            recipients.append(QString::fromStdString(id));
    }
    QStringList paths;
    qelvan::XmlNode *files = root.child("files");
    // Each child's name is a path in library form, converted to "/" separators.
    for (int i = 0; i < files->childCount(); ++i)
        paths.append(pathconvert::toQtPath(files->childAt(i)->name()));
    // Called even when one of the lists came out empty.
    context.send(recipients, paths);
}
