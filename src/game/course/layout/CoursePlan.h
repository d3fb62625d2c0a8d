#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/render/world/FloorCover.h"
#include "engine/scene/Component.h"
#include "game/course/layout/FloorMap.h"
#include "game/course/scenery/SceneryVariation.h"

namespace vantorel {

enum class CourseWorld { Forest, Desert, Storm, River, Lava };

/// A place on the floor along a way to the hole.
struct RoutePoint {
    Vec3 position{0};

    /// The ball does not roll from here to the next point: a pipe, a portal or a jump takes it there.
    bool isLink = false;

    /// The length of the way that is left to the hole.
    float remaining = 0;
};

/// Points about a unit apart.
using Route = std::vector<RoutePoint>;

/// What was laid out, for whoever decorates or plays a course. It sits on the course's root and is complete before the
/// template "courses/scenery/<world>" is added below that root.
class CoursePlan final : public Component {
public:
    /// How far the rails reach out from the floor's edge, and the slab down from its surface.
    static constexpr float RAIL_WIDTH = 0.6f;
    static constexpr float SLAB_DEPTH = 1;

    /// Under a solid rail the slab's side stands out from the floor's edge by this much.
    static constexpr float SLAB_WIDTH = RAIL_WIDTH - 0.14f;

    /// Raised floor stands on pillars, which end this far below the lowest floor.
    static constexpr float PILLAR_DEPTH = 6;

    CourseWorld world = CourseWorld::Forest;
    SceneryVariation scenery;
    FloorMap floor;

    /// The floor's edges as loops, each with the floor on its left. Seen from above they may cross.
    std::vector<std::vector<Vec3>> outlines;

    /// Of the floor's surface.
    Bounds bounds;

    /// The turf and the pond beds, which hide what lies below them.
    std::shared_ptr<const FloorCover> cover;

    /// The lowest of the land within a radius of a point, once the scenery has laid it; none where any of it is sea.
    /// The pillars end in it.
    std::function<std::optional<float>(Vec2 center, float radius)> lowestLand;

    /// Points, about a unit apart, of what stands or flies off the floor, such as pipes and jumps. Scenery keeps clear.
    std::vector<Vec3> clearings;

    /// Points, at most two units apart, of the edges without a solid rail. No land lies below them.
    std::vector<Vec3> drops;

    Vec3 tee{0};
    Vec3 hole{0};

    /// The safe way, from the tee to the hole.
    Route route;

    /// Other ways, each ending on the route or in the hole.
    std::vector<Route> branches;
};

}  // namespace vantorel
