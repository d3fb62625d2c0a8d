/*
 * Shows the chest in one home screen slot and trades keys for opening it early. Init picks the
 * slot and fills the window from the player's stored chests; after that, countdown and key events
 * from TemporaryStorage keep the clock and the key count current. Countdown events name their
 * slot, and chestIndex, set by Init, decides which of them count here. The window closes itself
 * when the time runs out or when the keys have been paid.
 */
#include "game/ui/menus/chests/ChestUnlockWindow.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/shop/BuyKeysWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/UIChest.h"
#include "game/ui/toolkit/displays/UIClock.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// Gives a copy of the slot's chest, or nothing for an empty slot or an index outside 0 to
// SLOT_COUNT - 1, so callers need no range check of their own.
std::optional<ChestSimple> PendingChest(int slot) {
    if (slot < 0 || slot >= ChestsWrapper::SLOT_COUNT) {
        return std::nullopt;
    }
    return TemporaryStorage::I->PendingChests().chests[slot];
}

}  // namespace

REGISTER_COMPONENT(ChestUnlockWindow);

void ChestUnlockWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("label", label);
    fields.Require("chest", chest);
    fields.Require("clock", clock);
    fields.Require("background", background);
    fields.Require("title", title);
    fields.Require("startUnlock", startUnlock);
    fields.Require("openNow", openNow);
    fields.Add("addKeys", addKeys);
    fields.Require("backgrounds", backgrounds);
    fields.Add("keysToUnlock", keysToUnlock);
}

void ChestUnlockWindow::Create() {
    Window::Create();
    clock->SetColor(Enums::Color::Blue);
    clock->SetLabel("UnlocksIn");
    openNow->SetLabelText("Use");
    openNow->OnTap.Subscribe(this, &ChestUnlockWindow::OpenNow);
    OnOpened.Subscribe(this, &ChestUnlockWindow::OnOpenedChanged);
}

void ChestUnlockWindow::Start() {
    Window::Start();
    TemporaryStorage& player = *TemporaryStorage::I;
    player.ChestCountdownChanged.Subscribe(this, &ChestUnlockWindow::OnCountdown);
    player.KeysChanged.Subscribe(this, &ChestUnlockWindow::UpdateKeys);
    UpdateKeys();
}

void ChestUnlockWindow::Init(int index) {
    chestIndex = index;
    Log::Info("Chest unlock window INit, index: {}", index);
    const auto pending = PendingChest(index);
    if (!pending) {
        Log::Error("The chest unlock window was opened for slot {}, which holds no chest", index);
        SetActive(false);
        return;
    }
    chest->SetRarity(pending->Type);
    // A chest whose unlocking has begun holds the moment it ends, so the clock gets that moment
    // less the present one: ending at 15:00, seen at 14:20, it shows 40 minutes. A chest not yet
    // started shows the full duration for its type.
    if (pending->UnlockTime) {
        clock->SetRemainingTime(*pending->UnlockTime - Clock::I->Now());
    } else {
        clock->SetRemainingTime(std::chrono::minutes(EntryOf(TemporaryStorage::checkUnlockMinutes, pending->Type)));
    }
    UpdateState();
}

void ChestUnlockWindow::UpdateState() {
    const auto pending = PendingChest(chestIndex);
    // An empty slot counts as not started, so the start button shows and the key button hides.
    const bool started = pending && pending->UnlockTime.has_value();
    if (!backgrounds.empty()) {
        background->sprite = backgrounds.front();
    }
    label->SetBottomColor(UILabel::Colors::Blue);
    Helper::Translate(title, "LockedChest");
    title->style = Helper::I->GetFontMaterial(Enums::Color::Blue);
    startUnlock->GetObject().SetActive(!started);
    openNow->GetObject().SetActive(started);
}

void ChestUnlockWindow::UpdateKeys() {
    label->UpdateValue(TemporaryStorage::I->Keys);
}

void ChestUnlockWindow::OnCountdown(TimeSpan timeLeft, int slot, const ChestSimple&) {
    if (slot != chestIndex) {
        return;
    }
    if (timeLeft > TimeSpan::zero()) {
        keysToUnlock = 1;
        // Each event replaces the remaining time, which corrects the value that Init worked out.
        clock->SetRemainingTime(timeLeft);
    } else if (object->IsActive()) {
        SetActive(false);
    }
}

void ChestUnlockWindow::OpenNow() {
    TemporaryStorage& player = *TemporaryStorage::I;
    // With too few keys nothing is spent: the window for buying keys opens, or, if it cannot, the
    // refusal is shown on the button.
    if (player.Keys < keysToUnlock) {
        if (!SharedWindowManager::Open<BuyKeysWindow>()) {
            HomeScreen::Refuse(openNow->GetObject());
        }
        return;
    }
    // The price is taken before the claim, so whatever reacts to the claim sees the reduced count:
    // 3 keys at a price of 1 leave 2.
    player.Keys -= keysToUnlock;
    player.ClaimChest(chestIndex, true);
    SetActive(false);
}

void ChestUnlockWindow::OnOpenedChanged(bool opened) {
    // The addKeys button is an optional field, so a layout may lack it. Its state is refreshed at
    // each opening, because whether offers are shown may have changed since the last one.
    if (!opened || !addKeys) {
        return;
    }
    const bool offers = TemporaryStorage::I->ShowSpecialOffers();
    addKeys->SetInteractable(offers);
    if (addKeys->GetObject().ChildCount() > 0) {
        addKeys->GetObject().Child(0).SetActive(offers);
    }
}

}  // namespace vantorel
