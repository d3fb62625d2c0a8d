#include "engine/render/effects/Ribbon.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

constexpr float SHORTEST_STEP = 0.03f;

/// Of the trail's length in time, so that its colours and widths still change smoothly along it.
constexpr double LONGEST_SEGMENT_SHARE = 1.0 / 8;

/// Within a degree or so.
constexpr float STRAIGHTEST_TURN = 0.02f;

/// Whether `via` lies on the way from `from` to `to`.
bool IsStraight(Vec3 from, Vec3 via, Vec3 to) {
    const Vec3 first = via - from;
    const Vec3 second = to - via;
    return glm::dot(first, second) > 0 &&
           glm::length(glm::cross(first, second)) <= STRAIGHTEST_TURN * glm::length(first) * glm::length(second);
}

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
    const std::vector<Mark> points = Shown();
    if (points.size() < 2) {
        return;
    }
    const auto span = static_cast<float>(points.front().time - points.back().time);
    // Only the rows of its picture that show: a stripe of a broader band draws no more than the stripe.
    const Vec2 across = texture ? texture.RowsShown() : Vec2(0, 1);
    std::vector<MeshVertex> edges;
    Vec3 lastSide{0};
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Vec3 position = points[index].position;
        const Vec3 along =
            points[index > 0 ? index - 1 : 0].position - points[std::min(index + 1, points.size() - 1)].position;
        const Vec3 side = Normalized(glm::cross(along, view.eye.position - position));
        // A rebound would otherwise twist the band.
        lastSide = glm::dot(side, lastSide) < 0 ? -side : side;
        const float share = InverseLerp(0, span, static_cast<float>(points.front().time - points[index].time));
        const Vec3 breadth = lastSide * (width * widthOverLength.Evaluate(share));
        const Vec3 edge = position - breadth * 0.5f;
        const Pixel color = Pixel::Of(colorOverLength.Evaluate(share));
        edges.push_back({edge + breadth * across.x, UP, color, {share * tiling, across.x}});
        edges.push_back({edge + breadth * across.y, UP, color, {share * tiling, across.y}});
    }
    batch.SetLook({texture ? &texture.Get() : nullptr, blend, onTop});
    batch.AddStrip(edges);
}

std::vector<Ribbon::Mark> Ribbon::Shown() const {
    const double end = GameTime::I->Now() - seconds;
    std::vector<Mark> shown;
    for (const Mark& mark : marks) {
        if (mark.time > end) {
            shown.push_back(mark);
        } else if (!shown.empty()) {
            // Cut where the trail ends, between the last mark in it and the first beyond.
            const Mark& inside = shown.back();
            const auto share = static_cast<float>((inside.time - end) / (inside.time - mark.time));
            shown.push_back({Lerp(inside.position, mark.position, share), end});
            break;
        }
    }
    return shown;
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
    // The oldest stays while the next is in the trail: the trail ends between them.
    while (marks.size() >= 2 && now - marks[marks.size() - 2].time > seconds) {
        marks.pop_back();
    }
    if (marks.size() == 1 && now - marks.back().time > seconds) {
        marks.clear();
    }
    const Vec3 position = object->DrawnPose().position;
    if (!marks.empty() && glm::distance(marks.front().position, position) < SHORTEST_STEP) {
        return;
    }
    // Along a straight run one corner will do, for a while, where each frame would give a sliver.
    if (marks.size() >= 2 && now - marks[1].time < seconds * LONGEST_SEGMENT_SHARE &&
        IsStraight(marks[1].position, marks[0].position, position)) {
        marks.front() = {position, now};
    } else {
        marks.push_front({position, now});
    }
}

}  // namespace vantorel
