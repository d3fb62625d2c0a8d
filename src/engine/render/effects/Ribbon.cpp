#include "engine/render/effects/Ribbon.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

constexpr float SHORTEST_STEP = 0.03f;

}  // namespace

REGISTER_ELEMENT(Ribbon);

void Ribbon::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields.Add("seconds", seconds);
    fields.Add("width", width);
    fields.Add("widthOverLength", widthOverLength);
    fields.Add("colorOverLength", colorOverLength);
    fields.Add("texture", texture);
    fields.Add("tiling", tiling);
    fields.Add("blend", blend);
}

void Ribbon::Emit(EffectBatch& batch, const View& view) const {
    if (marks.size() < 2) {
        return;
    }
    const auto span = static_cast<float>(marks.front().time - marks.back().time);
    std::vector<MeshVertex> edges;
    Vec3 lastSide{0};
    for (std::size_t index = 0; index < marks.size(); ++index) {
        const Vec3 position = marks[index].position;
        const Vec3 along =
            marks[index > 0 ? index - 1 : 0].position - marks[std::min(index + 1, marks.size() - 1)].position;
        const Vec3 side = Normalized(glm::cross(along, view.eye.position - position));
        // A rebound would otherwise twist the band.
        lastSide = glm::dot(side, lastSide) < 0 ? -side : side;
        const float share = InverseLerp(0, span, static_cast<float>(marks.front().time - marks[index].time));
        const Vec3 half = lastSide * (width * widthOverLength.Evaluate(share) * 0.5f);
        const Pixel color = Pixel::Of(colorOverLength.Evaluate(share));
        edges.push_back({position - half, UP, color, {share * tiling, 0}});
        edges.push_back({position + half, UP, color, {share * tiling, 1}});
    }
    batch.SetLook({texture ? &texture.Get() : nullptr, blend, onTop});
    batch.AddStrip(edges);
}

void Ribbon::LoadAhead() const {
    if (texture) {
        texture.Get();
    }
}

void Ribbon::SwitchedOff() {
    Effect::SwitchedOff();
    Clear();
}

void Ribbon::LateUpdate() {
    const double now = GameTime::I->Now();
    while (!marks.empty() && now - marks.back().time > seconds) {
        marks.pop_back();
    }
    const Vec3 position = object->DrawnPose().position;
    if (marks.empty() || glm::distance(marks.front().position, position) >= SHORTEST_STEP) {
        marks.push_front({position, now});
    }
}

}  // namespace vantorel
