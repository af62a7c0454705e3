#pragma once
// The bytes the process holds allocated now (the sanitizer's count in a sanitized build), for
// checks that repeated work leaves nothing behind.
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define KV_HEAP_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_HEAP_ASAN 1
#endif
#endif

#if defined(KV_HEAP_ASAN)
#include <cstddef>
// From the sanitizer runtime; GCC ships no header for it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace kvheap {

inline qint64 inUse()
{
#if defined(KV_HEAP_ASAN)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks + m.hblkhd);
#endif
}

} // namespace kvheap
