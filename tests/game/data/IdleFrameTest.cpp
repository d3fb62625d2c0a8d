#include <cstdlib>
#include <new>

#include "game/data/SmallGameTest.h"

namespace vantorel {
namespace {

thread_local int allocations = 0;

using IdleFrame = SmallGameTest;

// Parsing JSON allocates, and so does any change to the save, which is the only way to its file.
TEST_F(IdleFrame, AllocatesNothingWhileEveryTimerRuns) {
    Launch();
    storage->StartChestUnlock(storage->AddChest(Rarity::Rare));
    storage->AddElementWishMinutes(5);
    storage->AddRewardBoosterMinutes(5);
    const int& countdowns = Count(storage->ChestCountdownChanged);
    RunSeconds(2);
    save.Commit();
    ASSERT_GT(allocations, 0);

    allocations = 0;
    RunFrames(600);
    EXPECT_EQ(allocations, 0);
    EXPECT_EQ(countdowns, 720);
}

}  // namespace

}  // namespace vantorel

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++vantorel::allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) {
        return memory;
    }
    throw std::bad_alloc();
}

// The standard library's temporary buffers take the no-throw form, and must be freed by the same hand.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++vantorel::allocations;
    return std::malloc(std::max<std::size_t>(size, 1));
}

[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
