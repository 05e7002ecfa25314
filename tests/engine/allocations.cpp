/*
 * Counts heap requests by standing in for the C allocation functions: each replacement raises a
 * per-thread counter and then passes the request on to glibc. Under a sanitizer, the sanitizer's
 * own hook raises the counter instead. CountAllocations reads the counter before and after an
 * action and returns the difference.
 */
#include "engine/allocations.h"

#include <cstddef>

namespace {

// One counter per thread, so work on other threads does not disturb a measurement and no atomic is
// needed.
thread_local long allocations = 0;

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)

// A sanitizer owns the heap, and calls this for every block.
void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}

#else

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    // Each call counts as one request, even where the block could grow in place.
    ++allocations;
    return __libc_realloc(block, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++allocations;
    return __libc_memalign(alignment, size);
}

#endif
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace railhead::test {

long CountAllocations(const std::function<void()>& action) {
    const long before = allocations;
    action();
    return allocations - before;
}

}  // namespace railhead::test
