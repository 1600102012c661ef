// SPDX-License-Identifier: MIT
#pragma once

#include "controlmessages.h"

#include <QString>

#include <optional>
#include <string>

class IPluginHost;
class SavedPaths;

// Turns a stored conversation event of this module into the host's markup, seen from this
// side of the transfer. The stored text comes from the partner's plugin as well: it is not
// trusted to carry markup.
class ChatEventRenderer final
{
public:
    struct Input {
        std::string storedText;
        bool fromPartner = false;
        uint64_t partnerId = 0;
    };

    // host may be null (no name is found then); savedPaths may be null (no links then).
    ChatEventRenderer(IPluginHost *host, SavedPaths *savedPaths) : host(host), savedPaths(savedPaths) {}

    // The text for the sink, or nothing when nothing is to be handed over at all.
    std::optional<std::string> render(const Input &input) const;

    // "[" and "]" as the bytes 0x02 and 0x03, so a text cannot open or close markup.
    static QString encodeBrackets(const QString &text);
    // A single name without separators that names no folder step (".", "..").
    static bool isPlainFileName(const QString &name);

private:
    QString partnerName(uint64_t partnerId) const;
    static ChatEventKind mirrored(ChatEventKind kind, bool fromPartner);
    QString linksFor(const ControlMessages::ChatEvent &event) const;
    QString textFor(ChatEventKind kind, const ControlMessages::ChatEvent &event, const QString &name) const;

    IPluginHost *host = nullptr;
    SavedPaths *savedPaths = nullptr;
};
