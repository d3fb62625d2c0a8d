/*
 * Moves an object to and fro along a path, easing in and out of each leg and pausing at the
 * points. Create works out the share of each leg that one call of Move covers; too short a path
 * leaves `speeds` empty, which keeps Move idle.
 */
#include "game/course/elements/FollowPoints.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {

REGISTER_COMPONENT(FollowPoints);

void FollowPoints::Describe(Fields& fields) {
    fields.Require("path", path);
    fields.Add("ignoreY", ignoreY);
    fields.Add("speed", speed);
    fields.Add("pause1", pause1);
    fields.Add("pause2", pause2);
}

void FollowPoints::Create() {
    if (path.size() < 2) {
        Log::Error("{} needs a path of two points or more", object->Path());
        return;
    }
    PlaceAt(path.front()->WorldPosition());
    for (std::size_t next = 1; next < path.size(); ++next) {
        const float length = glm::distance(path[next - 1]->WorldPosition(), path[next]->WorldPosition());
        // At speed 0.05 a leg of 2 units advances by 0.025 a call, so it takes 40. A leg without
        // length is done in one.
        speeds.push_back(length > 0 ? speed / length : 1);
    }
}

void FollowPoints::Move() {
    if (speeds.empty()) {
        return;
    }
    if (currentPause > 0) {
        currentPause -= STEP_SECONDS;
        return;
    }
    // Three points are visited as 0, 1, 2, 1, 0.
    goingForward = pointIndex == 0 || (goingForward && pointIndex + 1 < path.size());
    const std::size_t target = goingForward ? pointIndex + 1 : pointIndex - 1;
    PlaceAt(Lerp(path[pointIndex]->WorldPosition(), path[target]->WorldPosition(), glm::smoothstep(0.0f, 1.0f, t)));
    // A leg is stored under its lower point, whichever way it is travelled.
    t += speeds[std::min(pointIndex, target)];
    if (t >= 1) {
        t = 0;
        pointIndex = target;
        currentPause = goingForward ? pause1 : pause2;
    }
}

void FollowPoints::PlaceAt(Vec3 position) {
    if (ignoreY) {
        position.y = object->WorldPosition().y;
    }
    object->SetWorldPosition(position);
}

}  // namespace vantorel
