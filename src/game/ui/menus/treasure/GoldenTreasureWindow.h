#pragma once

#include <deque>

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class GoldenTreasureItem;
class Label;
class UILabel;

/// Shows the week's chain of treasures: the top tile can be taken, and each one taken brings the next up.
class GoldenTreasureWindow final : public Window<GoldenTreasureWindow> {
public:
    void Describe(Fields& fields) override;

    /// Adds the tile of the entry `ahead` places after the first unclaimed one; the initial one comes unlocked.
    void SpawnItem(bool initial, int ahead);

    /// The unlocked top tile is free.
    bool IsFreeClaim() const { return isFreeClaim; }

    /// The top tile first.
    std::vector<GoldenTreasureItem*> Tiles() const;

private:
    void Create() override;
    void Start() override;

    void ClaimTop(GoldenTreasureItem& item);
    void OnFolded(bool finished);

    Ref<UILabel> timeLabel;
    Ref<GoldenTreasureItem> itemPrefab;
    Ref<Object> content;

    Ref<GoldenTreasureItem> top;

    /// The locked tiles below the top one, top first.
    std::deque<Ref<GoldenTreasureItem>> items;
    bool isFreeClaim = false;
};

}  // namespace vantorel
