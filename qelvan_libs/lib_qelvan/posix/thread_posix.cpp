// SPDX-License-Identifier: MIT
#include "lib_qelvan/thread.h"

#include <cerrno>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace qelvan {

// The handle is kept in a uint64_t field and cast back to pthread_t in joinNative, so a wider
// pthread_t would lose bits on the way.
static_assert(sizeof(pthread_t) <= sizeof(uint64_t), "a thread handle must fit the handle field");

uint32_t Thread::currentThreadId()
{
    // SYS_gettid gives the kernel's identifier of the calling thread, narrowed to 32 bits; the
    // registry looks threads up by this value.
    return static_cast<uint32_t>(::syscall(SYS_gettid));
}

void Thread::sleep(uint32_t ms)
{
    struct timespec rest;
    rest.tv_sec = ms / 1000;
    rest.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    // nanosleep writes the unslept remainder back into rest, so a signal resumes the sleep with
    // only the time left; sleep(2500) starts as 2 s plus 500000000 ns.
    while (::nanosleep(&rest, &rest) == -1 && errno == EINTR) {
    }
}

bool Thread::createNative()
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return false;
    if (stackSize != 0) {
        // A nonzero size below PTHREAD_STACK_MIN is raised to that minimum; the setter's result is
        // ignored, so a rejected size leaves the default stack.
        const size_t bytes = stackSize < PTHREAD_STACK_MIN ? PTHREAD_STACK_MIN : stackSize;
        pthread_attr_setstacksize(&attributes, bytes);
    }
    pthread_t native;
    // A lambda without captures converts to the plain function pointer pthread_create needs; it
    // runs body() on the new thread with this as its argument.
    const auto entry = [](void *object) -> void * {
        static_cast<Thread *>(object)->body();
        return nullptr;
    };
    const int result = pthread_create(&native, &attributes, entry, this);
    pthread_attr_destroy(&attributes);
    if (result != 0)
        return false;
    // handle and joinable are published together under joinLock, so joinNative on another thread
    // sees both or neither.
    std::lock_guard<std::mutex> guard(joinLock);
    handle = static_cast<uint64_t>(native);
    joinable = true;
    return true;
}

void Thread::joinNative()
{
    std::lock_guard<std::mutex> guard(joinLock);
    if (!joinable)
        return;
    // Cleared before joining so that a second caller returns early and the native thread is joined
    // or detached once.
    joinable = false;
    const pthread_t native = static_cast<pthread_t>(handle);
    // An object that deletes itself at the end of its body cannot wait for itself.
    if (pthread_equal(native, pthread_self()))
        pthread_detach(native);
    else
        pthread_join(native, nullptr);
}

void Thread::applyPriority()
{
    // Best effort: raising a thread above normal needs privileges most users lack.
    const uint32_t id = threadIdValue.load();
    if (id != 0)
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(id), -5 * priorityValue.load());
}

} // namespace qelvan
