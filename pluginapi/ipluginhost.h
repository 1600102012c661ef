// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

class IChatEvent;
class IImage;
class INotification;
class IRecord;
class IUser;
class IVariable;
class QCloseEvent;
namespace qelvan {
class IModuleConnection;
}

// The services the host offers the plugin. Texts are UTF-8 unless the type is char16_t;
// a returned text stays valid until the next call of the same operation. Paths are UTF-8.
class IPluginHost
{
public:
    virtual ~IPluginHost() = default;

    // Product name used in window titles.
    virtual const char16_t *applicationName() = 0;
    // Whether a plugin window may close without asking the user.
    virtual bool allowClose(QCloseEvent *event) = 0;
    // Fills user with the logged-in user; false when nobody is logged in.
    virtual bool currentUser(IUser *user) = 0;
    // The key that tells this login apart from the user's other logins.
    virtual const char *loginSessionKey() = 0;
    // Fills user with the contact of that id; false when there is none.
    virtual bool findUser(IUser *user, const char *userId) = 0;
    // Delivers document to the plugin of the same module at the user's client.
    virtual bool sendPluginMessage(const char *userId, const char *document) = 0;
    // Opens a data connection to one login of the partner; null when it cannot be opened.
    virtual qelvan::IModuleConnection *openModuleConnection(const char *partnerId, const char *partnerLoginKey,
                                                            const char *sessionId) = 0;
    // Plays a sound of the host's skin by name.
    virtual void playSound(const char *name, int flags, int reserved) = 0;
    // Posts a plain text into the conversation with the user.
    virtual void postChatEvent(const char *text, const char *userId, const char *sessionId, int kind,
                               const char *moduleName) = 0;
    // The installation is managed by an administrator.
    virtual bool isManaged() = 0;
    // The user's documents folder.
    virtual const char *documentsFolder() = 0;
    // The folder for this plugin's files of the logged-in user.
    virtual const char *pluginDataFolder() = 0;
    // Fills image with the user's picture; flags as the host defines them.
    virtual bool userPicture(const char *userId, IImage *image, int flags1, int flags2) = 0;
    // Shows a notice such as a communication error; length in bytes.
    virtual void showNotice(const char *text, int length) = 0;
    // Path of a skin file such as "filetransfer/pause.png", or null.
    virtual const char *skinResource(const char *name) = 0;
    // Starts a send of the paths to the users as if they had been dropped on them.
    virtual void dropFilesOnUsers(const char *const *userIds, int userCount, const char *const *paths,
                                  int pathCount, const char *extra) = 0;
    // Opens the contact picker; answered by IPlugin::onUsersChosen or onUsersChoiceCancelled with token.
    virtual void chooseUsers(const char *token, IUser **preselected, int preselectedCount, int mode,
                             bool multiple, int flags) = 0;
    // Shows a notification made by createNotification.
    virtual bool showNotification(INotification *notification) = 0;
    virtual INotification *createNotification() = 0;
    virtual void releaseNotification(INotification *notification) = 0;
    // Removes the notification of that session, if one is shown.
    virtual void removeNotification(const char *sessionId) = 0;
    // Stores a history record made by createRecord.
    virtual bool postRecord(IRecord *record) = 0;
    virtual IRecord *createRecord() = 0;
    virtual void releaseRecord(IRecord *record) = 0;
    // Marks the conversation with the user as read.
    virtual void markConversationSeen(const char *userId) = 0;
    // Stores a conversation event made by createEvent.
    virtual bool postEvent(IChatEvent *event) = 0;
    // A conversation event for the partner with the UTF-8 text.
    virtual IChatEvent *createEvent(uint64_t partnerId, const char *text, int flag) = 0;
    virtual void releaseEvent(IChatEvent *event) = 0;
    // An empty picture object.
    virtual IImage *createImage() = 0;
    virtual void releaseImage(IImage *image) = 0;
    // Opens a link of the conversation markup; the out-value is not read.
    virtual void openLink(const char *link, IVariable *result) = 0;
    // Rewrites the name in name into the form used in titles.
    virtual void formatTitleName(IVariable *name) = 0;
    // Rewrites the name in name into its shown form; maxLength as the host defines it.
    virtual void formatDisplayName(IVariable *name, int maxLength) = 0;
    // Whether a person uses this client in a desktop session, so that the plugin may offer its
    // send-to entries in the user's file manager; a client without windows keeps the default.
    virtual bool hasDesktopSession() { return false; }
};
