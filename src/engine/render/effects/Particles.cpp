/*
 * Turns the particles of its own simulation into textured quads or rings. LateUpdate advances the
 * simulation with the object's drawn pose, and Emit later asks for the living particles and adds a
 * strip for each. Play, Stop and Clear go through the emitters found from the object, while
 * switching on or off touches this one's simulation alone.
 */
#include "engine/render/effects/Particles.h"

#include "engine/render/flat/Atlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

/// Particles are small on screen, where a page at half its size is the smoother one.
constexpr float PIXELS_PER_UNIT = 0.5f;

constexpr int RING_SIDES = 8;
using RingStrip = std::array<Vec2, 2 * (RING_SIDES + 1)>;

/// Covers the sprite's inscribed circle but for a hole; in shares of the sprite.
RingStrip RingAround(float hollow) {
    const float halfSide = PI / RING_SIDES;
    RingStrip shares;
    for (int side = 0; side <= RING_SIDES; ++side) {
        // Starting half a side round puts the outer corners on the sprite's edges, so texture
        // shares stay within 0 to 1. The remainder makes the last pair equal the first, which
        // closes the ring without a gap.
        const float angle = static_cast<float>(2 * (side % RING_SIDES) + 1) * halfSide;
        const Vec2 outward = Vec2(std::cos(angle), std::sin(angle)) * 0.5f;
        // Inner corners lie on the hole's circle, so the sides between them cut into the clear
        // part and never into the picture.
        shares[2 * side] = 0.5f + outward * hollow;
        // With 8 sides the outer corners stand at 0.541 instead of 0.5, which makes the sides
        // touch the circle where they would otherwise cut it.
        shares[2 * side + 1] = 0.5f + outward / std::cos(halfSide);
    }
    return shares;
}

}  // namespace

REGISTER_ELEMENT(Particles);

void Particles::Describe(Fields& fields) {
    Effect::Describe(fields);
    simulation.settings.Describe(fields);
    fields.Require("sprite", sprite);
    fields.Add("color", color);
    fields.Add("blend", blend);
    fields.Add("facing", facing);
    fields.Add("stretch", stretch);
    fields.Add("hollow", hollow);
    fields.Add("playsWhenOn", playsWhenOn);
    fields.AddHandler("Play", [this] { Play(); });
    fields.AddHandler("Stop", [this] { Stop(); });
}

void Particles::Emit(EffectBatch& batch, const View& view) const {
    // LevelOfPage and the page lookup need a sprite, so this test comes first.
    if (!sprite || !IsAlive()) {
        return;
    }
    const Texture& page = Atlas::I->TextureOf(sprite->page, LevelOfPage());
    batch.SetLook({&page, blend, onTop});
    for (const Particle& particle : simulation.Particles(object->DrawnPose())) {
        const auto [right, up] = AxesOf(particle, view);
        const Pixel tint = Pixel::Of(particle.color * color);
        const auto corner = [&](Vec2 share) {
            // Measured from the sprite's middle, about which it therefore grows and turns. With
            // size 1 and stretch 2 it reaches 0.5 to each side and 1 up and down.
            const Vec2 offset = (share - 0.5f) * Vec2(1, stretch) * particle.size;
            return MeshVertex{particle.position + right * offset.x + up * offset.y, UP, tint, sprite->uv.At(share)};
        };
        if (hollow > 0) {
            std::array<MeshVertex, std::tuple_size_v<RingStrip>> ring;
            std::ranges::transform(RingAround(hollow), ring.begin(), corner);
            batch.AddStrip(ring);
        } else {
            batch.AddStrip(std::array{corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})});
        }
    }
}

void Particles::LoadAhead() const {
    if (sprite) {
        // Has to ask for the same level as Emit, or the page made ready would not be the one
        // drawn.
        Atlas::I->Prepare(sprite->page, LevelOfPage());
    }
}

void Particles::Play() {
    for (Particles* emitter : object->GetAllInChildren<Particles>()) {
        // Calls the simulation and not the emitter's own Play, which would walk the children again
        // and restart deeper emitters repeatedly.
        emitter->simulation.Play();
    }
}

void Particles::Stop() {
    for (Particles* emitter : object->GetAllInChildren<Particles>()) {
        emitter->simulation.Stop();
    }
}

void Particles::Clear() {
    for (Particles* emitter : object->GetAllInChildren<Particles>()) {
        emitter->simulation.Clear();
    }
}

void Particles::Create() {
    // Emitters made from one template should not move in step.
    const std::size_t place = std::hash<std::string>()(fmt::format("{}{}", object->Path(), object->SiblingIndex()));
    // Path and sibling index tell apart emitters made in one frame; the frame number tells apart
    // those that take the same place later.
    simulation.Reseed(place + GameTime::I->Frame());
}

void Particles::SwitchedOn() {
    Effect::SwitchedOn();
    if (playsWhenOn) {
        simulation.Play();
    }
}

void Particles::SwitchedOff() {
    Effect::SwitchedOff();
    // Clear alone would leave the simulation emitting, and it would carry on when switched on
    // again even without `playsWhenOn`.
    simulation.Stop();
    simulation.Clear();
}

void Particles::LateUpdate() {
    // With nothing emitting or living, the simulation's clock stands still and costs nothing.
    if (IsAlive()) {
        simulation.Advance(GameTime::I->Delta(), object->DrawnPose());
    }
}

int Particles::LevelOfPage() const {
    return Atlas::I->LevelFor(sprite, PIXELS_PER_UNIT);
}

std::pair<Vec3, Vec3> Particles::AxesOf(const Particle& particle, const View& view) const {
    // The sprite's height follows the motion and its width is square to both motion and line of
    // sight, which turns its broad side to the eye. The particle's rotation plays no part here.
    if (facing == Facing::Motion) {
        const Vec3 along = Normalized(particle.velocity);
        return {Normalized(glm::cross(along, particle.position - view.eye.position)), along};
    }
    const Quat plane = facing == Facing::Up ? AngleAxis(90, RIGHT) : view.eye.rotation;
    // The particle's own turn is applied first, within the sprite's plane, and the plane is then
    // laid flat or turned to the camera.
    const Quat turned = plane * AngleAxis(particle.rotation, FORWARD);
    return {turned * RIGHT, turned * UP};
}

}  // namespace vantorel
