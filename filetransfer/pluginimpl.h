// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/iplugin.h"

#include <QString>

// The plugin object the host drives. One static instance; it answers the host's queries
// itself and forwards everything else to the PluginContext.
class PluginImpl final : public IPlugin
{
public:
    // Copying is deleted, so every reference handed out by instance() refers to the static object.
    PluginImpl() = default;
    ~PluginImpl() override = default;
    PluginImpl(const PluginImpl &) = delete;
    PluginImpl &operator=(const PluginImpl &) = delete;

    // The instance createPlugin hands out.
    static PluginImpl &instance();

    void setHost(IPluginHost *host) override;
    void shutdown() override;
    const char *moduleName() const override { return "file_transfer"; }
    const char16_t *menuTitle() override;
    // onIncomingConnection compares this with the peer's version, so changing it refuses peers
    // that still report the old value.
    const char *version() const override { return "3.0"; }
    const char16_t *actionTitle() override;
    bool fillIcon1(IImage *sink) override;
    bool fillIcon2(IImage *sink) override;
    bool fillIcon3(IImage *sink) override;
    const char16_t *description() override;
    int typeCode() const override { return 32568; }
    // This only stores the flag that isDisabled reports.
    void setDisabled(bool value) override { disabled = value; }
    bool isDisabled() const override { return disabled; }
    void onLogin() override;
    void onLogout() override;
    void onUserStatusChanged(IUser *user) override;
    void onPresenceChanged(IUser *user) override;
    void onUserPictureChanged(IUser *user) override;
    void onUserInfoChanged(IUser *user) override;
    void setLanguage(const char *locale) override;
    bool canSendTo(IUser *user, int context) override;
    void sendTo(IUser *user, int context) override;
    // canSendToAny refuses everything unless this is true.
    bool supportsMultipleUsers() const override { return true; }
    bool canSendToAny(IUser **users, int count, int context) override;
    void sendToMany(IUser **users, int count, int context) override;
    void onIncomingConnection(IUser *peer, qelvan::IModuleConnection *connection) override;
    void onPluginMessage(IUser *from, const char *document) override;
    void onUsersChosen(IUser **users, int count, const char *token) override;
    void onUsersChoiceCancelled(const char *token) override;
    void showSettings() override;
    void onEventActivated(IChatEvent *item) override;
    void onNotificationClicked(INotification *item, int arg) override;
    void onNotificationAction(INotification *item, int action) override;
    void onLinkActivated(int kind, const char *data, unsigned length) override;
    void renderChatEvent(IRenderSource *source, IRenderSink *sink) override;

private:
    // Shared by fillIcon1, fillIcon2 and fillIcon3; false only for a null sink.
    bool fillIcon(IImage *sink);
    static const char16_t *cache(QString &slot, const QString &text);

    // These back the pointers returned by menuTitle, actionTitle and description, so they live as
    // long as the plugin does.
    QString menuTitleText;
    QString actionTitleText;
    QString descriptionText;
    bool disabled = false;
};
