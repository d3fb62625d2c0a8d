#pragma once

namespace vantorel {

/// Has the allocator give back what the game frees. By itself it keeps a freed picture, a page of the atlas or a
/// course's meshes, for the next one of the same size, and on threads that decode it keeps a heap for each: memory
/// that never shrinks back after a load. Call it once, before the window opens.
void KeepHeapLean();

/// Hands back the pages that lie wholly free anywhere in the heaps, not only at their ends. A scene that goes leaves
/// such holes all through them, where the allocator would otherwise keep its pages resident until they are reused.
void GiveBackFreePages();

}  // namespace vantorel
