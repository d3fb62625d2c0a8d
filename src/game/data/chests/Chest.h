#pragma once

#include <optional>
#include <vector>

#include "game/data/definitions/Club.h"

namespace vantorel {

/// One opening of a chest. It draws its slots one by one, and nothing reaches the player until it is credited.
class Chest {
public:
    struct Slot {
        Customization* customization = nullptr;

        /// Pieces of an item that is being collected, or parts for an owned club.
        int parts = 0;

        void Credit() const;
    };

    /// How far the opening has come: all that is needed to carry on with it later.
    struct Progress {
        Enums::Rarity rarity = Enums::Rarity::Common;

        /// Comes in the last slot.
        Club* newClub = nullptr;
        std::vector<Customization*> previousSlots;
        int guaranteedNonClubSlot = 0;
        int currentSlot = 0;
    };

    /// Counts the opening and decides whether it brings a new club.
    explicit Chest(Enums::Rarity rarity, std::string_view specialChestContentFunction = {});

    /// Carries on with an opening that has been counted.
    explicit Chest(Progress progress) : progress(std::move(progress)) {}

    const Progress& GetProgress() const { return progress; }
    Enums::Rarity Rarity() const { return progress.rarity; }
    int Slots() const;
    int GetCoins() const;

    /// None after the last. Credit each slot before drawing the next, since the draw looks at what the player has.
    std::optional<Slot> GetNextSlot();

    /// Draws and credits the slots that are left.
    void ClaimRemainingSlots();

    /// Credits the coins and every slot.
    void SilentClaim();

private:
    bool IsLastSlot() const { return progress.currentSlot == Slots() - 1; }
    std::optional<Slot> DrawSlot();
    std::optional<Slot> DrawLessonSlot();
    std::optional<Slot> DrawLimitedSlot() const;
    std::optional<Slot> DrawOrdinarySlot() const;
    bool AvoidsClubs() const;

    Progress progress;
};

}  // namespace vantorel
