#include "engine/render/flat/DrawList.h"

#include "engine/render/flat/Atlas.h"
#include "engine/render/flat/Font.h"

namespace vantorel {
namespace {

/// A pixel is drawn when its centre is covered, so an edge may fall this far short.
constexpr float PIXEL_SLACK = 0.4f;

/// The share of its bounds that rounding may take from a rectangle's area.
constexpr float AREA_SLACK = 1e-4f;

bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThan(outer.min, inner.min + PIXEL_SLACK)) &&
           glm::all(glm::greaterThan(outer.max, inner.max - PIXEL_SLACK));
}

float PixelsPerUnit(const Pose& pose) {
    return std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
}

/// Coverage rises over one pixel across the edge, and is always 0 where the field ends.
Vec2 EdgeOf(const Brush& brush, const Pose& pose) {
    if (brush.shading != Shading::Letters) {
        return Vec2(0);
    }
    const float pixelsPerEm = brush.scale * PixelsPerUnit(pose);
    const float spread = Font::I->Spread();
    return {2 * spread * pixelsPerEm, std::min(0.0f, (brush.swell - spread) * pixelsPerEm + 0.5f)};
}

/// Light that hides nothing is simply added.
Pixel Premultiplied(const Color& color, float alpha, const Brush& brush) {
    float opacity = Clamp01(color.a * alpha);
    if (brush.swell > 0) {
        // An outline lies under the whole letter, and would darken it unless it faded sooner.
        opacity *= opacity * opacity;
    }
    return Pixel::Of((color * opacity).WithAlpha(brush.additive ? 0 : opacity));
}

bool IsSolid(const Brush& brush) {
    return brush.shading == Shading::Plain || (brush.sprite && brush.sprite->isOpaque);
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    screen = {Vec2(0), screenSize};
    vertices.clear();
    batches.clear();
    coversScreen = false;
    coveredRows = 0;
}

void DrawList::Add(const FlatMesh::Layer& layer, const Pose& pose, float alpha, const Rect& clip) {
    const Brush& brush = layer.brush;
    State state{.shading = brush.shading, .clip = screen.Intersection({glm::round(clip.min), glm::round(clip.max)})};
    std::size_t first = vertices.size();
    const Extent extent = Append(layer, pose, alpha, state.clip);
    // What is clipped, clear or covered now is often shown soon, and should not stall that frame.
    if (brush.sprite) {
        state.page = brush.sprite->page;
        state.level = Atlas::I->LevelFor(brush.sprite, brush.scale * PixelsPerUnit(pose));
        Atlas::I->Prepare(state.page, state.level);
    } else if (brush.shading == Shading::Letters) {
        Font::I->Prepare();
    }
    if (vertices.size() == first) {
        return;
    }
    if (brush.sprite) {
        Atlas::I->Need(state.page, state.level);
    }
    if (Encloses(state.clip, extent.bounds.Intersection(screen))) {
        state.clip = screen;
    }
    state.isOpaque = IsSolid(brush) && extent.leastAlpha == Pixel::FULL;
    const bool hidesBounds = state.isOpaque && state.clip == screen && IsRectangle(first, extent.bounds);
    if (hidesBounds && Encloses(extent.bounds, {screen.min, {screen.max.x, 0}})) {
        coveredRows = std::max(coveredRows, static_cast<int>(std::min(extent.bounds.max.y, screen.max.y)));
    }
    if (hidesBounds && Encloses(extent.bounds, screen)) {
        vertices.erase(vertices.begin(), vertices.begin() + first);
        batches.clear();
        first = 0;
        coversScreen = true;
    }
    Join(state, first);
}

void DrawList::Anticipate(const FlatMesh::Layer& layer, const Pose& pose) {
    if (const Sprite sprite = layer.brush.sprite) {
        Atlas::I->Anticipate(sprite->page, Atlas::I->LevelFor(sprite, layer.brush.scale * PixelsPerUnit(pose)));
    }
}

DrawList::Extent DrawList::Append(const FlatMesh::Layer& layer, const Pose& pose, float alpha, const Rect& clip) {
    const Mat4 matrix = pose.Matrix();
    const Vec2 edge = EdgeOf(layer.brush, pose);
    const auto place = [&](const FlatVertex& vertex) {
        const Vec2 position =
            Vec2(matrix[0]) * vertex.position.x + Vec2(matrix[1]) * vertex.position.y + Vec2(matrix[3]);
        return Vertex{position, vertex.uv, edge, Premultiplied(vertex.color, alpha, layer.brush)};
    };
    Extent extent{.bounds = {screen.max, screen.min}};
    for (std::size_t index = 0; index + 3 <= layer.triangles.size(); index += 3) {
        const Vertex a = place(layer.triangles[index]);
        const Vertex b = place(layer.triangles[index + 1]);
        const Vertex c = place(layer.triangles[index + 2]);
        const Rect bounds{glm::min(a.position, glm::min(b.position, c.position)),
                          glm::max(a.position, glm::max(b.position, c.position))};
        const bool isClear = a.color == Pixel() && b.color == Pixel() && c.color == Pixel();
        if (!isClear && bounds.Overlaps(clip)) {
            vertices.insert(vertices.end(), {a, b, c});
            extent.bounds = {glm::min(extent.bounds.min, bounds.min), glm::max(extent.bounds.max, bounds.max)};
            extent.leastAlpha = std::min({extent.leastAlpha, a.color.a, b.color.a, c.color.a});
        }
    }
    return extent;
}

/// Triangles that have just the area of their bounds are an upright rectangle.
bool DrawList::IsRectangle(std::size_t first, const Rect& bounds) const {
    float area = 0;
    for (std::size_t index = first; index < vertices.size(); index += 3) {
        const Vec2 one = vertices[index + 1].position - vertices[index].position;
        const Vec2 other = vertices[index + 2].position - vertices[index].position;
        area += std::abs(one.x * other.y - one.y * other.x) / 2;
    }
    return std::abs(area / (bounds.Size().x * bounds.Size().y) - 1) < AREA_SLACK;
}

void DrawList::Join(const State& state, std::size_t first) {
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, first});
    }
    batches.back().count = vertices.size() - batches.back().first;
}

}  // namespace vantorel
