/*
 * Sells lost gems back for coins. Init fills the window for one loss, Start connects the button
 * and the coin display, and Buy either sends the player to the shop or makes the exchange, reports
 * it and hides the window.
 */
#include "game/ui/hud/windows/LostGemsWindow.h"

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/gems/GemsMadnessManager.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/RewardPreview.h"
#include "game/ui/toolkit/displays/UILabel.h"

namespace vantorel {

REGISTER_COMPONENT(LostGemsWindow);

void LostGemsWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("progressBar", progressBar);
    fields.Require("label", label);
    fields.Require("gemsText", gemsText);
    fields.Require("nextReward", nextReward);
    fields.Require("gainButton", gainButton);
}

void LostGemsWindow::Init(int lostGems, std::function<void()> claimed) {
    // Set first, since Price reads it for the button's label.
    gems = lostGems;
    onClaimed = std::move(claimed);
    gemsText->text = Helper::FormatNumber(gems);
    gainButton->SetLabelText(Price());

    int targetGems = 0;
    int currentGems = 0;
    GemsMadnessManager::I->GetCurrentProgress(targetGems, currentGems);
    progressBar->Setup(targetGems);
    // Shows the progress as it would be after buying: with a target of 50, 45 gems held and 10
    // lost, the bar stands at 50, not 55.
    progressBar->Set(std::min(currentGems + gems, targetGems));
    nextReward->Show(GemsMadnessManager::I->GetCurrentReward());
}

void LostGemsWindow::Start() {
    Window::Start();
    gainButton->OnTapCoinsCheck.Subscribe(this, &LostGemsWindow::Buy);
    TemporaryStorage::I->CoinsChanged.Subscribe(this, &LostGemsWindow::UpdateCoins);
    // The subscription only tells of later changes, so the first value is drawn here.
    UpdateCoins();
}

void LostGemsWindow::UpdateCoins() {
    label->UpdateValue(TemporaryStorage::I->Coins);
}

int LostGemsWindow::Price() const {
    return gems * TemporaryStorage::LOST_GEMS_PRICE_MULTIPLIER;
}

void LostGemsWindow::Buy(bool affordable) {
    if (!affordable) {
        // The window is not hidden on this path, and nothing is charged.
        ShopWindow::Offer(ShopItemOrder::NoCoins);
        return;
    }
    TemporaryStorage::I->Coins -= Price();
    TemporaryStorage::I->Gems += gems;
    // Calling an empty std::function throws, so the callback is tested first.
    if (onClaimed) {
        onClaimed();
    }
    SetActive(false);
}

}  // namespace vantorel
