/*
 * Builds one button for each listed course and starts the course that is tapped. Create spawns the
 * buttons into `list`, each with its level's name and world as template arguments. A tap goes to
 * the static OnLevelSelected, which clears away a running match, the menu and the loading screen
 * around the start of the level.
 */
#include "game/devtools/LevelSelectController.h"

#include "engine/scene/Scenes.h"
#include "game/course/round/SceneController.h"
#include "game/match/MatchController.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/toolkit/MenuActivator.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {
namespace {

constexpr char BUTTON_TEMPLATE[] = "scenes/develop/level_button";
constexpr std::array WORLDS = {"forest", "desert", "storm", "river", "lava"};

// The first matching prefix wins: "desert_02" gives "desert", and a name that starts with none of
// the worlds gives "any".
std::string WorldOf(const std::string& levelName) {
    for (const char* world : WORLDS) {
        if (levelName.starts_with(world)) {
            return world;
        }
    }
    return "any";
}

}  // namespace

REGISTER_COMPONENT(LevelSelectController);

void LevelSelectController::Describe(Fields& fields) {
    fields.Require("list", list);
    fields.AddHandler("Close", [this] { object->SetActive(false); });
}

void LevelSelectController::OnLevelSelected(const std::string& levelName) {
    // A running match is left before the new level is opened.
    if (MatchController::I->playingMatch) {
        GameController::I->LeaveMatch();
    }
    UIController::I->OnLevelSelected(levelName);
    // The menu may not exist at this point, for instance during a match.
    if (MenuActivator::I) {
        MenuActivator::I->HideMenu();
    }
    Loading::I->Close();
}

void LevelSelectController::Create() {
    for (const std::string& levelName : SceneController::ListGameLevels()) {
        AddButton(levelName);
    }
}

void LevelSelectController::AddButton(const std::string& levelName) {
    const Scenes::Arguments arguments = {{"level", levelName}, {"world", WorldOf(levelName)}};
    // If a button cannot be spawned, its course is left out and the others still get theirs.
    if (const Object* button = Scenes::I->Spawn(BUTTON_TEMPLATE, *list, arguments)) {
        // The name is copied into the callback, which outlives this call.
        button->Get<CustomButton>()->OnTap.Subscribe(this, [levelName] { OnLevelSelected(levelName); });
    }
}

}  // namespace vantorel
