/*
 * Lets the player browse the open worlds and pay coins to wish for one, with the wish itself kept
 * in TemporaryStorage. The window holds only elementIndex, a position in the string of unlocked
 * elements, where each character is one world. Browsing moves the index and UpdateElement redraws
 * from it, while UpdateScreen switches the look between a running wish and none. Activate charges
 * the price, stores the wish and then has new levels generated.
 */
#include "game/ui/menus/machine/LevelEntryWishWindow.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/EconomyTables.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/shop/ShopWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UIClock.h"
#include "game/ui/toolkit/displays/UILabel.h"

namespace vantorel {
namespace {

// Both values index the two-entry backgrounds array.
constexpr int NO_WISH_LOOK = 0;
constexpr int WISH_LOOK = 1;

// A wish runs for as long as an end time is stored; the time itself is not compared with the clock
// here.
bool IsWishRunning() {
    return TemporaryStorage::I->elementWishEndTime.has_value();
}

}  // namespace

REGISTER_COMPONENT(LevelEntryWishWindow);

void LevelEntryWishWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("uiLabel", uiLabel);
    fields.Require("uiClock", uiClock);
    fields.Require("background", background);
    fields.Require("backgrounds", backgrounds);
    fields.Require("icon", icon);
    fields.Require("elementName", elementName);
    fields.Require("title", title);
    fields.Require("previousButton", previousButton);
    fields.Require("nextButton", nextButton);
    fields.Require("activateButton", activateButton);
    fields.Require("anim", anim);
}

// The modulo keeps an old index valid if the string is shorter than before: index 4 with three
// worlds gives 1. With no world open it falls back to 'A', which also avoids a modulo by zero.
char LevelEntryWishWindow::ShownElement() const {
    const std::string unlocked = TemporaryStorage::I->UnlockedElements();
    return unlocked.empty() ? 'A' : unlocked.at(static_cast<std::size_t>(elementIndex) % unlocked.size());
}

void LevelEntryWishWindow::Create() {
    Window::Create();
    OnOpened.Subscribe(this, &LevelEntryWishWindow::OnWindowOpened);
    previousButton->OnTap.Subscribe(this, [this] { Browse(-1); });
    nextButton->OnTap.Subscribe(this, [this] { Browse(1); });
    activateButton->OnTapCoinsCheck.Subscribe(this, &LevelEntryWishWindow::Activate);
    elementIndex = IndexOfWish();
    activateButton->SetLabelText(EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE);
    UpdateElement();
    UpdateScreen();
}

void LevelEntryWishWindow::Start() {
    Window::Start();
    CloseOnRequest();
    TemporaryStorage& player = *TemporaryStorage::I;
    player.ElementWishReset.Subscribe(this, &LevelEntryWishWindow::UpdateScreen);
    player.ElementWishCountdownChanged.Subscribe(this, [this](TimeSpan left) { uiClock->SetRemainingTime(left); });
    player.CoinsChanged.Subscribe(this, [this](const int& coins) { uiLabel->UpdateValue(coins); });
    uiLabel->UpdateValue(player.Coins);
}

// The wish and the open worlds may have changed since the last showing, so the index is looked up
// afresh and browsing without paying is forgotten.
void LevelEntryWishWindow::OnWindowOpened(bool opened) {
    if (!opened) {
        return;
    }
    elementIndex = IndexOfWish();
    UpdateScreen();
    UpdateElement();
}

// A wish that is not among the open worlds gives 0, the first world.
int LevelEntryWishWindow::IndexOfWish() const {
    const std::string unlocked = TemporaryStorage::I->UnlockedElements();
    const std::size_t found = unlocked.find(TemporaryStorage::I->ElementWish());
    return found == std::string::npos ? 0 : static_cast<int>(found);
}

// Wraps at both ends. Adding count keeps the sum from going negative: from 0 with step -1 and
// three worlds, (0 - 1 + 3) % 3 is 2. The minimum of 1 guards the modulo when no world is open.
void LevelEntryWishWindow::Browse(int step) {
    const int count = std::max(static_cast<int>(TemporaryStorage::I->UnlockedElements().size()), 1);
    elementIndex = (elementIndex + step + count) % count;
    UpdateElement();
    anim->Play(0);
}

void LevelEntryWishWindow::UpdateElement() {
    const char element = ShownElement();
    icon->sprite = Helper::I->GetElementIcon(element);
    Helper::Translate(elementName, std::string("Levels") + element);
    // While a wish runs the player may turn it to another world for free.
    if (IsWishRunning() && TemporaryStorage::I->ElementWish() != element) {
        // Written only when it differs, so redrawing the world already wished for leaves the
        // storage alone.
        TemporaryStorage::I->SetElementWish(element);
    }
}

void LevelEntryWishWindow::UpdateScreen() {
    const bool running = IsWishRunning();
    background->sprite = backgrounds[running ? WISH_LOOK : NO_WISH_LOOK];
    Helper::Translate(title, running ? "ElementChanceIncreased" : "IncreaseElementChance");
    elementName->style = Helper::I->GetFontMaterial(running ? Enums::Color::Yellow : Enums::Color::Blue);
    if (running) {
        activateButton->SetContentTextTranslated("RerollLevels");
    } else {
        activateButton->SetContentTextTranslated("ActivateFor",
                                                 " " + std::to_string(EconomyTables::ELEMENT_WISH_HOURS) + "h");
    }
    uiClock->GetObject().SetActive(running);
    uiLabel->SetBottomColor(running ? UILabel::Colors::Red : UILabel::Colors::Blue);
}

// With a wish running, the same price buys a reroll and adds no time to the wish.
void LevelEntryWishWindow::Activate(bool hasCoins) {
    if (!hasCoins) {
        ShopWindow::Offer(ShopItemOrder::NoCoins);
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    // Read before any minutes are added, because the level generation below still needs to know
    // which case this was.
    const bool wasRunning = IsWishRunning();
    if (!wasRunning) {
        player.AddElementWishMinutes(EconomyTables::ELEMENT_WISH_HOURS * 60);
    }
    player.Coins -= EconomyTables::ELEMENT_WISH_ACTIVATE_PRICE;
    // The wish must be stored before the levels are generated, so that the draw can take the
    // chosen world into account.
    player.SetElementWish(ShownElement());
    player.GenerateLevels(false, wasRunning ? 2 : 1);
    SetActive(false);
}

}  // namespace vantorel
