#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vantorel {

class CameraAnchor;
class DollyCart;
class DollyPath;
class GhostObject;
class HoleComponentsContainer;
class MovingObstacle;

/// Sits on a course's root, and is where the match finds the parts of that course.
class LevelComponentsContainer final : public Component {
public:
    void Describe(Fields& fields) override;

    /// In rising priority: the active anchors below `cameraAnchorsParent`, then the hole's.
    std::vector<Ref<CameraAnchor>> GetCameraAnchors() const;

    bool renderDepthTexture = false;
    int GemsCount = 0;

    /// For a course without spawn positions.
    Ref<Object> BallStartPosition;
    Ref<Object> BallInHoleCameraTarget;
    Ref<HoleComponentsContainer> Hole;
    std::vector<Ref<GhostObject>> GhostObjects;

    /// Where the centres of the six balls start.
    std::vector<Ref<Object>> spawnPositions;
    Ref<Object> cameraAnchorsParent;

    /// Waypoint 0 is the tee end. Without a path there is no flyover.
    Ref<DollyPath> levelFlyoverPath;
    Ref<DollyCart> dollyCart;
    Ref<Object> gemsParent;

    /// In seconds; 0 or less leaves it to the number of waypoints.
    float customFlyoverDuration = -1;
    std::vector<Ref<MovingObstacle>> movingObstacles;
};

}  // namespace vantorel
