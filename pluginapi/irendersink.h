// SPDX-License-Identifier: MIT
#pragma once

// Receives the rendered text of a stored message.
class IRenderSink
{
public:
    virtual ~IRenderSink() = default;

    // UTF-8 text in the host's markup; length -1 means up to the terminating zero.
    virtual void setText(const char *text, int length) = 0;
};
