/*
 * Routes the program's global operator new and delete through the C heap and counts, on each
 * calling thread, how many allocations are requested. The new forms, plain, array, aligned and
 * nothrow, end in one of two helpers, which raise the counter before they try to get memory, so a
 * failed request counts too. Memory from both helpers goes back through std::free, which is why
 * the delete forms ignore the size and alignment they are given. Freeing leaves the counter alone.
 */
#include "support/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace vantorel {
namespace {

// Per thread, so that the renderer's and the mixer's threads do not blur what the game's own thread allocates.
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would pass for a failure here,
    // so an empty request takes one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    // The size is rounded up below: 20 bytes at alignment 16 become (20 + 15) / 16 * 16 = 32. An
    // empty request is first raised to 1 and so takes 16.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    if (void* memory = std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Gives the nothrow forms their contract by turning bad_alloc into null. Any other exception
// leaving `allocate` would end the program, because this function is noexcept.
template <typename Allocation>
void* OrNull(Allocation allocate) noexcept {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

// The counter is not reset, so a stretch of code is measured as the difference between two
// readings taken on the same thread.
std::uint64_t AllocationsSoFar() {
    return allocations;
}

}  // namespace vantorel

// Every form is replaced, arrays and nothrow too: a sanitizer stands in for the forms left out, and would then see our
// delete free what its own new gave.
void* operator new(std::size_t size) {
    return vantorel::Allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return vantorel::AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    // Deleting null is legal, and std::free does nothing with it.
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void* operator new[](std::size_t size) {
    return vantorel::Allocate(size);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return vantorel::AllocateAligned(size, alignment);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return vantorel::OrNull([size] { return vantorel::Allocate(size); });
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return vantorel::OrNull([size] { return vantorel::Allocate(size); });
}

void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return vantorel::OrNull([size, alignment] { return vantorel::AllocateAligned(size, alignment); });
}

void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return vantorel::OrNull([size, alignment] { return vantorel::AllocateAligned(size, alignment); });
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

// A delete expression does not pick the nothrow forms: the language calls them when a constructor
// throws after the matching nothrow new has given the memory.
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
