#pragma once

#include <array>

#include "game/data/definitions/Customization.h"

namespace vantorel {

/// A golf club, which gains stats with each level and plays better in the worlds it is good at.
class Club final : public Customization {
public:
    /// Power, overpower, accuracy and the length of the guideline.
    using Stats = std::array<int, 4>;

    static constexpr int MAX_FULL_STATS = 15;

    /// From this level on, a stat that is still at 0 takes points first.
    static constexpr int CHECK_STATS_AT_LEVEL = 3;
    static constexpr int ELEMENTAL_BONUS_LEVEL_INCREASE = 2;
    static constexpr std::array SCORE_MULTIPLIERS{2.0f, 1.0f, 0.8f, 0.1f};

    static int TopLevel();

    int Parts() const { return parts; }
    void SetParts(int value);
    bool IsGoodAt(char element) const { return elements.find(element) != std::string::npos; }

    /// The points that the next level would add or, if `elemental`, the bonus in a world the club is good at.
    Stats GetUpgradedStats(bool elemental) const;
    float GetScore(bool elemental) const;

    /// The level that its parts would pay for.
    int GetLevelAfterUpgrades() const;

    /// It is owned, has the parts, and a level is left to gain. Coins are not looked at.
    bool CanUpgrade() const;

    /// The coins for its next level.
    int UpgradePrice() const;

    // An upgrade takes three steps, so that an animation can play before the last. None of them checks what it costs:
    // TemporaryStorage::BuyClubUpgrade does, and takes the first two.
    void Upgrade(bool initial);
    void Upgrade_SubtractCards(bool initial);
    void Upgrade_LevelOnly();

    /// The last two steps in one.
    void Upgrade_IncreaseLevel(bool initial);

    /// Counts an upgrade whose last step is still to come. This is the level that is saved.
    int PaidLevel() const { return levelIncreased ? level + 1 : level; }

    /// Takes `target` free upgrades; from level 0 and no stats that leads to that level.
    void UpgradeToLevel(int target);

    Event<> ClubUpgraded;
    Event<> PartsChanged;

    /// Counted over the ranks of the trophy road that carry a level.
    int rankToUnlock = 0;
    std::string elements;
    int upgradePoints = 0;
    int elementPoints = 0;
    Stats maxStats{};

    int level = 0;
    int parts = 0;
    Stats stats{};
    /// The stats have had their points and `level` has yet to follow.
    bool levelIncreased = false;
};

}  // namespace vantorel
