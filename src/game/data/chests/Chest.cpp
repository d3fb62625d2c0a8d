/*
 * Settles up front whether a chest brings a new club, then draws the contents slot by slot.
 * GetNextSlot goes through DrawSlot, which tries the lesson slot, the new club, the limited items
 * and the ordinary pool in that order. Progress carries the state from one draw to the next.
 * Credit then adds the drawn parts to the item, and the next draw depends on the result.
 */
#include "game/data/chests/Chest.h"

#include "game/data/Host.h"
#include "game/data/Lists.h"
#include "game/data/Probability.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/chests/ChestDraws.h"

namespace vantorel {
namespace {

template <class Range>
int DrawParts(Range range) {
    // Int is taken to leave out its upper bound, so the + 1 lets y itself come up: a range of 2 to
    // 4 gives 2, 3 or 4.
    return Random::I->Int(range.x, range.y + 1);
}

/// A whole Common ball, so that the next lesson has something to equip.
std::optional<Chest::Slot> DrawLessonBall() {
    const auto& balls = TemporaryStorage::I->CustomizationsOf(Enums::Customization::Ball);
    Customization* ball = RandomMember(
        Where(balls, [](const auto* item) { return item->IsAvailable() && item->rarity == Enums::Rarity::Common; }));
    if (!ball) {
        return std::nullopt;
    }
    ball->SetUnlocked(true);
    return Chest::Slot{ball, ball->maxUnlockPoints};
}

}  // namespace

// Parts go to the unlock points until those are full, and only then to a club's own parts. A full
// item that isn't a club takes nothing.
void Chest::Slot::Credit() const {
    if (customization->UnlockPoints() < customization->maxUnlockPoints) {
        customization->SetUnlockPoints(customization->UnlockPoints() + parts);
    } else if (auto* club = dynamic_cast<Club*>(customization)) {
        club->SetParts(club->Parts() + parts);
    }
}

Chest::Chest(Enums::Rarity rarity, std::string_view specialChestContentFunction) : progress{.rarity = rarity} {
    TemporaryStorage& storage = *TemporaryStorage::I;
    // Must come before the draw below, because DrawNewClub expects a count that includes this
    // chest.
    storage.ChestsSinceNewClub += 1;
    storage.ChestOpened(rarity);
    progress.newClub = DrawNewClub(rarity, specialChestContentFunction, storage.ChestsSinceNewClub);
    // A new club fills the last slot, so that slot is left out of the choice. With 4 slots, 0 to 2
    // can be picked when a club comes, and 0 to 3 otherwise.
    progress.guaranteedNonClubSlot = Random::I->Int(0, progress.newClub ? Slots() - 1 : Slots());
}

int Chest::Slots() const {
    return TemporaryStorage::I->GetChestSlotsByRarity(progress.rarity);
}

int Chest::GetCoins() const {
    return EntryOf(EconomyTables::chestCoinsByRarity, progress.rarity);
}

std::optional<Chest::Slot> Chest::GetNextSlot() {
    std::optional<Slot> slot;
    // A slot for which nothing is left to give is passed over.
    for (; !slot && progress.currentSlot < Slots(); ++progress.currentSlot) {
        // While this runs, currentSlot is the slot being drawn. The loop then steps on even after
        // a successful draw, so a saved Progress points at the next slot.
        slot = DrawSlot();
    }
    if (slot) {
        progress.previousSlots.push_back(slot->customization);
    }
    return slot;
}

void Chest::ClaimRemainingSlots() {
    for (;;) {
        const auto slot = GetNextSlot();
        if (!slot) {
            return;
        }
        slot->Credit();
    }
}

void Chest::SilentClaim() {
    TemporaryStorage::I->Coins += GetCoins();
    ClaimRemainingSlots();
}

std::optional<Chest::Slot> Chest::DrawSlot() {
    if (const auto slot = DrawLessonSlot()) {
        return slot;
    }
    if (IsLastSlot() && progress.newClub) {
        // Cleared when the club is handed out, not when it is decided on in the constructor.
        TemporaryStorage::I->ChestsSinceNewClub.Delete();
        return Slot{progress.newClub, 1};
    }
    if (const auto slot = DrawLimitedSlot()) {
        return slot;
    }
    return DrawOrdinarySlot();
}

std::optional<Chest::Slot> Chest::DrawLessonSlot() {
    if (progress.currentSlot != 0) {
        return std::nullopt;
    }
    if (Host::I->Stage() == OnboardingStage::TrophyRoad) {
        return DrawLessonBall();
    }
    if (Host::I->Stage() == OnboardingStage::BattlePass) {
        // The parts for the first upgrade of the first club, which the next lesson teaches.
        const TemporaryStorage& storage = *TemporaryStorage::I;
        // With the new club dropped, the last slot is filled by the later draws in DrawSlot
        // instead.
        progress.newClub = nullptr;
        return Slot{storage.Clubs().at(0), EntryOf(storage.clubPartsToLevelUp, 1)};
    }
    return std::nullopt;
}

std::optional<Chest::Slot> Chest::DrawLimitedSlot() const {
    if (progress.rarity != Enums::Rarity::Limited) {
        return std::nullopt;
    }
    const PassSO& pass = *TemporaryStorage::I->CurrentPass;
    auto candidates = Where(pass.limitedCustomizations, std::not_fn(&Customization::IsComplete));
    // Earlier slots added at most one item each to previousSlots, so while candidates outnumber
    // them, at least one is still new. If 3 candidates stay incomplete, slots 0 to 2 avoid
    // repeats, and slot 3 may repeat one instead of finding nothing.
    if (progress.currentSlot < std::ssize(candidates)) {
        candidates = Where(candidates, [this](const auto* item) { return !Contains(progress.previousSlots, item); });
    }
    Customization* item = RandomMember(candidates);
    if (!item) {
        return std::nullopt;
    }
    if (!item->Unlocked()) {
        item->SetUnlocked(true);
    }
    return Slot{item, DrawParts(pass.limitedChestParts)};
}

std::optional<Chest::Slot> Chest::DrawOrdinarySlot() const {
    const ItemPool pool = OrdinarySlotPool();
    int rarity = GetIndexByProbability(pool.chances);
    if (IsLastSlot()) {
        const int ups = EntryOf(TemporaryStorage::I->rarityUpsByChestRarity, progress.rarity);
        const int raised = std::clamp(rarity + ups, 0, static_cast<int>(Enums::Rarity::Legendary));
        // A raise into a rarity without items is dropped, so that the slot isn't lost. A roll of 1
        // with 2 ups aims at 3; if 3 is empty it goes back to 1, without trying 2.
        rarity = pool.customizations[raised].empty() ? rarity : raised;
    }
    std::vector<Customization*> source = pool.customizations[rarity];
    if (AvoidsClubs()) {
        source = Preferring(source, [](const auto* item) { return dynamic_cast<const Club*>(item) == nullptr; });
    }
    // Works on what the club preference left, so avoiding clubs comes before avoiding repeats.
    source = Preferring(source, [this](const auto* item) { return !Contains(progress.previousSlots, item); });
    Customization* item = RandomMember(source);
    if (!item) {
        return std::nullopt;
    }
    // The range follows the rarity of the item after any raise, not that of the chest. A Common
    // chest gives half, rounded up: 5 parts become 3, and 1 stays 1.
    const int parts = DrawParts(EntryOf(EconomyTables::customizationPartsByRarity, rarity));
    return Slot{item, progress.rarity == Enums::Rarity::Common ? (parts + 1) / 2 : parts};
}

bool Chest::AvoidsClubs() const {
    if (progress.currentSlot == progress.guaranteedNonClubSlot) {
        return true;
    }
    const auto skinChance = Host::I->ChestSkinChance();
    return skinChance && ProbabilityTest(*skinChance);
}

}  // namespace vantorel
