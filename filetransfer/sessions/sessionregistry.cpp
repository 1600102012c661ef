// SPDX-License-Identifier: MIT
#include "sessions/sessionregistry.h"

#include "plugincontext.h"

#include "pluginapi/imoduleconnection.h"
#include "pluginapi/ipluginhost.h"

#include <QString>

SessionRegistry::~SessionRegistry()
{
    destroyAll();
}

std::string SessionRegistry::newSessionId()
{
    const char *key = context.host ? context.host->loginSessionKey() : nullptr;
    const QString id = QStringLiteral("%1_%2_%3_%4")
                           .arg(QString::fromUtf8(context.currentUser.id()), QString::fromUtf8(key ? key : ""),
                                now().toString(QStringLiteral("yyyyMMddhhmmss")), QString::number(nextNumber));
    ++nextNumber;
    return id.toStdString();
}

FTSession *SessionRegistry::createOutgoingSession(const IUser *)
{
    newSessionId();
    return nullptr;
}

void SessionRegistry::startSending(const IUser *partner, const QString &, const std::vector<FileInfo> &, int32_t,
                                   uint64_t)
{
    createOutgoingSession(partner);
}

bool SessionRegistry::sessionIdsOfUser(const std::string &, std::vector<std::string> &) const
{
    return false;
}

void SessionRegistry::removeSession(const std::string &)
{
}

void SessionRegistry::onIncomingRequest(const IUser *, const std::string &, const std::string &,
                                        const std::vector<FileInfo> &, int32_t, uint64_t)
{
}

void SessionRegistry::onResponse(const std::string &, const std::string &, int64_t, const std::string &)
{
}

void SessionRegistry::onIncomingConnection(const IUser *, qelvan::IModuleConnection *connection)
{
    if (connection)
        connection->close();
}

void SessionRegistry::contactChanged(const IUser *)
{
}

void SessionRegistry::contactPictureChanged(const IUser *)
{
}

void SessionRegistry::contactStatusChanged(const std::string &)
{
}

void SessionRegistry::showRequestDialog(const std::string &)
{
}

void SessionRegistry::handleNotificationAction(const std::string &, int)
{
}

void SessionRegistry::destroyAll()
{
}
