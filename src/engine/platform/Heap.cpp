#include "engine/platform/Heap.h"

#include <malloc.h>

namespace vantorel {
namespace {

// In bytes. A block this large gets pages of its own, which go back as soon as it is freed; fixing the size also
// keeps the allocator from raising it after each large block freed, which left pictures in the heap for good.
constexpr int OWN_PAGES_FROM = 128 << 10;

/// Free space at the heap's end beyond this goes back.
constexpr int MOST_KEPT_AT_END = 256 << 10;

/// The decoding threads and those of a software renderer share these rather than each keeping one.
constexpr int HEAPS = 2;

/// Small blocks are not set aside in lists of their own size when freed, but merge with their free neighbours at once.
/// A software renderer frees its buffers for a frame's draws every frame; small blocks kept apart in the holes they
/// leave kept those holes from being reused, and the heap grew round by round.
constexpr int KEPT_APART_UP_TO = 0;

}  // namespace

void KeepHeapLean() {
    mallopt(M_MMAP_THRESHOLD, OWN_PAGES_FROM);
    mallopt(M_TRIM_THRESHOLD, MOST_KEPT_AT_END);
    mallopt(M_ARENA_MAX, HEAPS);
    mallopt(M_MXFAST, KEPT_APART_UP_TO);
}

void GiveBackFreePages() {
    malloc_trim(0);
}

}  // namespace vantorel
