/*
 * Gathers the flat layers of a frame as triangles in screen space, joined into batches of equal
 * state, and leaves out much of what later opaque layers hide. Begin empties the list, Add and
 * AddPicture append in painting order, and End must come last. Add notes each large opaque area as
 * a cover, with the index of the first vertex of the layer it came from. End then cuts or drops
 * the triangles before that index which the cover reaches. Vertices, batches and covers all share
 * this one numbering, so whatever moves vertices must renew or clear the other two.
 */
#include "engine/render/flat/DrawList.h"

#include "engine/render/flat/Atlas.h"
#include "engine/render/flat/Font.h"

namespace vantorel {
namespace {

/// A pixel is drawn when its centre is covered, so an edge may fall this far short.
constexpr float PIXEL_SLACK = 0.4f;

/// The share of its bounds that rounding may take from a rectangle's area.
constexpr float AREA_SLACK = 1e-4f;

/// An opaque rectangle smaller than this, in pixels, hides too little to be worth looking under.
constexpr float LEAST_COVER = 64 * 64;

constexpr std::size_t QUAD_VERTICES = 6;

/// On a page, far less than a pixel.
constexpr float UV_SLACK = 1e-6f;

// The slack works in favour of `outer`: one that begins at 0.3 still encloses an inner edge at 0,
// while one at 0.5 does not.
bool Encloses(const Rect& outer, const Rect& inner) {
    return glm::all(glm::lessThan(outer.min, inner.min + PIXEL_SLACK)) &&
           glm::all(glm::greaterThan(outer.max, inner.max - PIXEL_SLACK));
}

// The larger axis counts, and its sign does not: a mirrored scale of (-2, 1) gives 2.
float PixelsPerUnit(const Pose& pose) {
    return std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
}

/// Coverage rises over one pixel across the edge, and is always 0 where the field ends.
Vec2 EdgeOf(const Brush& brush, const Pose& pose) {
    if (brush.shading != Shading::Letters) {
        return Vec2(0);
    }
    // With a spread of 0.1 and 20 pixels to the em, an unswollen letter gets 2 * 0.1 * 20 = 4 and
    // -2 + 0.5 = -1.5. At 4 pixels to the em the second would be -0.4 + 0.5 = 0.1, which the
    // minimum brings back to 0.
    const float pixelsPerEm = brush.scale * PixelsPerUnit(pose);
    const float spread = Font::I->Spread();
    return {2 * spread * pixelsPerEm, std::min(0.0f, (brush.swell - spread) * pixelsPerEm + 0.5f)};
}

/// Light that hides nothing is simply added.
Pixel Premultiplied(const Color& color, float alpha, const Brush& brush) {
    float opacity = Clamp01(color.a * alpha);
    // Cubing takes a half-faded 0.5 down to 0.125 and leaves 0 and 1 as they are.
    if (brush.swell > 0) {
        // An outline lies under the whole letter, and would darken it unless it faded sooner.
        opacity *= opacity * opacity;
    }
    // An additive brush writes alpha 0, so its layer can never pass the test for full alpha in Add
    // and hides nothing.
    return Pixel::Of((color * opacity).WithAlpha(brush.additive ? 0 : opacity));
}

/// A quad laid out as AddQuad does it, upright, whose colours and picture change evenly across it, so that any part of
/// it can be drawn alone.
class UprightQuad {
public:
    // Needs six vertices in the order a, b, c, c, d, a, and gives none for whatever cannot be cut
    // without changing its look.
    static std::optional<UprightQuad> At(std::span<const DrawList::Vertex> six) {
        const DrawList::Vertex& a = six[0];
        const DrawList::Vertex& b = six[1];
        const DrawList::Vertex& c = six[2];
        const DrawList::Vertex& d = six[4];
        const Vec2 p = a.position;
        const Vec2 q = c.position;
        const bool isUpright = (b.position == Vec2(p.x, q.y) && d.position == Vec2(q.x, p.y)) ||
                               (b.position == Vec2(q.x, p.y) && d.position == Vec2(p.x, q.y));
        // Equal sums over the two diagonals mean that the picture runs evenly across both
        // triangles. Quads without width or height are turned down here, since VertexAt divides by
        // the size. The comparisons are exact: a quad that fails them is handled as loose
        // triangles.
        if (six[3] != c || six[5] != a || !isUpright || p.x == q.x || p.y == q.y || a.uv + c.uv != b.uv + d.uv ||
            a.edge != b.edge || a.edge != c.edge || a.edge != d.edge || !IsEven(a.color, b.color, c.color, d.color)) {
            return std::nullopt;
        }
        UprightQuad quad;
        quad.bounds = {glm::min(p, q), glm::max(p, q)};
        // Sorts the corners by place rather than by order, so that a mirrored quad works too: the
        // corner at the greatest x and least y goes to slot 1 + 2 * 0 = 1.
        for (const DrawList::Vertex* corner : {&a, &b, &c, &d}) {
            const int column = corner->position.x == quad.bounds.min.x ? 0 : 1;
            const int row = corner->position.y == quad.bounds.min.y ? 0 : 1;
            quad.corners[column + 2 * row] = *corner;
        }
        return quad;
    }

    const Rect& Bounds() const { return bounds; }

    /// The part within `part`, which must lie within the quad.
    void AddPart(const Rect& part, std::vector<DrawList::Vertex>& triangles) const {
        const DrawList::Vertex bottomLeft = VertexAt(part.min);
        const DrawList::Vertex topLeft = VertexAt({part.min.x, part.max.y});
        const DrawList::Vertex topRight = VertexAt(part.max);
        const DrawList::Vertex bottomRight = VertexAt({part.max.x, part.min.y});
        triangles.insert(triangles.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
    }

private:
    // The sums are taken as whole ints, since two channels such as 200 and 100 pass the range of a
    // byte.
    static bool IsEven(Pixel a, Pixel b, Pixel c, Pixel d) {
        const auto sum = [](Pixel one, Pixel other) {
            return glm::ivec4(one.r + other.r, one.g + other.g, one.b + other.b, one.a + other.a);
        };
        return sum(a, c) == sum(b, d);
    }

    // Blends the four corners by where the point lies. With alpha 0 on the left and 255 on the
    // right, a point a quarter of the way across gets 63.75, rounded to 64. The edge is taken from
    // one corner, as At made sure that all four agree.
    DrawList::Vertex VertexAt(Vec2 point) const {
        const Vec2 share = (point - bounds.min) / bounds.Size();
        const auto mix = [&](auto low, auto high, auto lowTop, auto highTop) {
            return Lerp(Lerp(low, high, share.x), Lerp(lowTop, highTop, share.x), share.y);
        };
        const auto& [lowLeft, lowRight, highLeft, highRight] = corners;
        const auto channel = [&](std::uint8_t Pixel::*member) {
            return static_cast<std::uint8_t>(
                std::lround(mix(1.0f * lowLeft.color.*member, 1.0f * lowRight.color.*member,
                                1.0f * highLeft.color.*member, 1.0f * highRight.color.*member)));
        };
        return {point, mix(lowLeft.uv, lowRight.uv, highLeft.uv, highRight.uv), lowLeft.edge,
                Pixel{channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)}};
    }

    /// Low left, low right, high left and high right.
    std::array<DrawList::Vertex, 4> corners;
    Rect bounds;
};

Rect BoundsOf(std::span<const DrawList::Vertex, 3> triangle) {
    return {glm::min(triangle[0].position, glm::min(triangle[1].position, triangle[2].position)),
            glm::max(triangle[0].position, glm::max(triangle[1].position, triangle[2].position))};
}

/// What the covers leave of `whole`, in upright rectangles: for each cover, whole rows below and above the part it
/// hides, then what is left beside that.
std::vector<Rect> Uncovered(const Rect& whole, std::span<const DrawList::Cover> covers) {
    std::vector<Rect> parts{whole};
    for (const DrawList::Cover& cover : covers) {
        // Runs backwards, so that erasing a part and adding its remains at the end leave the parts
        // still to be visited in place. The remains lie outside this cover and need no second look
        // at it.
        for (std::size_t index = parts.size(); index-- > 0;) {
            const Rect part = parts[index];
            const Rect hidden = part.Intersection(cover.area);
            if (hidden.IsEmpty()) {
                continue;
            }
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(index));
            // For a whole of 0 to 100 both ways and a cover of x 20 to 60 and y 30 to 50, this
            // leaves the rows 0 to 30 and 50 to 100 in full width, then x 0 to 20 and x 60 to 100
            // between them.
            for (const Rect& left :
                 {Rect{part.min, {part.max.x, hidden.min.y}}, Rect{{part.min.x, hidden.max.y}, part.max},
                  Rect{{part.min.x, hidden.min.y}, {hidden.min.x, hidden.max.y}},
                  Rect{{hidden.max.x, hidden.min.y}, {part.max.x, hidden.max.y}}}) {
                if (!left.IsEmpty()) {
                    parts.push_back(left);
                }
            }
        }
    }
    return parts;
}

/// Adds to `shown` what the covers leave of the first triangles of `rest`, and gives how many vertices it took.
std::size_t KeepShown(std::span<const DrawList::Cover> covers, std::span<const DrawList::Vertex> rest,
                      std::vector<DrawList::Vertex>& shown) {
    // `rest` must hold at least one whole triangle. The caller moves on by the number returned,
    // which counts vertices read, not vertices added.
    const auto first = rest.begin();
    const Rect bounds = BoundsOf(rest.first<3>());
    // Either half of a quad spans all of it.
    if (std::ranges::none_of(covers, [&bounds](const DrawList::Cover& cover) { return cover.area.Overlaps(bounds); })) {
        shown.insert(shown.end(), first, first + 3);
        return 3;
    }
    if (rest.size() >= QUAD_VERTICES) {
        if (const std::optional<UprightQuad> quad = UprightQuad::At(rest.first(QUAD_VERTICES))) {
            for (const Rect& part : Uncovered(quad->Bounds(), covers)) {
                quad->AddPart(part, shown);
            }
            return QUAD_VERTICES;
        }
    }
    // What is no upright quad is not cut: it goes only if a single cover encloses its bounds.
    // Otherwise it stays whole, which costs drawing time but changes nothing, since the cover is
    // painted over it.
    const auto encloses = [&bounds](const DrawList::Cover& cover) {
        return glm::all(glm::lessThanEqual(cover.area.min, bounds.min)) &&
               glm::all(glm::lessThanEqual(bounds.max, cover.area.max));
    };
    if (std::ranges::none_of(covers, encloses)) {
        shown.insert(shown.end(), first, first + 3);
    }
    return 3;
}

// Speaks for the brush alone; the alpha of the vertices is checked apart, through `leastAlpha`.
bool IsSolid(const Brush& brush) {
    return brush.shading == Shading::Plain || (brush.sprite && brush.sprite->isOpaque);
}

}  // namespace

void DrawList::Begin(Vec2 screenSize) {
    screen = {Vec2(0), screenSize};
    vertices.clear();
    batches.clear();
    covers.clear();
    coversScreen = false;
    coveredRows = 0;
}

void DrawList::Add(const FlatMesh::Layer& layer, const Pose& pose, float alpha, const Rect& clip) {
    const Brush& brush = layer.brush;
    // Rounding lets clips that differ by a fraction of a pixel share a batch: edges at 9.9 and
    // 10.2 both become 10.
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
    // Only a layer that left triangles gets this far, so a hidden one never forces a decode at
    // once.
    if (brush.sprite) {
        Atlas::I->Need(state.page, state.level);
    }
    // A clip that cuts nothing off is replaced by the whole screen, so that it does not split
    // batches and the layer can still count as covering below.
    if (Encloses(state.clip, extent.bounds.Intersection(screen))) {
        state.clip = screen;
    }
    state.isOpaque = IsSolid(brush) && extent.leastAlpha == Pixel::FULL;
    const std::optional<Rect> part = OpaquePart(brush, first, extent, state.isOpaque);
    const bool hidesBounds = state.isOpaque && state.clip == screen && part;
    // The strip has no height, so this asks whether the layer spans the full width at y 0. On a
    // screen of 800 by 600, a rectangle from (0, 0) to (800, 120.7) covers 120 rows, as the cast
    // drops the fraction.
    if (hidesBounds && Encloses(extent.bounds, {screen.min, {screen.max.x, 0}})) {
        coveredRows = std::max(coveredRows, static_cast<int>(std::min(extent.bounds.max.y, screen.max.y)));
    }
    // Nothing earlier can show through, so it is thrown away at once. The old batches and covers
    // point at erased vertices and must go too, and `first` becomes 0 before Join uses it.
    if (hidesBounds && Encloses(extent.bounds, screen)) {
        vertices.erase(vertices.begin(), vertices.begin() + first);
        batches.clear();
        covers.clear();
        first = 0;
        coversScreen = true;
    } else if (const Rect area = part ? part->Intersection(state.clip) : Rect();
               area.Size().x * area.Size().y >= LEAST_COVER && first > 0) {
        // Covers are added with rising `from`, which the binary search in End relies on. An area
        // of 100 by 40 makes 4000 and falls short of the 4096 needed.
        covers.push_back({area, first});
    }
    Join(state, first, extent.bounds);
}

void DrawList::AddPicture(const Rect& area, int picture, bool isOpaque, int hiddenRows) {
    const std::size_t first = vertices.size();
    const Pixel white = Pixel::Of(WHITE);
    const auto corner = [&](Vec2 share) { return Vertex{.position = area.At(share), .uv = share, .color = white}; };
    // As AddQuad lays a quad out, so that a cover can cut it.
    const Vertex a = corner({0, 0});
    const Vertex b = corner({0, 1});
    const Vertex c = corner({1, 1});
    const Vertex d = corner({1, 0});
    vertices.insert(vertices.end(), {a, b, c, c, d, a});
    coveredRows = std::max(coveredRows, hiddenRows);
    // Pictures take the pages below zero, 0 becoming -1 and 2 becoming -3, so that they never
    // share a batch with a page of the atlas, which count from 0.
    Join({.shading = Shading::Picture, .page = -1 - picture, .isOpaque = isOpaque, .clip = screen}, first, area);
}

// Draws nothing. The level follows from the scale of the pose, so pass the one in which the layer
// will show, or another level is kept.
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
    // Starts inside out, so that the first triangle kept sets the bounds. That works because each
    // one kept overlaps the clip, which lies within the screen.
    Extent extent{.bounds = {screen.max, screen.min}};
    for (std::size_t index = 0; index + 3 <= layer.triangles.size(); index += 3) {
        const Vertex a = place(layer.triangles[index]);
        const Vertex b = place(layer.triangles[index + 1]);
        const Vertex c = place(layer.triangles[index + 2]);
        const Rect bounds{glm::min(a.position, glm::min(b.position, c.position)),
                          glm::max(a.position, glm::max(b.position, c.position))};
        // Clear and clipped triangles count neither for the bounds nor for the least alpha, so
        // what remains of a layer can still be opaque.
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
    // Two halves of 5000 in bounds of 100 by 100 give a ratio of 1, a lone half 0.5. Bounds
    // without area give no number, and the comparison is then false.
    return std::abs(area / (bounds.Size().x * bounds.Size().y) - 1) < AREA_SLACK;
}

std::optional<Rect> DrawList::OpaquePart(const Brush& brush, std::size_t first, const Extent& extent,
                                         bool isOpaque) const {
    if (isOpaque) {
        return IsRectangle(first, extent.bounds) ? std::optional(extent.bounds) : std::nullopt;
    }
    const Rect middle = brush.sprite ? brush.sprite->opaqueMiddle : Rect();
    // One vertex below full alpha anywhere in the layer rules out the middle, even if it belongs
    // to another quad.
    if (middle.IsEmpty() || brush.shading == Shading::Letters || extent.leastAlpha != Pixel::FULL) {
        return std::nullopt;
    }
    // A nine-slice's middle is one of its quads, and a crop of the sprite may be too.
    const auto inMiddle = [&middle](const Vertex& vertex) {
        return glm::all(glm::lessThanEqual(middle.min - UV_SLACK, vertex.uv)) &&
               glm::all(glm::lessThanEqual(vertex.uv, middle.max + UV_SLACK));
    };
    for (std::size_t index = first; index + QUAD_VERTICES <= vertices.size(); index += QUAD_VERTICES) {
        const std::span six = std::span(vertices).subspan(index, QUAD_VERTICES);
        if (std::ranges::all_of(six, inMiddle)) {
            // The first quad that fits is enough: missing a further one only means that less is
            // hidden.
            if (const std::optional<UprightQuad> quad = UprightQuad::At(six)) {
                return quad->Bounds();
            }
        }
    }
    return std::nullopt;
}

void DrawList::End() {
    // A batch stays as it is unless a cover drawn after it reaches it.
    const auto coversAfter = [this](std::size_t index) {
        // Takes the covers whose `from` is greater than the index, so a layer is never cut by its
        // own cover: with covers from 6 and 30, vertex 6 is checked against the second alone.
        return std::span(std::ranges::upper_bound(covers, index, {}, &Cover::from), covers.end());
    };
    const auto isReached = [&](const Batch& batch) {
        return std::ranges::any_of(coversAfter(batch.first),
                                   [&batch](const Cover& cover) { return cover.area.Overlaps(batch.bounds); });
    };
    const auto reached = std::ranges::find_if(batches, isReached);
    if (reached == batches.end()) {
        covers.clear();
        return;
    }
    // Vertices before this point keep their places. The rest is built anew in `shown`, since a cut
    // quad can grow from 6 vertices to 24 and would overwrite what is still to be read.
    const std::size_t start = reached->first;
    shown.clear();
    std::vector<Batch> kept(batches.begin(), reached);
    for (auto batch = reached; batch != batches.end(); ++batch) {
        const std::size_t first = start + shown.size();
        const std::size_t batchEnd = batch->first + batch->count;
        if (isReached(*batch)) {
            for (std::size_t index = batch->first; index < batchEnd;) {
                // Covers are looked up for each triangle by its old index, as one may have begun
                // in the middle of this batch. The span ends with the batch, so that no quad is
                // put together across two states.
                index += KeepShown(coversAfter(index), std::span(vertices).subspan(index, batchEnd - index), shown);
            }
        } else {
            const auto begin = vertices.begin() + static_cast<std::ptrdiff_t>(batch->first);
            shown.insert(shown.end(), begin, begin + static_cast<std::ptrdiff_t>(batch->count));
        }
        // A batch with nothing left is dropped, which can bring two of the same state together: of
        // A, B, A without B, a single A remains.
        if (start + shown.size() == first) {
            continue;
        }
        if (kept.empty() || kept.back().state != batch->state) {
            kept.push_back({batch->state, first, 0, batch->bounds});
        }
        Batch& joined = kept.back();
        joined.count = start + shown.size() - joined.first;
        joined.bounds = {glm::min(joined.bounds.min, batch->bounds.min),
                         glm::max(joined.bounds.max, batch->bounds.max)};
    }
    vertices.resize(start);
    vertices.insert(vertices.end(), shown.begin(), shown.end());
    batches = std::move(kept);
    // The covers hold indexes from before the cut, and mean nothing for the new vertices.
    covers.clear();
}

// Call it after the vertices from `first` on have been added, since the count runs to the end of
// the list. Only the last batch is tried: joining an earlier one would change the painting order.
void DrawList::Join(const State& state, std::size_t first, const Rect& bounds) {
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, first, 0, bounds});
    }
    Batch& batch = batches.back();
    batch.count = vertices.size() - batch.first;
    batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
}

}  // namespace vantorel
