/*
 * Lets a tester set the club's stat levels with rows of buttons and the jump angle with a slider.
 * A tap goes through the club's own setter, then the magnet is updated and the buttons are
 * coloured from the club's present levels. The colours are also refreshed when a game level has
 * loaded.
 */
#include "game/devtools/ClubTestingUIController.h"

#include "engine/ui/graphics/Image.h"
#include "game/course/ball/ClubController.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/HoleController.h"
#include "game/course/round/SceneController.h"
#include "game/devtools/TuningSlider.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {
namespace {

// Pairs the field a level is read from with the setter that changes it, so that the buttons can
// treat all stats alike.
struct Stat {
    int ClubController::*level;
    void (*set)(ClubController& club, int level);
};

// The order must match that of buttonGroups, which is used with the same index. There may be no
// more groups than entries here.
constexpr Stat STATS[] = {
    {&ClubController::powerLevel, [](ClubController& club, int level) { club.SetPowerLevel(level); }},
    {&ClubController::overpowerLevel, [](ClubController& club, int level) { club.SetOverpowerLevel(level); }},
    {&ClubController::accuracyLevel, [](ClubController& club, int level) { club.SetAccuracyLevel(level); }},
    {&ClubController::guidelineLevel, [](ClubController& club, int level) { club.SetGuidelineLevel(level); }},
};

}  // namespace

REGISTER_COMPONENT(ClubTestingUIController);

void ClubTestingUIController::Describe(Fields& fields) {
    fields.Require("buttonGroups", buttonGroups);
    fields.Require("jumpAngleSlider", jumpAngleSlider);
    fields.Add("defaultColor", defaultColor);
    fields.Add("selectedColor", selectedColor);
}

void ClubTestingUIController::UpdateHighlightedButtons() {
    const ClubController& club = *PlayerController::I->clubController;
    for (std::size_t stat = 0; stat < buttonGroups.size(); ++stat) {
        // A button's place in its group is the level it stands for, so the first child is level 0.
        for (int level = 0; level < buttonGroups[stat]->ChildCount(); ++level) {
            const bool isSelected = level == club.*STATS[stat].level;
            buttonGroups[stat]->Child(level).Get<Image>()->color = isSelected ? selectedColor : defaultColor;
        }
    }
}

void ClubTestingUIController::Create() {
    I = this;
}

void ClubTestingUIController::Start() {
    for (std::size_t stat = 0; stat < buttonGroups.size(); ++stat) {
        for (int level = 0; level < buttonGroups[stat]->ChildCount(); ++level) {
            CustomButton& button = *buttonGroups[stat]->Child(level).Get<CustomButton>();
            // The stat and level are copied into the handler, because the loop variables are gone
            // by the time of a tap.
            button.OnTap.Subscribe(this, [this, stat, level] { OnLevelSelected(stat, level); });
        }
    }
    UpdateHighlightedButtons();
    SceneController::I->gameLevelLoaded.Subscribe(this, &ClubTestingUIController::UpdateHighlightedButtons);
    // The slider gets the player's present angle before the handler is attached, so showing it
    // does not write the angle back.
    jumpAngleSlider->Show(PlayerController::I->jumpAngle);
    jumpAngleSlider->Changed.Subscribe(this, [](float angle) { PlayerController::I->jumpAngle = angle; });
}

void ClubTestingUIController::OnLevelSelected(std::size_t stat, int level) {
    STATS[stat].set(*PlayerController::I->clubController, level);
    HoleController::I->UpdateMagnet();
    // Reads the level back from the club, so the highlight shows what the setter stored and not
    // merely what was tapped.
    UpdateHighlightedButtons();
}

}  // namespace vantorel
