/*
 * Builds one layer of coloured triangles for a rectangle, with or without a sprite. Emit first
 * lays out the shape in full, then lets a gradient recolour its vertices, and last has a partial
 * fill cut away what should not show. The shape step also hands back the scale at which the sprite
 * appears, for the layer's brush.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

/// In canvas units; keeps a tiny scale from making millions of quads.
constexpr float SMALLEST_TILE = 8;

/// Keeps a share of the turn from the top; `sense` is 1 for clockwise and -1 for the other way.
void KeepSector(Triangles& triangles, Vec2 centre, float share, float sense) {
    // A direction given to KeepSide points into the half that stays. At share 0.25 clockwise, the
    // two cuts keep the right half and then the top half, which leaves the top right quarter.
    const float angle = share * 2 * PI;
    const Vec2 firstHalf{sense, 0};
    const Vec2 beforeEnd{-sense * std::cos(angle), std::sin(angle)};
    Triangles whole;
    // More than half a turn is not convex, so two cuts cannot make it. The first half is kept
    // whole in a copy, and only the second is cut: 0.75 gives the right half plus the bottom left
    // quarter.
    if (share > 0.5f) {
        whole = triangles;
        KeepSide(whole, centre, firstHalf);
    }
    KeepSide(triangles, centre, share > 0.5f ? -firstHalf : firstHalf);
    KeepSide(triangles, centre, beforeEnd);
    triangles.insert(triangles.end(), whole.begin(), whole.end());
}

}  // namespace

REGISTER_ELEMENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("fit", fit);
    fields.Add("spriteScale", spriteScale);
    fields.Add("tileOffset", tileOffset);
    fields.Add("fillAmount", fillAmount);
    fields.Add("fillMethod", fillMethod);
    fields.Add("fillReversed", fillReversed);
    fields.Add("bottomColor", bottomColor);
    fields.Add("grey", grey);
    fields.Add("additive", additive);
}

void Image::Create() {
    if (!sprite || object->size != Vec2(0)) {
        return;
    }
    for (const int axis : {0, 1}) {
        // Only an axis whose anchors coincide takes the sprite's length; a stretched one keeps its
        // 0.
        if (object->anchorMin[axis] == object->anchorMax[axis]) {
            object->size[axis] = sprite->size[axis] * spriteScale;
        }
    }
}

void Image::SetNaturalSize() {
    if (sprite) {
        object->SetRectSize(sprite->size * spriteScale);
    }
}

void Image::Emit(FlatMesh& mesh, const Rect& rect) {
    if (rect.IsEmpty() || fillAmount <= 0) {
        return;
    }
    Triangles& triangles = mesh.AddLayer(Brush::Of(sprite));
    Brush& brush = mesh[mesh.LayerCount() - 1].brush;
    brush.scale = AddShape(triangles, rect);
    brush.additive = additive;
    if (grey && sprite) {
        brush.shading = Shading::Grey;
    }
    if (bottomColor) {
        ApplyGradient(triangles, rect);
    }
    if (fillAmount < 1) {
        ApplyFill(triangles, rect);
    }
}

float Image::AddShape(Triangles& triangles, const Rect& rect) const {
    if (!sprite) {
        AddQuad(triangles, rect, {}, color);
        return 1;
    }
    if (fit != Fit::Stretch) {
        return fit == Fit::Tile ? AddTiles(triangles, rect) : AddInProportion(triangles, rect);
    }
    if (sprite->border != Vec4(0)) {
        return AddSlices(triangles, rect);
    }
    AddQuad(triangles, rect, sprite->uv, color);
    // Stretching may differ by axis, so the brush gets the geometric mean: 2 across and 0.5 up
    // gives 1.
    const Vec2 scale = rect.Size() / sprite->size;
    return std::sqrt(scale.x * scale.y);
}

float Image::AddSlices(Triangles& triangles, const Rect& rect) const {
    // The border runs left, top, right, bottom, while y points up, so the low corner takes x and
    // w.
    const Vec2 low{sprite->border.x, sprite->border.w};
    const Vec2 high{sprite->border.z, sprite->border.y};
    // Corners that have no room shrink alike on both axes, so they stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, 1.0f);
    // With borders of 20 on all sides, a 100 by 30 rectangle and a spriteScale of 1, the height
    // has room for 0.75, so the corners become 15 by 15 and the middle row vanishes.
    const float scale = std::min({spriteScale, room.x, room.y});
    const Rect& uv = sprite->uv;
    const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const Vec2 uvCuts[] = {uv.min, uv.At(low / sprite->size), uv.At(1.0f - high / sprite->size), uv.max};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const auto sliceOf = [column, row](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!sliceOf(cuts).IsEmpty()) {
                AddQuad(triangles, sliceOf(cuts), sliceOf(uvCuts), color);
            }
        }
    }
    return scale;
}

float Image::AddTiles(Triangles& triangles, const Rect& rect) const {
    const Vec2 tile = glm::max(sprite->size * spriteScale, SMALLEST_TILE);
    // With a positive tile, glm::mod gives no negative result, so the first tile starts at or
    // before the edge and leaves no gap: with an offset of 10 and tiles of 64 it starts 54 before.
    const Vec2 origin = rect.min - glm::mod(-tileOffset, tile);
    const glm::ivec2 count = glm::ceil((rect.max - origin) / tile);
    for (int column = 0; column < count.x; ++column) {
        for (int row = 0; row < count.y; ++row) {
            AddCropped(triangles, {origin + tile * Vec2(column, row), origin + tile * Vec2(column + 1, row + 1)}, rect);
        }
    }
    return spriteScale;
}

float Image::AddInProportion(Triangles& triangles, const Rect& rect) const {
    const Vec2 room = rect.Size() / sprite->size;
    const float scale = fit == Fit::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y);
    const Vec2 half = sprite->size * scale / 2.0f;
    AddCropped(triangles, {rect.Center() - half, rect.Center() + half}, rect);
    return scale;
}

void Image::AddCropped(Triangles& triangles, const Rect& whole, const Rect& window) const {
    const Rect part = whole.Intersection(window);
    const auto uvAt = [&](Vec2 point) { return sprite->uv.At((point - whole.min) / whole.Size()); };
    AddQuad(triangles, part, {uvAt(part.min), uvAt(part.max)}, color);
}

void Image::ApplyGradient(Triangles& triangles, const Rect& rect) const {
    if (!bottomColor) {
        return;
    }
    const Color bottom = bottomColor->WithAlpha(bottomColor->a * color.a);
    for (FlatVertex& vertex : triangles) {
        vertex.color = Lerp(bottom, color, InverseLerp(rect.min.y, rect.max.y, vertex.position.y));
    }
}

void Image::ApplyFill(Triangles& triangles, const Rect& rect) const {
    const float sense = fillReversed ? -1 : 1;
    if (fillMethod == FillMethod::Radial) {
        KeepSector(triangles, rect.Center(), fillAmount, sense);
        return;
    }
    const Vec2 axis = fillMethod == FillMethod::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // Only the coordinate along the axis matters to the cut. A reversed horizontal 0.3 cuts at 0.7
    // and keeps the right.
    KeepSide(triangles, rect.At(Vec2(fillReversed ? 1 - fillAmount : fillAmount)), -sense * axis);
}

}  // namespace vantorel
