/*
 * Plays the click sound and leaves the folding to BottomBarGame, so the button keeps no state of
 * its own.
 */
#include "game/ui/hud/bar/ExpandButton.h"

#include "engine/scene/ComponentType.h"
#include "game/ui/hud/BottomBarGame.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {

REGISTER_COMPONENT(ExpandButton);

void ExpandButton::OnClick(const PointerEvent&) {
    SoundController::I->PlaySound(Enums::Sounds::Click);
    BottomBarGame::I->ExpandButtonPressed();
}

}  // namespace vantorel
