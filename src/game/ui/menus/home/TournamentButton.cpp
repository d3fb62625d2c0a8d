/*
 * Draws a home screen button in one of two states, counting down or ready to claim. SetCanClaim
 * switches the look, and UpdateTime writes the countdown only in the first state. Changes to the
 * badge go on to the HomeScreen, which must exist by then, for its own count.
 */
#include "game/ui/menus/home/TournamentButton.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/UIChest.h"

namespace vantorel {
namespace {

constexpr float REMOVE_SECONDS = 0.25f;

}  // namespace

REGISTER_COMPONENT(TournamentButton);

void TournamentButton::Describe(Fields& fields) {
    CustomButton::Describe(fields);
    fields.Add("background", background);
    fields.Add("label", label);
    fields.Add("backgrounds", backgrounds);
    fields.Add("labels", labels);
    fields.Require("timeText", timeText);
    fields.Require("notification", notification);
    fields.Add("chest", chest);
    fields.Add("lockIcon", lockIcon);
}

void TournamentButton::SetNotification(bool active) {
    notification->alpha = active ? 1 : 0;
    notificationActive = active;
    HomeScreen::I->UpdateHomeNotifications();
}

bool TournamentButton::GetNotification() const {
    return object->IsActive() && notificationActive;
}

void TournamentButton::SwitchNotificationPosition() {
    // Mirrors the badge to the other side, 40 to -40; a second call puts it back.
    notification->GetObject().position.x *= -1;
}

void TournamentButton::UpdateTime(TimeSpan time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    // The text is rebuilt only when the whole second changes: 12.9 and 12.1 both floor to 12, and
    // the second of them is skipped.
    if (!canClaim && std::exchange(shownTime, seconds) != seconds) {
        timeText->text = Helper::FormatTime(time);
    }
}

void TournamentButton::Remove() {
    Pressed(false, false);
    // Taps are shut off first, since the button stays alive for the quarter second of shrinking.
    SetInteractable(false);
    TweenScale(object, 0, REMOVE_SECONDS)
        .Ease(Ease::Linear)
        .OnUpdate(this, [this] { OnAnimation.Raise(); })
        .OnComplete(this, [this] { object->Destroy(); });
}

void TournamentButton::SetChest(Enums::Rarity rarity) {
    chest->SetRarity(rarity);
}

void TournamentButton::SetCanClaim(bool value, bool initial) {
    if (std::exchange(canClaim, value) == value && !initial) {
        return;
    }
    if (canClaim) {
        Helper::Translate(timeText, "Claim");
        // Forgets the last second shown, so that a later countdown replaces "Claim" even if it
        // starts on that same second.
        shownTime.reset();
        chest->StartAnim();
    }
    background->sprite = backgrounds[canClaim ? 1 : 0];
    label->sprite = labels[canClaim ? 1 : 0];
    timeText->style = Helper::I->GetFontMaterial(canClaim ? Enums::Color::Yellow : Enums::Color::Blue);
    lockIcon->SetActive(!canClaim);
}

}  // namespace vantorel
