// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace qelvan {

// Root of the library's failure family. Carries no message: only which class was
// raised, where. Deliberately not derived from std::exception.
class Exception
{
public:
    Exception(const char *name, const char *file, uint32_t line) : name(name), file(file), line(line) {}
    Exception(const Exception &) = default;
    Exception &operator=(const Exception &) = default;
    virtual ~Exception() = default;

    const char *name;
    const char *file;
    uint32_t line;
};

#define QELVAN_EXCEPTION(Class, Base)                                                              \
    class Class : public Base                                                                      \
    {                                                                                              \
    public:                                                                                        \
        Class(const char *name, const char *file, uint32_t line) : Base(name, file, line) {}       \
        Class(const Class &) = default;                                                            \
        Class &operator=(const Class &) = default;                                                 \
    };

QELVAN_EXCEPTION(MemoryException, Exception)
QELVAN_EXCEPTION(FileException, Exception)
QELVAN_EXCEPTION(FileCantCreateException, FileException)
QELVAN_EXCEPTION(FileCantOpenException, FileException)
QELVAN_EXCEPTION(FileCantReadException, FileException)
QELVAN_EXCEPTION(FileCantWriteException, FileException)
QELVAN_EXCEPTION(FileCantSeekException, FileException)
QELVAN_EXCEPTION(FileCantCloseException, FileException)
QELVAN_EXCEPTION(ThreadCreateException, Exception)

// Socket failures keep the system error (errno) of the moment they were raised.
class SocketException : public Exception
{
public:
    SocketException(const char *name, const char *file, uint32_t line);
    SocketException(const SocketException &) = default;
    SocketException &operator=(const SocketException &) = default;

    int32_t errorCode;
};

QELVAN_EXCEPTION(BindException, SocketException)
QELVAN_EXCEPTION(ConnectException, SocketException)
QELVAN_EXCEPTION(NoConnectionException, SocketException)
QELVAN_EXCEPTION(NoRouteToHostException, SocketException)
QELVAN_EXCEPTION(TimeoutException, SocketException)
QELVAN_EXCEPTION(UnknownHostException, SocketException)

#undef QELVAN_EXCEPTION

// Not raised by this library; thread bodies may throw it to end themselves early.
class ThreadStopException
{
};

} // namespace qelvan

// Raises Class at the current source position.
#define QELVAN_RAISE(Class) throw Class(#Class, __FILE__, static_cast<uint32_t>(__LINE__))
