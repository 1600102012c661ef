// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/irendersink.h"
#include "pluginapi/irendersource.h"

#include <cstdint>

class IChatEvent;
class IImage;
class INotification;
class IPluginHost;
class IUser;
namespace qelvan {
class IModuleConnection;
}

// What the host drives a plugin through. Texts handed to the host stay valid until the next
// call of the same operation. Operations with a body give the default answer.
class IPlugin
{
public:
    virtual ~IPlugin() = default;

    // Version of this interface.
    virtual const char *interfaceVersion() const { return "3.0"; }
    // Hands the host's services over; may be called again with another host.
    virtual void setHost(IPluginHost *host) = 0;
    // Releases everything before the library is unloaded.
    virtual void shutdown() = 0;
    // The module's name, shared with the plugin at the partner's client.
    virtual const char *moduleName() const = 0;
    // Title of the plugin's menu.
    virtual const char16_t *menuTitle() = 0;
    // The plugin's version.
    virtual const char *version() const = 0;
    // Title of the plugin's action on a contact.
    virtual const char16_t *actionTitle() = 0;
    // Fill sink with an icon; false when there is none.
    virtual bool fillIcon1(IImage *sink) = 0;
    virtual bool fillIcon2(IImage *) { return false; }
    virtual bool fillIcon3(IImage *) { return false; }
    // One line about the plugin.
    virtual const char16_t *description() = 0;
    // A code the host files the plugin under.
    virtual int typeCode() const { return 0; }
    // Disables or enables the plugin (an administrator's choice).
    virtual void setDisabled(bool disabled) = 0;
    virtual bool isDisabled() const = 0;
    // A user logged in; the host's current user is set.
    virtual void onLogin() {}
    // The user logged out.
    virtual void onLogout() {}
    // A contact's status changed.
    virtual void onUserStatusChanged(IUser *) {}
    // A contact's presence changed.
    virtual void onPresenceChanged(IUser *) {}
    // A contact's picture changed.
    virtual void onUserPictureChanged(IUser *) {}
    // A contact's details changed.
    virtual void onUserInfoChanged(IUser *) {}
    // The user interface language changed to locale ("en", "de", ...).
    virtual void setLanguage(const char *) {}
    // Whether the action applies to the user in that context.
    virtual bool canSendTo(IUser *, int) { return false; }
    // Runs the action on the user.
    virtual void sendTo(IUser *user, int context) = 0;
    // Whether the action accepts several users at once.
    virtual bool supportsMultipleUsers() const { return false; }
    // Whether the action applies to at least one of the users.
    virtual bool canSendToAny(IUser **, int, int) { return false; }
    // Runs the action on several users.
    virtual void sendToMany(IUser **, int, int) {}
    // A data connection for this module arrived from peer.
    virtual void onIncomingConnection(IUser *peer, qelvan::IModuleConnection *connection) = 0;
    // A document from the same module at a contact's client (from may be null for the host's own).
    virtual void onPluginMessage(IUser *, const char *) {}
    // The contact picker opened with token returned users.
    virtual void onUsersChosen(IUser **, int, const char *) {}
    // The contact picker opened with token was closed without a choice.
    virtual void onUsersChoiceCancelled(const char *) {}
    // Shows the plugin's settings.
    virtual void showSettings() {}
    // The user activated a stored conversation event of this module.
    virtual void onEventActivated(IChatEvent *) {}
    // The user clicked a notification of this module.
    virtual void onNotificationClicked(INotification *, int) {}
    // The user chose an action of a notification of this module.
    virtual void onNotificationAction(INotification *, int) {}
    // The user followed a link of kind in the conversation; data holds length bytes.
    virtual void onLinkActivated(int, const char *, unsigned) {}
    // Turns a stored message into display text; by default the text passes unchanged.
    virtual void renderChatEvent(IRenderSource *source, IRenderSink *sink)
    {
        if (source && sink) {
            const char *text = source->storedText();
            sink->setText(text ? text : "", -1);
        }
    }
    // Whether the plugin is offered in that context.
    virtual bool isAvailableIn(int context) { return !isDisabled() || context == 5 || context == 9; }
};
