#pragma once

#include <vector>

#include "engine/core/DateTime.h"
#include "engine/render/flat/Sprite.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class Image;
class Label;
class UIChest;
class UIClock;
class UILabel;
struct ChestSimple;

/// Shows how long a waiting chest has left, and opens it at once for a key.
class ChestUnlockWindow final : public Window<ChestUnlockWindow> {
public:
    void Describe(Fields& fields) override;

    /// `chestIndex` is the home screen's slot, 0 to 4.
    void Init(int chestIndex);
    void UpdateState();
    void UpdateKeys();

private:
    void Create() override;
    void Start() override;

    void OnCountdown(TimeSpan timeLeft, int slot, const ChestSimple& chestSimple);
    void OpenNow();
    void OnOpenedChanged(bool opened);

    Ref<UILabel> label;
    Ref<UIChest> chest;
    Ref<UIClock> clock;
    Ref<Image> background;
    Ref<Label> title;
    Ref<CustomButton> startUnlock;
    Ref<CustomButton> openNow;
    Ref<CustomButton> addKeys;
    std::vector<Sprite> backgrounds;

    /// Until the chest's first countdown, which sets the price to one key.
    int keysToUnlock = 1;
    int chestIndex = 0;
};

}  // namespace vantorel
