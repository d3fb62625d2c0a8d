#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CameraAnchor;
class LevelComponentsContainer;

/// Picks the anchor that the play camera turns toward: of those the ball is in, the one farthest along the course.
class AnchorsController final : public Component {
public:
    static inline Ref<AnchorsController> I;

    void EntredAnchorTrigger(CameraAnchor& anchor);
    void LeftAnchorTrigger(CameraAnchor& anchor);

    /// From the ball to the current anchor's target; zero when there is none.
    Vec3 GetToAnchor() const;
    Vec3 GetCurrentAnchorTargetPosition() const;

    /// -1 for an anchor that is not this course's.
    int GetAnchorPriority(const CameraAnchor* anchor) const;

    Ref<CameraAnchor> currentAnchor;

    /// Stays set until the next course loads.
    bool reachedHoleAnchor = false;

private:
    void Create() override;

    void OnGameLevelLoaded(LevelComponentsContainer& level);
    void OnGameLevelWillUnload();
    void UpdateActiveAnchor();

    /// In rising priority.
    std::vector<Ref<CameraAnchor>> anchors;
    std::vector<Ref<CameraAnchor>> activeAnchors;
};

}  // namespace vantorel
