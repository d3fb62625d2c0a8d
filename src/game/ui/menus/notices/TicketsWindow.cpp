/*
 * Leads the player on from a window whose main button has two meanings. With a rank to claim it
 * shows the NewRank text and goes to the trophy road, otherwise it shows Play and opens level
 * entry. The refill button offers the shop when its coin check fails.
 */
#include "game/ui/menus/notices/TicketsWindow.h"

#include "engine/scene/Fields.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {

REGISTER_COMPONENT(TicketsWindow);

void TicketsWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("coinsLabel", coinsLabel);
    fields.Require("playButton", playButton);
    fields.Require("refillButton", refillButton);
}

void TicketsWindow::Create() {
    Window::Create();
    // Chosen anew at each opening, since the rank may have changed since the last one.
    OnOpened.Subscribe(this, [this](bool opened) {
        if (opened) {
            playButton->SetContentTextTranslated(HomeScreen::I->CanClaimTrophyRoadRank ? "NewRank" : "Play");
        }
    });
}

void TicketsWindow::Start() {
    Window::Start();
    coinsLabel->UpdateValue(TemporaryStorage::I->Coins);
    playButton->OnTap.Subscribe(this, &TicketsWindow::Play);
    refillButton->OnTapCoinsCheck.Subscribe(this, [](bool affordable) {
        if (!affordable) {
            ShopWindow::Offer(ShopItemOrder::NoCoins);
        }
    });
}

// Asks for the rank again at the tap instead of relying on the button's text, and closes this
// window before moving on.
void TicketsWindow::Play() {
    SetActive(false);
    if (HomeScreen::I->CanClaimTrophyRoadRank) {
        HomeScreen::I->mainBar->SwitchScreen(HomeScreen::TROPHY_ROAD);
    } else {
        SharedWindowManager::Open<LevelEntryWindow>();
    }
}

}  // namespace vantorel
