#pragma once

#include <array>
#include <vector>

#include "engine/core/Rect.h"

namespace vantorel {

/// The greatest height of some triangles over each square of a grid on the x-z plane.
class HeightMap {
public:
    static constexpr float EMPTY = -1e9f;

    HeightMap(const Rect& area, float squareSide);

    void Add(const std::array<Vec3, 3>& triangle);

    /// EMPTY outside the area.
    float Over(Vec2 point) const {
        const Vec2 place = (point - origin) * squaresPerUnit;
        const bool isInside = place.x >= 0 && place.y >= 0 && place.x < Vec2(size).x && place.y < Vec2(size).y;
        return isInside ? At(static_cast<int>(place.x), static_cast<int>(place.y)) : EMPTY;
    }

    const std::vector<float>& Heights() const { return heights; }
    float At(int column, int row) const { return heights[row * size.x + column]; }
    Vec2 CenterOf(int column, int row) const { return origin + (Vec2(column, row) + 0.5f) / squaresPerUnit; }

    const glm::ivec2 size;

private:
    Vec2 origin;
    float squaresPerUnit;
    std::vector<float> heights;
};

}  // namespace vantorel
