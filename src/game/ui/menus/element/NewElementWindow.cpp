/*
 * Fills a window for a newly opened element and runs the caller's callback once when the window
 * closes. Init stores the callback and sets the art, the hint, the title and the booster badges;
 * the OnOpened handler from Create waits for the close and then makes the call. The claim button
 * does no more than close the window, so every way of closing takes the same path.
 */
#include "game/ui/menus/element/NewElementWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UIBooster.h"

namespace vantorel {

REGISTER_COMPONENT(NewElementWindow);

void NewElementWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("background", background);
    fields.Require("elementIcon", elementIcon);
    fields.Require("elementNameText", elementNameText);
    fields.Require("claimButton", claimButton);
    fields.Require("rewards", rewards);
    fields.Require("crownIcon", crownIcon);
    fields.Require("emotesIcon", emotesIcon);
    fields.Require("boosters", boosters);
    fields.Require("elementHint", elementHint);
}

void NewElementWindow::Create() {
    Window::Create();
    // The claim button is also the window's close button, which the base wires.
    if (claimButton.Get() != closeButton.Get()) {
        claimButton->OnTap.Subscribe(this, [this] { SetActive(false); });
    }
    OnOpened.Subscribe(this, [this](bool opened) {
        if (!opened && onClaimed) {
            // The member is emptied before the call, so a second close cannot claim twice, and a
            // callback that calls Init again keeps the new callback it sets.
            std::exchange(onClaimed, {})();
        }
    });
}

void NewElementWindow::Start() {
    Window::Start();
    claimButton->TapSound = Enums::Sounds::ClickClaim;
}

void NewElementWindow::Init(char element, const BoosterMinutes& minutes, std::function<void()> claimed) {
    onClaimed = std::move(claimed);
    background->sprite = Helper::I->GetElementBackground(element);
    elementIcon->sprite = Helper::I->GetElementIcon(element);
    elementHint->SetHint(Helper::GetElementHint(element));
    // The title's key is the prefix with the element's letter added, so 'x' gives "Levelsx". The
    // std::string is needed, because adding a char to a literal would move a pointer instead.
    Helper::Translate(elementNameText.Get(), std::string("Levels") + element);
    rewards->SetActive(std::ranges::any_of(minutes, [](int amount) { return amount > 0; }));
    const bool secondGame = OnboardingController::I->Stage() == OnboardingStage::SecondGame;
    crownIcon->SetActive(secondGame);
    emotesIcon->SetActive(secondGame);
    // The index serves as badge, minutes entry and Enums::Booster value alike, so all three must
    // keep one order. With minutes {0, 15, 0} the rewards show, but only the second badge is
    // active.
    for (std::size_t kind = 0; kind < boosters.size(); ++kind) {
        UIBooster& badge = *boosters[kind];
        badge.GetObject().SetActive(minutes[kind] > 0);
        if (minutes[kind] > 0) {
            badge.Init(static_cast<Enums::Booster>(kind), minutes[kind]);
        }
    }
}

}  // namespace vantorel
