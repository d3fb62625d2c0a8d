#pragma once

#include "engine/render/flat/Sprite.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

class CanvasGroup;
class UIChest;

/// A button of the home screen with a countdown and a badge: a chest's slot, or an event.
class TournamentButton final : public CustomButton {
public:
    void Describe(Fields& fields) override;

    void SetNotification(bool active);

    /// The badge of a hidden button does not count.
    bool GetNotification() const;
    void SwitchNotificationPosition();

    /// Ignored while it can be claimed.
    void UpdateTime(TimeSpan time);
    void SetChest(Enums::Rarity rarity);

    /// With `initial` it is redrawn even if nothing changes.
    void SetCanClaim(bool value, bool initial);

    /// Shrinks away and is destroyed.
    void Remove();

    int ChestIndex = 0;

    /// At each step of Remove.
    Event<> OnAnimation;

    /// When it is destroyed.
    Event<> OnTimeout;

private:
    /// For waiting, and for claiming.
    using Looks = std::array<Sprite, 2>;

    void Destroyed() override { OnTimeout.Raise(); }

    Ref<Image> background;
    Ref<Image> label;
    Looks backgrounds;
    Looks labels;
    Ref<Label> timeText;
    Ref<CanvasGroup> notification;
    Ref<UIChest> chest;
    Ref<Object> lockIcon;

    bool canClaim = false;
    bool notificationActive = false;

    /// Countdowns arrive every frame.
    std::optional<std::chrono::seconds> shownTime;
};

}  // namespace vantorel
