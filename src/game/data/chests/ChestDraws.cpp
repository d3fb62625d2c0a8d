/*
 * Decides which club a chest brings and sorts the items a slot can hold into pools by rarity.
 * DrawNewClub tries the club named by the special content, then a promised club, then chance, and
 * stops at the first it finds. The chance draw and OrdinarySlotPool both build their pools with
 * GetAvailableCustomizations, each with its own weights and condition. Pools are built anew for
 * each draw, so they follow what the player has at that moment.
 */
#include "game/data/chests/ChestDraws.h"

#include "engine/core/Strings.h"
#include "game/data/Lists.h"
#include "game/data/Probability.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

constexpr std::string_view LIMITED_CLUB_PREFIX = "limited_club_";

// A player who has neither of these two gets one of them for certain, once far enough in.
constexpr std::array<std::string_view, 2> PROMISED_CLUBS{"Club_7", "Club_23"};
constexpr int PROMISED_CLUB_CHESTS = 5;
constexpr int PROMISED_CLUB_RANK = 4;

bool IsClub(const Customization* item) {
    return dynamic_cast<const Club*>(item) != nullptr;
}

Club* LimitedClub(std::string_view number) {
    const PassSO* pass = TemporaryStorage::I->CurrentPass;
    // Only the part before the next underscore counts, and it is an index from zero: "2_x" picks
    // the third limited club of the pass.
    const auto index = ParseNumber<std::size_t>(Split(number, '_').front());
    if (!pass || !index || *index >= pass->limitedClubs.size()) {
        return nullptr;
    }
    Club* club = pass->limitedClubs[*index];
    return club->IsComplete() ? nullptr : club;
}

Club* CheckClubACD() {
    return FirstWhere(TemporaryStorage::I->Clubs(), [](const Club* club) {
        return club->IsAvailable() && club->rarity == Enums::Rarity::Uncommon && club->elements == "ACD";
    });
}

Club* DrawPromisedClub() {
    const TemporaryStorage& storage = *TemporaryStorage::I;
    const auto pair = Where(storage.Clubs(), [](const Club* club) { return Contains(PROMISED_CLUBS, club->name); });
    // Having either club complete ends the promise for both. Otherwise the chest count and the
    // rank must both be reached.
    const bool isDue = std::ranges::none_of(pair, &Club::IsComplete) &&
                       storage.TotalChestsOpened() >= PROMISED_CLUB_CHESTS &&
                       storage.GetTrophyRoadRank(false) >= PROMISED_CLUB_RANK;
    return isDue ? RandomMember(pair) : nullptr;
}

/// Bad luck ends after as many chests as a club takes on average.
bool WinsClub(Enums::Rarity chestRarity, int chestsSinceClub) {
    const int percent = EntryOf(TemporaryStorage::I->chancesForNewClubByChestRarity, chestRarity);
    // The second test makes a win certain after 100 / percent chests, rounded down: at 30 percent,
    // the third chest without a club wins. Testing percent > 0 first prevents a division by zero
    // and keeps a chest with no chance from ever winning this way.
    return ProbabilityTest(percent) || (percent > 0 && chestsSinceClub >= 100 / percent);
}

Club* DrawClubByChance(Enums::Rarity chestRarity, int chestsSinceClub) {
    const ItemPool pool =
        GetAvailableCustomizations(TemporaryStorage::I->chancesForNewClubRarity,
                                   [](const auto* item) { return IsClub(item) && item->IsAvailable(); });
    // An available Common club is given without a roll. The chest's chance counts only when there
    // is none left.
    Customization* club = RandomMember(EntryOf(pool.customizations, Enums::Rarity::Common));
    if (!club && WinsClub(chestRarity, chestsSinceClub)) {
        club = RandomMember(pool.customizations[GetIndexByProbability(pool.chances)]);
    }
    // The cast needs no check of its own, because the pool's condition lets only clubs in.
    return static_cast<Club*>(club);
}

}  // namespace

ItemPool GetAvailableCustomizations(std::span<const int> chances,
                                    const std::function<bool(const Customization*)>& condition) {
    ItemPool pool;
    // Rarities beyond the end of chances get neither items nor a weight. Index and rarity stay in
    // step in both lists, which callers rely on when they use a rolled index to pick the items.
    for (std::size_t rarity = 0; rarity < std::min(chances.size(), pool.customizations.size()); ++rarity) {
        pool.customizations[rarity] = Where(Catalogue::I->allCustomizations, [&](const Customization* item) {
            return item->rarity == static_cast<Enums::Rarity>(rarity) && condition(item);
        });
        // A zero weight keeps the roll off an empty rarity. Weights of 60, 30 and 10 with nothing
        // in the middle become 60, 0 and 10; the others aren't scaled up here.
        pool.chances.push_back(pool.customizations[rarity].empty() ? 0 : chances[rarity]);
    }
    return pool;
}

Club* GetSpecialContentCustomization(std::string_view function) {
    if (function.starts_with(LIMITED_CLUB_PREFIX)) {
        return LimitedClub(function.substr(LIMITED_CLUB_PREFIX.size()));
    }
    return function == "CheckClubACD" ? CheckClubACD() : nullptr;
}

Club* DrawNewClub(Enums::Rarity chestRarity, std::string_view function, int chestsSinceClub) {
    // Before the first club is unlocked, even special content brings none.
    if (!TemporaryStorage::I->FirstClubUnlocked()) {
        return nullptr;
    }
    Club* club = GetSpecialContentCustomization(function);
    if (!club) {
        club = DrawPromisedClub();
    }
    if (!club) {
        return DrawClubByChance(chestRarity, chestsSinceClub);
    }
    if (!club->Unlocked()) {
        club->SetUnlocked(true);
    }
    return club;
}

ItemPool OrdinarySlotPool() {
    TemporaryStorage& storage = *TemporaryStorage::I;
    const bool hasClubs = storage.FirstClubUnlocked();
    return GetAvailableCustomizations(storage.chancesForChestSlotRarity, [hasClubs](const Customization* item) {
        if (const auto* club = dynamic_cast<const Club*>(item)) {
            // An ordinary slot only gives parts for clubs, so a club must be complete already and
            // still below the top level.
            return hasClubs && club->IsComplete() && club->GetLevelAfterUpgrades() < Club::TopLevel();
        }
        return item->IsAvailable();
    });
}

}  // namespace vantorel
