// SPDX-License-Identifier: MIT
// Arbitrary stored texts through renderChatEvent, seen from either side.
#include "fuzzplugin.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzPlugin &fuzz = FuzzPlugin::instance();
    if (size < 1)
        return 0;
    const std::string text(reinterpret_cast<const char *>(data + 1), size - 1);
    PlainRenderSource source(text, (data[0] & 1) != 0, (data[0] & 2) ? 4711 : 1);
    TestRenderSink sink;
    fuzz.plugin->renderChatEvent(&source, &sink);
    // Whatever the partner wrote, a rendered completion never carries a link of theirs.
    if (sink.calls > 0 && !text.empty() && text[0] == ':') {
        for (size_t at = sink.text.find("[furl="); at != std::string::npos; at = sink.text.find("[furl=", at + 1)) {
            if (sink.text.compare(at, 12, "[furl=/in\x02x\x03") != 0)
                __builtin_trap();
        }
    }
    return 0;
}
