/*
 * Replaces the C allocation functions to tally calls, forwarding to glibc's own entry points, as
 * calling malloc here would recurse.
 */
#include "harness/allocations.h"

#include <atomic>

namespace {

// Initialized at compile time, so it is ready for allocations made by static constructors.
std::atomic<std::size_t> allocations{0};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool counting = false;
#else
constexpr bool counting = true;
#endif

} // namespace

std::size_t allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

bool allocationsCounted()
{
    return counting;
}

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {

void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *block, std::size_t size);
void __libc_free(void *block);

void *malloc(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}

void *realloc(void *block, std::size_t size)
{
    // Each call counts, even one that resizes in place or fails.
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}

void free(void *block)
{
    // Uncounted, but it must hand blocks back to the allocator they came from.
    __libc_free(block);
}

} // extern "C"
#endif
