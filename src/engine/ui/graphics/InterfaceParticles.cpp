/*
 * Runs a particle simulation and draws it as quads among the interface's graphics. LateUpdate
 * advances the simulation and Emit turns its particles into triangles in the object's space; both
 * take their pose from EmitterPose, so that they agree on the space the particles live in. Play,
 * Stop and Clear also reach the emitters below, while switching on or off touches just this one's
 * simulation.
 */
#include "engine/ui/graphics/InterfaceParticles.h"

#include <fmt/format.h>

#include "engine/render/flat/FlatMesh.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

constexpr Spread USUAL_SIZE{48, 48};
constexpr Spread USUAL_SPEED{200, 200};

}  // namespace

REGISTER_ELEMENT(InterfaceParticles);

InterfaceParticles::InterfaceParticles() {
    Settings().local = true;
    Settings().shape = EmitterShape::Circle;
    Settings().startSize = USUAL_SIZE;
    Settings().speed = USUAL_SPEED;
}

void InterfaceParticles::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Settings().Describe(fields);
    fields.Require("sprite", sprite);
    fields.Add("additive", additive);
    fields.Add("playsWhenOn", playsWhenOn);
    fields.AddHandler("Play", [this] { Play(); });
    fields.AddHandler("Stop", [this] { Stop(); });
}

void InterfaceParticles::Emit(FlatMesh& mesh, const Rect&) {
    const Pose emitter = EmitterPose();
    // A zero scale would be divided by below.
    if (!sprite || !IsAlive() || emitter.scale.x == 0) {
        return;
    }
    Brush brush = Brush::Of(sprite, Settings().startSize.most / sprite->size.x);
    brush.additive = additive;
    Triangles& triangles = mesh.AddLayer(brush);
    for (const Particle& particle : simulation.Particles(emitter)) {
        const std::size_t first = triangles.size();
        // The particle's size is its width, and the height follows the sprite: 48 with a 100 by 50
        // sprite gives half sides of 24 and 12. The emitter's scale is divided out because the
        // vertices are in the object's own space.
        const Vec2 half = sprite->size / sprite->size.x * (particle.size / emitter.scale.x / 2);
        AddQuad(triangles, {-half, half}, sprite->uv, particle.color * color);
        const Pose pose{emitter.Unapply(particle.position), AngleAxis(particle.rotation, FORWARD)};
        for (FlatVertex& vertex : std::span(triangles).subspan(first)) {
            vertex.position = pose.Apply(Vec3(vertex.position, 0));
        }
    }
}

void InterfaceParticles::Play() {
    for (InterfaceParticles* emitter : object->GetAllInChildren<InterfaceParticles>()) {
        emitter->simulation.Play();
    }
}

void InterfaceParticles::Stop() {
    for (InterfaceParticles* emitter : object->GetAllInChildren<InterfaceParticles>()) {
        emitter->simulation.Stop();
    }
}

void InterfaceParticles::Clear() {
    for (InterfaceParticles* emitter : object->GetAllInChildren<InterfaceParticles>()) {
        emitter->simulation.Clear();
    }
}

void InterfaceParticles::Create() {
    // Emitters made from one template should not move in step.
    const std::size_t place = std::hash<std::string>()(fmt::format("{}{}", object->Path(), object->SiblingIndex()));
    // The path and index tell siblings apart, and the frame tells apart emitters made in the same
    // place at different times.
    simulation.Reseed(place + GameTime::I->Frame());
}

void InterfaceParticles::SwitchedOn() {
    if (playsWhenOn) {
        simulation.Play();
    }
}

void InterfaceParticles::SwitchedOff() {
    simulation.Stop();
    simulation.Clear();
}

void InterfaceParticles::LateUpdate() {
    if (IsAlive()) {
        simulation.Advance(GameTime::I->Delta(), EmitterPose());
    }
}

Pose InterfaceParticles::EmitterPose() const {
    // Local particles already live in the object's space, so the identity leaves them as they are.
    return simulation.settings.local ? Pose() : object->WorldPose();
}

}  // namespace vantorel
