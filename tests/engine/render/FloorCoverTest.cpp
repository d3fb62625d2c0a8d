#include <optional>
#include <random>

#include <gtest/gtest.h>

#include "engine/render/world/FloorCover.h"

namespace vantorel {
namespace {

constexpr float SIDE = 10;
constexpr float DEPTH = 1;
constexpr float BASE = 2;
const Vec2 CUP{7, 7};
constexpr float CUP_RADIUS = 0.5f;

/// A square slab from the origin, SIDE across, whose top rises by `rise` a unit along x. Its walls reach DEPTH below
/// the top all round, and the cup, where there is one, goes right through it.
struct Slab {
    float rise = 0;
    bool hasCup = false;

    float TopAt(float x) const { return BASE + rise * x; }

    FloorCover Cover() const {
        const auto corner = [this](float x, float z) { return Vec3(x, TopAt(x), z); };
        const std::vector<FloorCover::Triangle> tops{{corner(0, 0), corner(0, SIDE), corner(SIDE, SIDE)},
                                                     {corner(0, 0), corner(SIDE, SIDE), corner(SIDE, 0)}};
        std::vector<FloorCover::Triangle> cup;
        constexpr int SIDES = 12;
        for (int side = 0; hasCup && side < SIDES; ++side) {
            const auto rim = [this](int at) {
                const float angle = 2 * PI * static_cast<float>(at) / SIDES;
                return Raised(CUP + CUP_RADIUS * Vec2(std::cos(angle), std::sin(angle)), TopAt(CUP.x));
            };
            cup.push_back({Raised(CUP, TopAt(CUP.x)), rim(side), rim(side + 1)});
        }
        return FloorCover::Of(tops, cup, DEPTH);
    }

    bool IsSolidAt(Vec3 point) const {
        const bool isOver = point.x > 0 && point.x < SIDE && point.z > 0 && point.z < SIDE;
        const bool isInCup = hasCup && glm::distance(Plan(point), CUP) < CUP_RADIUS;
        return isOver && !isInCup && point.y < TopAt(point.x) && point.y > TopAt(point.x) - DEPTH;
    }

    /// Whether the line of sight from the eye to the point passes through the slab.
    bool Blocks(Vec3 eye, Vec3 point) const {
        constexpr int STEPS = 3000;
        for (int step = 1; step < STEPS; ++step) {
            if (IsSolidAt(LerpUnclamped(eye, point, static_cast<float>(step) / STEPS))) {
                return true;
            }
        }
        return false;
    }
};

FloorCover::Triangle Around(Vec3 middle, float size) {
    return {middle + Vec3(-size, 0, -size), middle + Vec3(0, 0, size), middle + Vec3(size, -size / 2, 0)};
}

bool Hides(const FloorCover& cover, const FloorCover::Triangle& triangle, Vec3 eye) {
    const Vec2 middle = Plan(triangle[0] + triangle[1] + triangle[2]) / 3.0f;
    return cover.Hides(triangle, cover.Near({middle, middle}), eye);
}

TEST(FloorCoverTest, HidesWhatEveryLineOfSightMeetsTheSlabOnTheWayTo) {
    struct Case {
        const char* name;
        Slab slab;
        Vec3 eye;
        Vec3 below;
        bool isHidden;

        /// What the slab does to the lines of sight to the triangle's corners, where that is other than the answer.
        std::optional<bool> blocks = std::nullopt;
    };
    const Case cases[] = {
        {"from straight above", {}, {5, 8, 5}, {5, 0.5f, 4}, true},
        {"from far off, under the walls' feet", {}, {40, 3, 5}, {5, 0.5f, 5}, false},
        {"into a wall", {}, {-6, 6, 5}, {1.1f, 1.3f, 5}, true},
        {"down the cup", {.hasCup = true}, {7, 8, 7}, {7, 0.5f, 7}, false},
        {"beside the cup", {.hasCup = true}, {3, 8, 3}, {3, 0.5f, 3}, true},
        // The near plane might cut a hole in the top.
        {"with the eye just over the top", {}, {5, 2.6f, -3}, {5, 0.5f, 4}, false, true},
        {"under a ramp", {.rise = 0.2f}, {2, 9, 5}, {5, 1, 5}, true},
        {"beside the slab", {}, {5, 8, 5}, {12, 0.5f, 5}, false},
    };
    for (const Case& test : cases) {
        const FloorCover cover = test.slab.Cover();
        const FloorCover::Triangle triangle = Around(test.below, 0.3f);
        EXPECT_EQ(Hides(cover, triangle, test.eye), test.isHidden) << test.name;
        for (const Vec3& corner : triangle) {
            EXPECT_EQ(test.slab.Blocks(test.eye, corner), test.blocks.value_or(test.isHidden)) << test.name;
        }
    }
}

// A triangle left out that some line of sight reaches would leave a hole in the picture.
TEST(FloorCoverTest, NeverHidesWhatALineOfSightReaches) {
    std::mt19937 random(7);
    const auto any = [&random](float from, float to) { return std::uniform_real_distribution(from, to)(random); };
    for (const Slab& slab : {Slab{}, Slab{.rise = 0.15f}, Slab{.hasCup = true}}) {
        const FloorCover cover = slab.Cover();
        int hidden = 0;
        constexpr int TRIALS = 400;
        for (int trial = 0; trial < TRIALS; ++trial) {
            const Vec3 eye(any(-15, 25), any(3, 14), any(-15, 25));
            const float x = any(-1, SIDE + 1);
            const Vec3 middle(x, slab.TopAt(x) - any(0.9f, 4), any(-1, SIDE + 1));
            const FloorCover::Triangle triangle = Around(middle, any(0.1f, 1));
            if (!Hides(cover, triangle, eye)) {
                continue;
            }
            ++hidden;
            for (const Vec3& share : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 1, 1) / 3.0f,
                                      Vec3(0.5f, 0.5f, 0), Vec3(0, 0.5f, 0.5f), Vec3(0.5f, 0, 0.5f)}) {
                const Vec3 point = triangle[0] * share.x + triangle[1] * share.y + triangle[2] * share.z;
                ASSERT_TRUE(slab.Blocks(eye, point)) << "rise " << slab.rise << ", trial " << trial;
            }
        }
        // Not so timid as to leave nothing out.
        EXPECT_GT(hidden, TRIALS / 5) << "rise " << slab.rise;
    }
}

}  // namespace
}  // namespace vantorel
