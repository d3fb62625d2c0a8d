#pragma once

#include <array>
#include <functional>

#include "game/data/Enums.h"
#include "game/match/GameController.h"

namespace vantorel {

class LargeButton;
class UIPowerup;

/// The three power-up buttons: a tap arms one, and the next shot uses it up. An index is an Enums::Powerup.
class ConsumablesUIController final : public Component {
public:
    static inline Ref<ConsumablesUIController> I;

    void Describe(Fields& fields) override;

    Object& GetButton(int index) const;
    void ButtonClicked(int index);

    /// By round.
    std::array<int, GameController::LEVEL_COUNT> PowerupsUsed{};

private:
    template <class T>
    using ByPowerup = std::array<T, Enums::powerupCount>;

    void Create() override { I = this; }
    void Start() override;

    void OnGameLevelLoaded();
    void OnBallShot();
    void OnBoosterBought(Enums::Powerup powerup, int amount);
    void OnBarExpanded();
    void OnStageChanged();

    void UpdateConsumableButton(int index);
    void UpdateButtons();

    /// A negative value counts as a use. Gives the new count.
    int AddAndGetBooster(int index, int value);

    /// Tells the ball whether the power-up is armed.
    void ToggleConsumable(int index) const;

    /// Disarms each armed power-up and calls back with it.
    void ResetConsumables(const std::function<void(int)>& callback);
    void DisarmBall();

    ByPowerup<Ref<LargeButton>> buttons;
    ByPowerup<Ref<UIPowerup>> uiBoosters;
    ByPowerup<bool> activeConsumables{};

    /// The ball is holed, so every button leads to the shop.
    bool allowExtraPurchase = false;
};

}  // namespace vantorel
