// SPDX-License-Identifier: MIT
// Arbitrary documents through onPluginMessage, from nobody, from oneself or from a contact.
#include "fuzzplugin.h"

#include "plugincontext.h"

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
    fuzz.host.messages.clear();
    fuzz.host.chooseTokens.clear();
    return 0;
}
