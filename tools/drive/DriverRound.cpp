#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/scene/GameTime.h"
#include "game/course/round/SceneController.h"
#include "game/devtools/LevelSelectController.h"
#include "game/startup/DevelopOptions.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/menus/home/HomeScreen.h"

namespace vantorel {
namespace {

constexpr double LONGEST_INTRO_SECONDS = 10;
constexpr double LONGEST_LOAD_SECONDS = 2;

/// Of a physics step: nearer than this to one, a frame falls on it.
constexpr float STEP_ALIGNED = 1e-4f;

}  // namespace

bool Driver::IsHomeUp() {
    return HomeScreen::I && HomeScreen::I->MenuLoaded;
}

void Driver::StartCourse(const std::string& name) {
    if (!WaitUntil([] { return UIController::I != nullptr; }, LONGEST_LOAD_SECONDS)) {
        throw std::runtime_error("the match's scene is not loaded");
    }
    if (!DevelopOptions::I->developMenu) {
        // The game leads into the menu by itself, which would then cover the course.
        WaitUntil(IsHomeUp, LONGEST_INTRO_SECONDS);
    }
    // On a frame that a physics step falls on, so that the course's steps line up with the frames in the same way
    // however long the menus took to build: a golfer's round then plays out the same.
    WaitUntil([] { return GameTime::I->StepShare() < STEP_ALIGNED; }, STEP_SECONDS * 10);
    LevelSelectController::OnLevelSelected(name);
    WaitUntil([] { return !SceneController::I->loadingGameLevel; }, LONGEST_LOAD_SECONDS);
    if (!SceneController::I->CurrentLevel()) {
        throw std::runtime_error(fmt::format("the course \"{}\" did not load", name));
    }
}

void Driver::Putt() {
    if (!golfer.Putt()) {
        throw std::runtime_error("no shot can be fired");
    }
}

}  // namespace vantorel
