// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The text without the bytes up to 32 (blanks and control characters) at both ends.
inline std::string trimmedBytes(const std::string &text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
        --end;
    return text.substr(begin, end - begin);
}
