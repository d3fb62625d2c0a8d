/*
 * Adds a band of light over a graphic's front layer. Update runs a clock over one sweep and the
 * rest after it, Apply turns the time into the place of the band's crest, and AddFlank adds the
 * half of the band on one side of it. Each half is a copy of the front layer's triangles, cut to a
 * strip, so the light keeps to that layer's shape.
 */
#include "engine/ui/graphics/Shine.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {

REGISTER_COMPONENT(Shine);

void Shine::Describe(Fields& fields) {
    fields.Add("playing", playing);
    fields.Add("color", color);
    fields.Add("width", width);
    fields.Add("angle", angle);
    fields.Add("sweepSeconds", sweepSeconds);
    fields.Add("restSeconds", restSeconds);
    fields.AddHandler("Play", [this] { Play(); });
    fields.AddHandler("Stop", [this] { Stop(); });
}

void Shine::Play() {
    playing = true;
    elapsed = 0;
}

void Shine::Update() {
    elapsed = Repeat(elapsed + GameTime::I->UnscaledDelta(), sweepSeconds + restSeconds);
}

void Shine::Apply(FlatMesh& mesh, const Rect& rect) {
    const bool isSweeping = playing && elapsed < sweepSeconds;
    if (!isSweeping || width <= 0 || rect.IsEmpty() || mesh.LayerCount() == 0) {
        return;
    }
    const Vec2 direction{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
    const Vec2 halfWay = direction * glm::dot(glm::abs(direction), rect.Size() / 2.0f);
    // With a width of 0.4 the crest runs from -1.4 to 1.4 times `halfWay`, so the band starts and
    // ends just outside the rectangle.
    const Vec2 crest = rect.Center() + halfWay * (1 + width) * Lerp(-1.0f, 1.0f, elapsed / sweepSeconds);
    const FlatMesh::Layer& front = mesh[mesh.LayerCount() - 1];
    AddFlank(mesh, front, crest, halfWay * width);
    AddFlank(mesh, front, crest, -halfWay * width);
}

void Shine::AddFlank(FlatMesh& mesh, const FlatMesh::Layer& lit, Vec2 crest, Vec2 toFoot) const {
    Brush brush = lit.brush;
    if (brush.sprite) {
        brush.shading = Shading::Silhouette;
    }
    Triangles& triangles = mesh.AddLayer(brush) = lit.triangles;
    KeepSide(triangles, crest, toFoot);
    KeepSide(triangles, crest + toFoot, -toFoot);
    for (FlatVertex& vertex : triangles) {
        // Falls from 1 at the crest to 0 at the foot; the cuts above keep it within that range.
        const float strength = 1 - glm::dot(vertex.position - crest, toFoot) / glm::dot(toFoot, toFoot);
        vertex.color = color.WithAlpha(color.a * vertex.color.a * strength);
    }
}

}  // namespace vantorel
