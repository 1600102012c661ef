// SPDX-License-Identifier: MIT
// Arbitrary documents through onPluginMessage, from nobody, from oneself or from a contact.
#include "fuzzplugin.h"

#include "plugincontext.h"

#include <QCoreApplication>
#include <QEvent>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzPlugin &fuzz = FuzzPlugin::instance();
    if (size < 1)
        return 0;
    IUser *senders[] = {nullptr, &fuzz.host.self, &fuzz.host.users.at("bob")};
    IUser *from = senders[data[0] % 3];
    const std::string document(reinterpret_cast<const char *>(data + 1), size - 1);
    fuzz.plugin->onPluginMessage(from, document.c_str());
    // Sessions a request made would pile up across inputs.
    PluginContext::instance()->sessions.destroyAll();
    // No event loop runs here: deliver what the sessions queued and the windows they deleted later.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PluginContext::instance()->pendingChoices.clear();
    TestHost &host = fuzz.host;
    host.messages.clear();
    host.chooseTokens.clear();
    host.chatEvents.clear();
    host.notices.clear();
    host.sounds.clear();
    host.removedNotifications.clear();
    host.shownNotifications.clear();
    host.events.clear();
    return 0;
}
