/*
 * Declares the parts of a course that its template fills in, and gathers the camera anchors from
 * them anew at each call.
 */
#include "game/course/layout/LevelComponentsContainer.h"

#include "engine/render/camera/DollyCart.h"
#include "engine/scene/Fields.h"
#include "game/course/camera/CameraAnchor.h"
#include "game/course/elements/GhostObject.h"
#include "game/course/elements/MovingObstacle.h"
#include "game/course/round/HoleComponentsContainer.h"

namespace vantorel {

REGISTER_COMPONENT(LevelComponentsContainer);

void LevelComponentsContainer::Describe(Fields& fields) {
    fields.Add("renderDepthTexture", renderDepthTexture);
    fields.Add("GemsCount", GemsCount);
    fields.Add("BallStartPosition", BallStartPosition);
    fields.Add("BallInHoleCameraTarget", BallInHoleCameraTarget);
    // Required, unlike the others, because GetCameraAnchors goes through it without a test.
    fields.Require("Hole", Hole);
    fields.Add("GhostObjects", GhostObjects);
    fields.Add("spawnPositions", spawnPositions);
    fields.Add("cameraAnchorsParent", cameraAnchorsParent);
    fields.Add("levelFlyoverPath", levelFlyoverPath);
    fields.Add("dollyCart", dollyCart);
    fields.Add("gemsParent", gemsParent);
    fields.Add("customFlyoverDuration", customFlyoverDuration);
    fields.Add("movingObstacles", movingObstacles);
}

std::vector<Ref<CameraAnchor>> LevelComponentsContainer::GetCameraAnchors() const {
    std::vector<Ref<CameraAnchor>> anchors;
    // Without a parent, or with an inactive one, the hole's anchor is the only entry, so the list
    // is not empty in either case.
    if (cameraAnchorsParent && cameraAnchorsParent->IsActive()) {
        std::ranges::copy(cameraAnchorsParent->GetAllInChildren<CameraAnchor>(), std::back_inserter(anchors));
    }
    // Must stay last, since a later place in the list means a higher priority.
    anchors.push_back(Hole->CameraAnchor);
    return anchors;
}

}  // namespace vantorel
