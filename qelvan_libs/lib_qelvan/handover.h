// SPDX-License-Identifier: MIT
#pragma once

// Qt orders what a thread wrote before a queued or blocking-queued emit (or a posted call)
// before the slot that runs on the receiving thread, through its event queue, semaphores and
// mutexes. Debian's Qt is not built for ThreadSanitizer, which cannot see that ordering and
// would report races that are none. These macros tell it at our own hand-overs:
//   FT_HANDOVER_RELEASE(tag) on the sending thread before the emit or post,
//   FT_HANDOVER_ACQUIRE(tag) on the receiving thread where the slot starts.
// The tag is any address both sides agree on, usually the receiving object. For a
// blocking-queued emit the answer goes the other way as well: the slot releases before it
// returns and the sender acquires once the emit is back. Empty outside ThreadSanitizer builds.

#if defined(__SANITIZE_THREAD__)
#define FT_HANDOVER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define FT_HANDOVER_TSAN 1
#endif
#endif

#ifdef FT_HANDOVER_TSAN
extern "C" void __tsan_acquire(void *address);
extern "C" void __tsan_release(void *address);
#define FT_HANDOVER_RELEASE(tag) __tsan_release(const_cast<void *>(static_cast<const volatile void *>(tag)))
#define FT_HANDOVER_ACQUIRE(tag) __tsan_acquire(const_cast<void *>(static_cast<const volatile void *>(tag)))
#else
#define FT_HANDOVER_RELEASE(tag) static_cast<void>(tag)
#define FT_HANDOVER_ACQUIRE(tag) static_cast<void>(tag)
#endif

#include <utility>

// Qt copies queued signal arguments and posted functors on the sending thread, after any
// release there could come. Made the last member of such a value, a HandOverMark releases as
// the copy is complete; the receiving side calls acquire() before it reads the copy.
class HandOverMark
{
public:
    HandOverMark() = default;
    HandOverMark(const HandOverMark &) { FT_HANDOVER_RELEASE(this); }
    // A copy that is dropped unread (its receiver went first) still ends on the receiving side.
    ~HandOverMark() { acquire(); }
    HandOverMark &operator=(const HandOverMark &)
    {
        FT_HANDOVER_RELEASE(this);
        return *this;
    }
    void acquire() const { FT_HANDOVER_ACQUIRE(this); }
    void release() const { FT_HANDOVER_RELEASE(this); }
};

// Work that Qt carries to another thread (a queued call, a thread-pool task), ordered for
// ThreadSanitizer: handedOver([..] { .. }) in place of the bare lambda.
template <typename Work>
class HandedOver
{
public:
    explicit HandedOver(Work work) : work(std::move(work)) {}
    // Qt may destroy the work on the posting thread once the receiver ran it (the last
    // reference to a queued call): what the work did is released for that destruction.
    decltype(auto) operator()()
    {
        mark.acquire();
        const ReleaseOnReturn done{mark};
        return work();
    }

private:
    struct ReleaseOnReturn
    {
        const HandOverMark &mark;
        ~ReleaseOnReturn() { mark.release(); }
    };

    Work work;
    HandOverMark mark;
};

template <typename Work>
HandedOver<Work> handedOver(Work work)
{
    return HandedOver<Work>(std::move(work));
}
