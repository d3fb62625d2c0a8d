/*
 * Keeps three treasure tiles in a chain, one unlocked in `top` and the locked ones queued in
 * `items`. A claim empties `top`, moves the stored counter on and appends a new tile at the bottom
 * before the old one folds away. When the fold ends, the front of the queue becomes the new top
 * and is unlocked. The counter in TemporaryStorage is the base from which each tile's reward is
 * looked up.
 */
#include "game/ui/menus/treasure/GoldenTreasureWindow.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/treasure/GoldenTreasureItem.h"
#include "game/ui/toolkit/displays/UILabel.h"

namespace vantorel {
namespace {

/// Tiles on show: the one to take and two locked ones below it.
constexpr int TILES_SHOWN = 3;

}  // namespace

REGISTER_COMPONENT(GoldenTreasureWindow);

void GoldenTreasureWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Require("timeLabel", timeLabel);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("content", content);
}

void GoldenTreasureWindow::Create() {
    Window::Create();
    items.clear();
    for (int ahead = 0; ahead < TILES_SHOWN; ++ahead) {
        SpawnItem(ahead == 0, ahead);
    }
}

void GoldenTreasureWindow::Start() {
    Window::Start();
    TemporaryStorage::I->GoldenTreasureCountdownChanged.Subscribe(
        this, [this](TimeSpan left) { timeLabel->SetRemainingTime(left); });
    OnOpened.Subscribe(this, [](bool opened) {
        // The event also reports openings; the home screen's notice is refreshed on closing, if
        // that screen exists.
        if (!opened && HomeScreen::I) {
            HomeScreen::I->UpdateGoldenTreasureNotification();
        }
    });
}

void GoldenTreasureWindow::SpawnItem(bool initial, int ahead) {
    GoldenTreasureItem& item = Instantiate(*itemPrefab, *content);
    // Named after its place in the chain, so that each tile can be told apart.
    item.GetObject().name = "Treasure" + std::to_string(TemporaryStorage::I->GoldenTreasureCounter + ahead);
    item.GetObject().SetActive(true);
    item.SetParent(*content);
    // The callback holds a Ref and tests it, since the tile can be destroyed while the callback is
    // still around.
    item.Init(TemporaryStorage::I->GetGoldenTreasureReward(ahead), [this, tile = Ref<GoldenTreasureItem>(&item)] {
        if (tile) {
            ClaimTop(*tile);
        }
    });
    if (!initial) {
        items.emplace_back(&item);
        return;
    }
    top = &item;
    item.Unlock();
    isFreeClaim = !item.IsPaid();
}

std::vector<GoldenTreasureItem*> GoldenTreasureWindow::Tiles() const {
    std::vector<GoldenTreasureItem*> tiles;
    if (top) {
        tiles.push_back(top.Get());
    }
    // While a claimed tile folds, `top` is empty and the list starts with a locked tile.
    for (const Ref<GoldenTreasureItem>& item : items) {
        if (item) {
            tiles.push_back(item.Get());
        }
    }
    return tiles;
}

void GoldenTreasureWindow::ClaimTop(GoldenTreasureItem& item) {
    if (top.Get() != &item) {
        return;
    }
    // Clearing `top` first makes further claims fail the test above until the fold has ended.
    top = nullptr;
    // The counter moves before the spawn, as `ahead` counts from it. At counter 5 the tiles are 5,
    // 6 and 7; after the claim it is 6, and two places ahead gives 8.
    TemporaryStorage::I->GoldenTreasureCounter += 1;
    SpawnItem(false, TILES_SHOWN - 1);
    item.Claim([this](bool finished) { OnFolded(finished); });
}

void GoldenTreasureWindow::OnFolded(bool finished) {
    // Fold steps report false and change nothing here; the next tile waits for the final true.
    if (!finished || items.empty()) {
        return;
    }
    top = items.front();
    items.pop_front();
    if (top) {
        top->Unlock();
        isFreeClaim = !top->IsPaid();
    }
}

}  // namespace vantorel
