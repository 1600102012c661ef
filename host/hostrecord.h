// SPDX-License-Identifier: MIT
#pragma once

#include "pluginapi/irecord.h"

#include <string>

// A history record; this host keeps no history beyond the conversation view.
class HostRecord final : public IRecord
{
public:
    void setUserId(const char *id) override { user = id ? id : ""; }
    void setSessionId(const char *id) override { session = id ? id : ""; }
    void setText(const char *value) override { text = value ? value : ""; }

    std::string user;
    std::string session;
    std::string text;
};
