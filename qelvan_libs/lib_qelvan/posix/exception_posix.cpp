// SPDX-License-Identifier: MIT
#include "lib_qelvan/exception.h"

#include <cerrno>

namespace qelvan {

// Taken at the raise, before anything else can overwrite errno.
SocketException::SocketException(const char *name, const char *file, uint32_t line)
    : Exception(name, file, line), errorCode(errno)
{
}

} // namespace qelvan
