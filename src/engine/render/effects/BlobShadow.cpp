/*
 * Draws a disc on the ground under the object as two strips: an evenly dark core and a rim that
 * runs out to clear. Distance and view are tested before the ground is searched for, so that a
 * shadow out of sight costs no search. Height above the ground widens and lightens the disc, and
 * distance from the eye fades it.
 */
#include "engine/render/effects/BlobShadow.h"

#include "engine/render/Renderer.h"
#include "engine/render/world/Outline.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr int SIDES = 12;

/// In radii. From further away the shadow is a sliver, and from a third of that it needs only half its sides.
constexpr float RANGE = 110;
// The fade runs from full strength at 88 radii to nothing at 110, so the shadow does not pop out
// at RANGE.
constexpr float FADING_RANGE = 0.8f * RANGE;
constexpr float COARSE_RANGE = RANGE / 3;

constexpr float CORE_SHARE = 0.45f;
// Raises the disc along the ground's normal, as at equal depth the two would flicker.
constexpr float LIFT = 0.02f;
constexpr Color INK{0.03f, 0.1f, 0.2f};

}  // namespace

REGISTER_COMPONENT(BlobShadow);

void BlobShadow::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields.Add("radius", radius);
    fields.Add("opacity", opacity);
    fields.Add("reach", reach);
}

void BlobShadow::Emit(EffectBatch& batch, const View& view) const {
    const Pose owner = object->DrawnPose();
    const float size = radius * owner.scale.x;
    const float away = glm::distance(owner.position, view.eye.position);
    // The box reaches down by `reach`, since the shadow can be in view while its owner is above
    // the picture.
    if (!Renderer::I->findGround || away > RANGE * size ||
        !view.Sees({owner.position - size - UP * reach, owner.position + size})) {
        return;
    }
    const std::optional<GroundSpot> ground = Renderer::I->findGround(owner.position, reach);
    if (!ground) {
        return;
    }
    // Halfway up, at 0.5, the disc is 1.5 times as wide and half as dark.
    const float height = InverseLerp(0, reach, owner.position.y - ground->position.y);
    const Pose disc{ground->position + ground->normal * LIFT, Quat(UP, ground->normal), Vec3(size * (1 + height))};
    const Pixel dark = Pixel::Of(INK.WithAlpha(opacity * (1 - height) * InverseLerp(RANGE, FADING_RANGE, away / size)));
    static const Outline CIRCLE = CircleOutline(Vec2(0), 1, SIDES);

    std::vector<MeshVertex> core;
    std::vector<MeshVertex> rim;
    // The last step comes back to the first corner and closes the circle. Steps of 2 still land on
    // it because SIDES is even, and leave 6 sides.
    for (int side = 0; side <= SIDES; side += away > COARSE_RANGE * size ? 2 : 1) {
        const Vec3 outward{CIRCLE[side % SIDES].x, 0, CIRCLE[side % SIDES].y};
        const MeshVertex between{.position = disc.Apply(outward * CORE_SHARE), .color = dark};
        core.insert(core.end(), {{.position = disc.position, .color = dark}, between});
        rim.insert(rim.end(), {between, {.position = disc.Apply(outward), .color = Pixel::Of(INK.WithAlpha(0))}});
    }
    batch.SetLook({.onTop = onTop});
    batch.AddStrip(core);
    batch.AddStrip(rim);
}

}  // namespace vantorel
