#include "game/course/aim/GuideStrip.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

/// A mark's outline in shares of its width: pairs of points, one on its front edge and one on its back edge.
using Contour = std::vector<Vec2>;

/// The camera looks along the strip, which shortens the marks; they are drawn longer to make up for it.
constexpr float STRETCH = 1.35f;

/// A new mark grows to its size over this distance.
constexpr float GROWTH_LENGTH = 0.25f;

// In shares of a mark's width.
constexpr float FEATHER = 0.05f;
constexpr float OUTLINE = 0.06f;

constexpr int DOT_SLICES = 8;
constexpr float DOT_RADIUS = 0.3f;

Contour ArrowContour(float swell) {
    const float wing = 0.5f + swell;
    const float front = 0.38f + swell * 1.5f;
    const float back = 0.04f - swell * 1.5f;
    const float sweep = wing * 0.85f;
    return {{-wing, front - sweep}, {-wing, back - sweep}, {0, front}, {0, back},
            {wing, front - sweep},  {wing, back - sweep}};
}

Contour DotContour(float swell) {
    Contour contour;
    for (int slice = 0; slice <= DOT_SLICES; ++slice) {
        const float angle = PI * static_cast<float>(slice) / DOT_SLICES;
        const Vec2 front = Vec2(-std::cos(angle), std::sin(angle)) * (DOT_RADIUS + swell);
        contour.insert(contour.end(), {front, {front.x, -front.y}});
    }
    return contour;
}

Contour ContourOf(GuideStrip::Shape shape, float swell) {
    return shape == GuideStrip::Shape::Arrow ? ArrowContour(swell) : DotContour(swell);
}

/// Adds a mark with a rim that fades out.
void AddMark(EffectBatch& batch, const Pose& pose, GuideStrip::Shape shape, float swell, Color color) {
    const Contour inner = ContourOf(shape, swell);
    const Contour outer = ContourOf(shape, swell + FEATHER);
    const auto vertex = [&](Vec2 point, float alpha) {
        return MeshVertex{.position = pose.Apply({point.x, 0, point.y * STRETCH}),
                          .color = Pixel::Of(color.WithAlpha(alpha))};
    };
    std::vector<MeshVertex> core;
    std::vector<MeshVertex> rim;
    const std::size_t size = inner.size();
    for (std::size_t index = 0; index < size; ++index) {
        core.push_back(vertex(inner[index], color.a));

        // Out along the front edge, and home along the back edge.
        const std::size_t round = index < size / 2 ? 2 * index : 2 * (size - index) - 1;
        rim.insert(rim.end(), {vertex(inner[round], color.a), vertex(outer[round], 0)});
    }
    rim.insert(rim.end(), {rim[0], rim[1]});
    batch.AddStrip(core);
    batch.AddStrip(rim);
}

}  // namespace

REGISTER_ELEMENT(GuideStrip);

void GuideStrip::Describe(Fields& fields) {
    Effect::Describe(fields);
    fields.Add("shape", shape);
    fields.Add("length", length);
    fields.Add("count", count);
    fields.Add("markWidth", markWidth);
    fields.Add("color", color);
    fields.Add("outlineColor", outlineColor);
    fields.Add("level", level);
    fields.Add("offset", offset);
}

void GuideStrip::Arrange(float fadeLength) {
    marks.clear();
    for (int index = 0; index < count; ++index) {
        marks.push_back({.distance = (length + fadeLength) / static_cast<float>(count) * static_cast<float>(index)});
    }
}

void GuideStrip::Advance(float step, float visibleShare, float fadeLength) {
    const float cutoff = length * visibleShare;
    for (Mark& mark : marks) {
        mark.distance = Repeat(mark.distance + step, length + fadeLength);
        mark.alpha = 1 - InverseLerp(cutoff, cutoff + fadeLength, mark.distance);
    }
}

Pose GuideStrip::Placement() const {
    const Pose pose = object->DrawnPose();
    return {pose.position, level ? LookRotation(Flat(pose.rotation * FORWARD)) : pose.rotation};
}

void GuideStrip::Emit(EffectBatch& batch, const View&) const {
    const Pose strip = Placement();
    batch.SetLook({.onTop = onTop});
    for (const Mark& mark : marks) {
        if (mark.alpha <= 0) {
            continue;
        }
        const float size = markWidth * InverseLerp(0, GROWTH_LENGTH, mark.distance);
        const Pose pose{strip.Apply(offset + FORWARD * mark.distance), strip.rotation, Vec3(size)};
        const Color fade = WHITE.WithAlpha(mark.alpha);
        if (outlineColor) {
            // It fades the faster, or it would show through the mark.
            AddMark(batch, pose, shape, OUTLINE, *outlineColor * fade * fade);
        }
        AddMark(batch, pose, shape, 0, color * fade);
    }
}

}  // namespace vantorel
