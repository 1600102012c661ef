// SPDX-License-Identifier: MIT
#include "pluginimpl.h"

#include "chateventrenderer.h"
#include "inboundcommands.h"
#include "messageboxes.h"
#include "plugincontext.h"
#include "userobj.h"
#include "variableimpl.h"

#include "pluginapi/ichatevent.h"
#include "pluginapi/iimage.h"
#include "pluginapi/imoduleconnection.h"
#include "pluginapi/inotification.h"
#include "pluginapi/ipluginhost.h"

#include <QCoreApplication>
#include <QImage>

#include <cstring>

namespace {

// Contexts the plugin gives itself.
constexpr int ContactPickerContext = 7;

// Built when the library is loaded, destroyed when it is unloaded.
PluginImpl plugin;

} // namespace

// The object is built at namespace scope when the library loads, so this reference is valid for
// the library's whole life.
PluginImpl &PluginImpl::instance()
{
    return plugin;
}

// The host receives a pointer into slot's buffer; it stays valid until the next call for the same
// slot, which is why each text has its own member.
const char16_t *PluginImpl::cache(QString &slot, const QString &text)
{
    slot = text;
    return reinterpret_cast<const char16_t *>(slot.utf16());
}

// The first call creates the context, which registers itself as the instance and is deleted in
// shutdown; later calls only re-point it to the new host.
void PluginImpl::setHost(IPluginHost *host)
{
    if (PluginContext *context = PluginContext::instance())
        context->setHost(host);
    else
        new PluginContext(this, host); // owned through PluginContext::instance until shutdown
}

void PluginImpl::shutdown()
{
    // With no context this deletes null and does nothing; afterwards every callback finds no
    // instance and returns early.
    delete PluginContext::instance();
}

const char16_t *PluginImpl::menuTitle()
{
    // Translated on each call, so the title follows the language set last.
    return cache(menuTitleText, QCoreApplication::translate("FileTransferPlugin", "File Transfer"));
}

const char16_t *PluginImpl::actionTitle()
{
    return cache(actionTitleText, QCoreApplication::translate("FileTransferPlugin", "Send Files"));
}

const char16_t *PluginImpl::description()
{
    return cache(descriptionText, QCoreApplication::translate("FileTransferPlugin", "File Transfer Plugin"));
}

bool PluginImpl::fillIcon(IImage *sink)
{
    if (!sink)
        return false;
    // Converted to ARGB32 so the sink always receives one pixel layout, whatever the resource's
    // own format.
    const QImage image = QImage(QStringLiteral(":/filetransfer/images/filetransfer.png")).convertToFormat(QImage::Format_ARGB32);
    sink->setImage(image.constBits(), image.width(), image.height());
    return true;
}

// All three icon sizes are filled from the same image.
bool PluginImpl::fillIcon1(IImage *sink)
{
    return fillIcon(sink);
}

bool PluginImpl::fillIcon2(IImage *sink)
{
    return fillIcon(sink);
}

bool PluginImpl::fillIcon3(IImage *sink)
{
    return fillIcon(sink);
}

void PluginImpl::onLogin()
{
    if (PluginContext *context = PluginContext::instance())
        context->onLogin();
}

void PluginImpl::onLogout()
{
    if (PluginContext *context = PluginContext::instance())
        context->onLogout();
}

void PluginImpl::onUserStatusChanged(IUser *user)
{
    PluginContext *context = PluginContext::instance();
    if (!user || !context)
        return;
    const char *id = user->id();
    // A user without an id reaches the registry as an empty string.
    context->sessions.contactStatusChanged(id ? id : "");
}

void PluginImpl::onPresenceChanged(IUser *user)
{
    if (user)
        user->status();
}

void PluginImpl::onUserPictureChanged(IUser *user)
{
    PluginContext *context = PluginContext::instance();
    if (user && context)
        context->sessions.contactPictureChanged(user);
}

void PluginImpl::onUserInfoChanged(IUser *user)
{
    PluginContext *context = PluginContext::instance();
    if (user && context)
        context->sessions.contactChanged(user);
}

void PluginImpl::setLanguage(const char *locale)
{
    if (PluginContext *context = PluginContext::instance())
        context->setLanguage(QString::fromUtf8(locale ? locale : ""));
}

// The checks go in order: context unavailable, refuse; no user, allow (a menu with nobody
// selected); kind 1 or offline, refuse; the logged-in user, refuse; otherwise allow only kind 0.
bool PluginImpl::canSendTo(IUser *user, int context)
{
    if (!isAvailableIn(context))
        return false;
    if (!user)
        return true;
    if (user->kind() == 1 || user->isOffline())
        return false;
    const PluginContext *state = PluginContext::instance();
    const char *id = user->id();
    if (state && id && std::strcmp(id, state->currentUser.id()) == 0)
        return false;
    return user->kind() == 0;
}

// True as soon as one user passes canSendTo.
bool PluginImpl::canSendToAny(IUser **users, int count, int context)
{
    if (!isAvailableIn(context) || !supportsMultipleUsers() || count < 1 || !users)
        return false;
    for (int i = 0; i < count; ++i) {
        if (canSendTo(users[i], context))
            return true;
    }
    return false;
}

void PluginImpl::sendTo(IUser *user, int context)
{
    PluginContext *state = PluginContext::instance();
    // Only an unavailable context is explained to the user; the other refusals are silent.
    if (!canSendTo(user, context)) {
        if (!isAvailableIn(context)) {
            MessageBoxes::information(state ? state->applicationName() : QString(),
                                      QCoreApplication::translate("FileTransferPlugin", "This plugin is disabled. Contact your administrator for more details."));
        }
        return;
    }
    if (!state)
        return;
    QStringList recipients;
    // A null user gives no recipients, so send opens the recipient picker.
    if (user && user->id())
        recipients.append(QString::fromUtf8(user->id()));
    state->send(recipients, QStringList());
}

void PluginImpl::sendToMany(IUser **users, int count, int context)
{
    PluginContext *state = PluginContext::instance();
    if (!state)
        return;
    QStringList recipients;
    // Users that fail canSendTo are dropped silently; if none remain, send asks for recipients.
    for (int i = 0; users && i < count; ++i) {
        if (users[i] && users[i]->id() && canSendTo(users[i], context))
            recipients.append(QString::fromUtf8(users[i]->id()));
    }
    state->send(recipients, QStringList());
}

void PluginImpl::onIncomingConnection(IUser *peer, qelvan::IModuleConnection *connection)
{
    if (!connection)
        return;
    PluginContext *context = PluginContext::instance();
    const char *remote = connection->remoteVersion();
    // The peer's version must equal version() exactly, so "3.0" only talks to "3.0"; mismatched or
    // unversioned connections, and any that arrive with no context, are closed.
    if (!context || !remote || std::strcmp(remote, version()) != 0) {
        connection->close();
        return;
    }
    context->sessions.onIncomingConnection(peer, connection);
}

void PluginImpl::onPluginMessage(IUser *from, const char *document)
{
    if (PluginContext *context = PluginContext::instance())
        InboundCommands(*context).dispatch(from, document);
}

void PluginImpl::onUsersChosen(IUser **users, int count, const char *token)
{
    PluginContext *context = PluginContext::instance();
    if (!context)
        return;
    // The entry is taken before the users are checked, so an empty answer also discards the stored
    // paths; an unknown token gives no paths, and send then asks for files.
    const QStringList paths = context->pendingChoices.take(QString::fromUtf8(token ? token : ""));
    if (!users || count <= 0)
        return;
    QStringList recipients;
    for (int i = 0; i < count; ++i) {
        // Picked users are checked again, under the plugin's own picker context.
        if (users[i] && users[i]->id() && canSendTo(users[i], ContactPickerContext))
            recipients.append(QString::fromUtf8(users[i]->id()));
    }
    context->send(recipients, paths);
}

void PluginImpl::onUsersChoiceCancelled(const char *token)
{
    if (PluginContext *context = PluginContext::instance())
        context->pendingChoices.remove(QString::fromUtf8(token ? token : ""));
}

void PluginImpl::showSettings()
{
    if (PluginContext *context = PluginContext::instance())
        context->showSettings();
}

void PluginImpl::onEventActivated(IChatEvent *item)
{
    PluginContext *context = PluginContext::instance();
    // Only events whose flag is 1 open the request dialog.
    if (!item || !context || item->flag() != 1)
        return;
    const char *id = item->sessionId();
    context->sessions.showRequestDialog(id ? id : "");
}

void PluginImpl::onNotificationClicked(INotification *item, int)
{
    PluginContext *context = PluginContext::instance();
    if (!item || !context)
        return;
    const char *id = item->sessionId();
    context->sessions.showRequestDialog(id ? id : "");
}

void PluginImpl::onNotificationAction(INotification *item, int action)
{
    PluginContext *context = PluginContext::instance();
    if (!item || !context)
        return;
    const char *id = item->sessionId();
    context->sessions.handleNotificationAction(id ? id : "", action);
}

void PluginImpl::onLinkActivated(int kind, const char *data, unsigned length)
{
    PluginContext *context = PluginContext::instance();
    // Only kind 5 links are handled; the data is not terminated, so it is copied using length.
    if (kind != 5 || !data || length == 0 || !context || !context->host)
        return;
    const std::string link(data, length);
    VariableImpl result;
    context->host->openLink(link.c_str(), &result);
}

void PluginImpl::renderChatEvent(IRenderSource *source, IRenderSink *sink)
{
    if (!source || !sink)
        return;
    const char *stored = source->storedText();
    const std::string text = stored ? stored : "";
    // Text that does not start with ':' is passed through as-is, with its exact length.
    if (text.empty() || text[0] != ':') {
        sink->setText(text.c_str(), static_cast<int>(text.size()));
        return;
    }
    PluginContext *context = PluginContext::instance();
    // The renderer is built even without a context, with a null host and no saved paths.
    const ChatEventRenderer renderer(context ? context->host : nullptr, context ? &context->savedPaths : nullptr);
    const std::optional<std::string> rendered =
        renderer.render({text, source->isFromPartner(), source->partnerId()});
    // When the renderer returns nothing, the sink is left untouched.
    if (rendered)
        sink->setText(rendered->c_str(), -1);
}
