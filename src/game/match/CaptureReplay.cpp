#include "game/match/CaptureReplay.h"

#include "engine/scene/ComponentType.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/LevelController.h"

namespace vantorel {

REGISTER_COMPONENT(CaptureReplay);

float CaptureReplay::GetElapsedPlayTime() const {
    return LevelController::I->GetRoundGameplayTime();
}

void CaptureReplay::Start() {
    HoleController::I->ballInHole.Subscribe(this, [this] { replay.timeToHole = GetElapsedPlayTime(); });
}

}  // namespace vantorel
