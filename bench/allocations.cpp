#include "allocations.hpp"

#include <link.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string_view>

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
// Each thread's own count, so that a frame is charged with what its thread asks for alone: the workers drawing the
// rooms out of view, the writer threads of saves and preferences and the drawing driver's threads allocate beside
// it. Plain data of the program's own thread-local block, which reading never allocates, even inside malloc.
thread_local std::uint64_t allocations = 0, driverAllocations = 0;

// The code of the drawing driver, found by NoteDrawingDriver; read without a lock, written before it is used.
struct Range {
    std::uintptr_t from = 0, to = 0;
};
Range driver[16];
std::atomic<int> driverRanges{0};

bool IsDrawingDriver(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return file.find("_dri.so") != std::string_view::npos || file.starts_with("libgallium") ||
           file.starts_with("libGL") || file.starts_with("libEGL") || file.starts_with("libglapi") ||
           file.starts_with("libLLVM");
}

// Counts an allocation asked for by code at this address.
void Count(const void* caller) {
    const auto at = reinterpret_cast<std::uintptr_t>(caller);
    const int n = driverRanges.load(std::memory_order_acquire);
    for (int i = 0; i < n; ++i)
        if (at >= driver[i].from && at < driver[i].to) {
            ++driverAllocations;
            return;
        }
    ++allocations;
}
} // namespace

std::uint64_t Mirrowen::Bench::Allocations() {
    return allocations;
}

std::uint64_t Mirrowen::Bench::DrawingDriverAllocations() {
    return driverAllocations;
}

void Mirrowen::Bench::NoteDrawingDriver() {
    static int found = 0;
    found = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (!info->dlpi_name || !IsDrawingDriver(info->dlpi_name))
                return 0;
            for (int i = 0; i < info->dlpi_phnum && found < 16; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type == PT_LOAD && (ph.p_flags & PF_X))
                    driver[found++] = {info->dlpi_addr + ph.p_vaddr, info->dlpi_addr + ph.p_vaddr + ph.p_memsz};
            }
            return 0;
        },
        nullptr);
    driverRanges.store(found, std::memory_order_release);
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
    Count(__builtin_return_address(0));
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_realloc(p, size);
}
void free(void* p) {
    __libc_free(p);
}
void* memalign(std::size_t align, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_memalign(align, size);
}
void* aligned_alloc(std::size_t align, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_memalign(align, size);
}
int posix_memalign(void** out, std::size_t align, std::size_t size) {
    if (align < sizeof(void*) || (align & (align - 1)) != 0)
        return 22; // EINVAL
    Count(__builtin_return_address(0));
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
// Counted here, for whoever called it (the driver's compiler allocates through operator new), and taken from the
// allocator beneath malloc so that it is not counted twice.
#if MW_COUNT_MALLOC
#define MW_RAW_MALLOC __libc_malloc
#else
#define MW_RAW_MALLOC std::malloc
#endif
void* operator new(std::size_t size) {
    Count(__builtin_return_address(0));
    if (void* p = MW_RAW_MALLOC(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    Count(__builtin_return_address(0));
    if (void* p = MW_RAW_MALLOC(size ? size : 1))
        return p;
    throw std::bad_alloc();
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
