#include "game/ui/hud/BottomBarGame.h"

#include "engine/scene/Fields.h"
#include "game/course/round/LevelController.h"

namespace vantorel {

REGISTER_COMPONENT(BottomBarGame);

void BottomBarGame::Describe(Fields& fields) {
    fields.Require("overlay", overlay);
    fields.AddHandler("Resume", [this] { Pause(false); });
}

void BottomBarGame::Pause(bool pause) {
    Page = pause ? Pages::Settings : Pages::Main;
    if (pause) {
        LevelController::I->Pause(true);
    } else {
        LevelController::I->Unpause(true);
    }
    overlay->SetActive(pause);
}

void BottomBarGame::Create() {
    I = this;
}

}  // namespace vantorel
