#include "allocations.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define MW_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define MW_COUNT_MALLOC 0
#endif
#endif
#ifndef MW_COUNT_MALLOC
#define MW_COUNT_MALLOC 1
#endif

namespace {
std::atomic<std::uint64_t> allocations{0};
void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
}
} // namespace

std::uint64_t Mirrowen::Bench::Allocations() {
    return allocations.load(std::memory_order_relaxed);
}

#if MW_COUNT_MALLOC
// malloc and its kin are counted too, over the C library's own allocator: C code and the libraries beneath the
// engine allocate through them (a build with the address sanitizer keeps its own, and counts operator new alone).
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    Count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    Count();
    return __libc_realloc(p, size);
}
void free(void* p) {
    __libc_free(p);
}
void* memalign(std::size_t align, std::size_t size) {
    Count();
    return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    Count();
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    if (align < sizeof(void*) || (align & (align - 1)) != 0)
        return 22; // EINVAL
    Count();
    void* p = __libc_memalign(align, size);
    if (!p)
        return 12; // ENOMEM
    *out = p;
    return 0;
}
}
#endif

// The replacements pair malloc with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (!MW_COUNT_MALLOC) // else counted in malloc
        Count();
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
