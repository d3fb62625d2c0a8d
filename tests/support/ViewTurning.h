#pragma once

#include <functional>

#include "drive/Driver.h"
#include "engine/core/Math.h"
#include "engine/render/camera/Camera.h"
#include "game/course/camera/CameraController.h"
#include "game/course/round/HoleController.h"

namespace vantorel {

/// Degrees between the view and the way to the hole, on the ground.
inline float DegreesOffHole() {
    const Object& camera = CameraController::I->camera->GetObject();
    const Vec3 level{1, 0, 1};
    const Vec3 toHole = HoleController::I->GetHolePosition() - camera.WorldPosition();
    return std::abs(SignedAngle(toHole * level, camera.Forward() * level, UP));
}

/// Drags over the course while `asked` holds, at most `tries` times, halving the stroke and turning back whenever the
/// view turns away.
inline void TurnTowardHole(Driver& driver, int tries, const std::function<bool()>& asked) {
    float stroke = 120;
    for (int tried = 0; tried < tries && asked(); ++tried) {
        const float before = DegreesOffHole();
        driver.Drag(Vec2(270 - stroke / 2, 400), Vec2(270 + stroke / 2, 400));
        driver.Wait(0.2);
        if (DegreesOffHole() > before) {
            stroke = -stroke / 2;
        }
    }
}

}  // namespace vantorel
