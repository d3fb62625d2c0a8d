#pragma once

#include <optional>

#include "game/data/Enums.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class EquipmentCard;
class Label;
class UIBall;
class UIChest;
class UIPowerup;

/// Ends a match: credits what the player has won as it opens, and shows it.
class FinalResultWindow final : public Window<FinalResultWindow> {
public:
    /// A power-up's lesson tops the player's stock up to this.
    static constexpr int ONBOARDING_POWERUPS = 3;

    void Describe(Fields& fields) override;

    /// Once after each opening. `position` is 0 for the winner.
    void Init(int position, int wonGems, int wonCrowns, int wonTrophies);

    /// Hurries the doubling along, or else leads back to the menu.
    void Claim();

    /// Shows the amounts as they were credited.
    void ShowDouble();

    void OnClick(const PointerEvent&) override {}

private:
    /// Which rewards the player has come far enough to get.
    struct Offer {
        static Offer Now();

        bool isLesson;
        bool isMagnetLesson;
        bool gems;
        bool crowns;
        bool chest;
        bool club;
    };

    void Create() override;

    int Multiplier() const { return isBoosted ? 2 : 1; }
    void ShowTiles(const Offer& offer);
    void GiveClubParts(int position);
    void GiveChest(Enums::Rarity rarity);

    /// True when the gems are lost and will be offered for coins.
    bool GiveGems(int position, int amount);
    void OfferLostGems(int amount);
    void OnGemsBoughtBack(int amount);
    void GivePowerup();
    void ReturnToMenu();

    Ref<Label> playerNameText;

    /// The parent of each amount, of the chest and of the power-up is that reward's tile.
    Ref<Label> diamondsText;
    Ref<Label> crownsText;
    Ref<Label> trophiesText;
    Ref<Label> coinsText;
    Ref<UIBall> ball;
    Ref<UIChest> chest;
    Ref<UIPowerup> powerup;
    Ref<EquipmentCard> club;
    Ref<CustomButton> claimButton;
    Ref<Object> bottomInfoContainer;

    /// Sequence 0 doubles the amounts, and sequence 1 does so in a hurry.
    Ref<SequencePlayer> doubleAnim;

    // What has been credited.
    int trophies = 0;
    int gems = 0;
    int crowns = 0;

    /// -1, the power-up that was taught, or the magnet lesson's coins.
    int others = -1;
    std::optional<Enums::Rarity> chestReward;
    bool isBoosted = false;
    RoutineHandle lostGemsOffer;
};

}  // namespace vantorel
