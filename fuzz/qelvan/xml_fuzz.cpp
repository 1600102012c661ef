// SPDX-License-Identifier: MIT
#include <lib_qelvan/xmlnode.h>

#include <cstddef>
#include <cstdint>
#include <string>

// Parses a document as a peer would send it, writes it back both ways and reads each
// written form again: neither step may crash, however damaged the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    qelvan::XmlNode document;
    document.parse(text);
    document.findChild("command");
    for (const int level : {-1, 0}) {
        const std::string written = document.toString(level, true);
        qelvan::XmlNode reread;
        reread.parse(written);
        reread.toString(-1, true);
    }
    return 0;
}
