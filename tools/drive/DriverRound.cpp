#include <fmt/format.h>

#include "drive/Driver.h"
#include "game/course/round/SceneController.h"
#include "game/ui/hud/UIController.h"

namespace vantorel {
namespace {

constexpr double LONGEST_LOAD_SECONDS = 2;

}  // namespace

void Driver::StartCourse(const std::string& name) {
    if (!WaitUntil([] { return UIController::I != nullptr; }, LONGEST_LOAD_SECONDS)) {
        throw std::runtime_error("the match's scene is not loaded");
    }
    UIController::I->OnLevelSelected(name);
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
