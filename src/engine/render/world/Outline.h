#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace vantorel {

/// The corners of a closed shape that does not cross itself, either way round.
using Outline = std::vector<Vec2>;

/// Counter-clockwise, starting on the x axis.
Outline CircleOutline(Vec2 center, float radius, int sides);

Outline Clockwise(Outline outline);

/// Clockwise triangles that cover an outline but not its holes, which lie inside it and apart from each other.
std::vector<std::array<Vec2, 3>> Triangulate(const Outline& outline, const std::vector<Outline>& holes = {});

}  // namespace vantorel
