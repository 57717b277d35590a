/*
 * Counts heap allocations per thread by standing in for the malloc family and for operator new.
 * Each counted malloc entry point hands its return address to Count, which adds one to either the
 * driver's counter or the general one, and then gets the block from the C library. The address
 * ranges that decide between the two are empty until NoteDrawingDriver fills them, so before that
 * call everything goes to the general counter. Where malloc is not replaced, operator new adds to
 * the general counter itself.
 */
#include "testing/allocation_counter.hpp"

#include <link.h>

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
// Plain data of the program's own thread-local block: reading it never allocates, even inside malloc.
thread_local std::uint64_t allocations = 0, driverAllocations = 0;

// The code of the drawing driver, which the drawing context loads at run time; found by NoteDrawingDriver.
struct Range {
    // Half-open: to is the first address past the code.
    std::uintptr_t from = 0, to = 0;
};
Range driver[8];
int driverRanges = 0;

// Only the file name is tested, so "/usr/lib/dri/swrast_dri.so" matches by its ending, while a
// folder named libGL does not.
[[maybe_unused]] bool IsDrawingDriver(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return file.find("_dri.so") != std::string_view::npos || file.starts_with("libgallium") ||
           file.starts_with("libGL") || file.starts_with("libEGL");
}

// Counts an allocation asked for by code at this address.
[[maybe_unused]] void Count(const void* caller) {
    const auto at = reinterpret_cast<std::uintptr_t>(caller);
    for (int i = 0; i < driverRanges; ++i)
        if (at >= driver[i].from && at < driver[i].to) {
            // The two counters never overlap: an allocation added here is left out of the general
            // one.
            ++driverAllocations;
            return;
        }
    ++allocations;
}
} // namespace

#if MW_COUNT_MALLOC
// The C library's own allocator, under the names it exports for programs that wrap it.
extern "C" {
// Forwarding to these names, not to malloc, keeps the replacements below from calling themselves.
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t size) {
    // Taken here and not inside Count, where it would give an address in this function instead of
    // the caller's. Counting comes before the request, so a failed one counts too.
    Count(__builtin_return_address(0));
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size) {
    Count(__builtin_return_address(0));
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size) {
    // Counts one per call, even when the block stays where it is.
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
    // A power of two shares no bit with the number below it: 16 & 15 is 0, but 24 & 23 is 16 and
    // is refused. A refused call is not counted and leaves *out alone.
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

namespace {
// With malloc counted, operator new is counted there.
void* Allocate(std::size_t size) {
    // The malloc called below already counts when it is replaced; adding here as well would count
    // each new twice.
    if (!MW_COUNT_MALLOC)
        ++allocations;
    // malloc may answer a size of 0 with null, which would pass for failure here, so at least one
    // byte is asked for.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (!MW_COUNT_MALLOC)
        ++allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment: 20 bytes at 16 become 35 / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (!MW_COUNT_MALLOC)
        ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    if (!MW_COUNT_MALLOC)
        ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// Every form of new above takes its block from malloc or aligned_alloc, so every delete can end in
// free and ignore size and alignment.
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
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace Mirrowen::Testing {
std::uint64_t AllocationCount() {
    return allocations;
}
bool CountsMalloc() {
    return MW_COUNT_MALLOC != 0;
}
// Stays 0 when malloc is not replaced, since only Count adds to it.
std::uint64_t DrawingDriverAllocationCount() {
    return driverAllocations;
}
void NoteDrawingDriver() {
    // Starting over lets a later call rebuild the list instead of adding the same ranges again.
    driverRanges = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (!info->dlpi_name || !IsDrawingDriver(info->dlpi_name))
                return 0;
            for (int i = 0; i < info->dlpi_phnum && driverRanges < 8; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                // Return addresses lie in executable segments, so data segments are passed over
                // and use up none of the eight places.
                if (ph.p_type == PT_LOAD && (ph.p_flags & PF_X))
                    driver[driverRanges++] = {info->dlpi_addr + ph.p_vaddr, info->dlpi_addr + ph.p_vaddr + ph.p_memsz};
            }
            // Zero keeps the walk going, as several loaded libraries may match.
            return 0;
        },
        nullptr);
}
} // namespace Mirrowen::Testing
