/*
 * Builds a small, fixed catalogue in memory, so that tests can rely on exact names, prices and
 * dates. FillCatalogue runs the helpers in an order that matters: the seasons look up a ball, a
 * trail and a club by name, so the equipment has to be there first. The helpers create objects
 * through the catalogue's Add and then put pointers to them into its lists. Reward tracks are
 * written as pairs, a free entry followed by an exclusive one.
 */
#include "game/data/SmallGameTest.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;
using Gift = Enums::Reward;
using enum Enums::Rarity;

// The same object goes into the list of its kind and into the list of all items, by pointer, so a
// later change through the returned reference shows in both. Nothing ties T to kind: a caller has
// to pass a matching pair, such as Ball with Kind::Ball.
template <class T>
T& AddItem(Catalogue& tables, Kind kind, const std::string& name, Enums::Rarity rarity, int points) {
    T& item = tables.Add<T>(name);
    item.rarity = rarity;
    item.maxUnlockPoints = points;
    tables.customizations[static_cast<int>(kind)].push_back(&item);
    tables.allCustomizations.push_back(&item);
    return item;
}

// Clubs differ here only in name, rarity and elements. They share the rest, including stats that
// sum to 27.
void AddClub(Catalogue& tables, const std::string& name, Enums::Rarity rarity, const char* elements) {
    Club& club = AddItem<Club>(tables, Kind::Club, name, rarity, 1);
    club.elements = elements;
    club.maxStats = {10, 6, 8, 3};
    club.upgradePoints = 3;
    club.elementPoints = 4;
    club.rankToUnlock = 1;
}

void AddEquipment(Catalogue& tables) {
    AddClub(tables, "Club_1", Common, "A");
    AddClub(tables, "Club_7", Uncommon, "ACD");
    AddClub(tables, "Club_23", Uncommon, "B");
    AddClub(tables, "rare_club", Rare, "C");
    AddClub(tables, "season_club", Epic, "E");
    for (const char* name : {"ball_1", "ball_2", "ball_3"}) {
        AddItem<Ball>(tables, Kind::Ball, name, Common, 1000);
    }
    AddItem<Ball>(tables, Kind::Ball, "season_ball", Limited, 100);
    AddItem<Trail>(tables, Kind::Trail, "trail_4", Common, 1000);
    AddItem<Trail>(tables, Kind::Trail, "rare_trail", Rare, 1000);
    AddItem<Trail>(tables, Kind::Trail, "season_trail", Limited, 100);
    AddItem<HoleEffect>(tables, Kind::HoleEffect, "effect_45", Common, 1000);
    AddItem<HoleEffect>(tables, Kind::HoleEffect, "rare_effect", Rare, 1000);
    AddItem<Hat>(tables, Kind::Hat, "NoHat", Common, 1);
    // NoHat already sits at position 0, so hat_1 to hat_12 land at the positions equal to their
    // month, while PassUnlockHats holds the same names one position lower.
    for (int month = 1; month <= 12; ++month) {
        tables.PassUnlockHats.push_back(AddItem<Hat>(tables, Kind::Hat, fmt::format("hat_{}", month), Epic, 50).name);
    }
    for (int index = 0; index < 3; ++index) {
        tables.emotes.push_back(&tables.Add<Emote>(fmt::format("emote{}", index)));
        tables.avatars.push_back(&tables.Add<Avatar>(fmt::format("avatar{}", index)));
        // emote0 and emote1 become defaults, and emote2 stays one that has to be earned.
        tables.emotes.back()->isDefault = index < 2;
    }
}

void AddLevels(Catalogue& tables) {
    for (const char element : {'A', 'B', 'C'}) {
        for (int number = 1; number <= 3; ++number) {
            Level& level = tables.Add<Level>(fmt::format("{}_e{}", Reward::elements[element - 'A'], number));
            level.sceneName = level.name;
            level.element = element;
            // The three courses of element A need no rank, and the other six share rank 1.
            level.inRank = element == 'A' ? Level::NO_RANK : 1;
            tables.allLevels.push_back(&level);
        }
    }
}

void AddSeason(Catalogue& tables, const char* name, const char* end) {
    PassSO& pass = *tables.passes.emplace_back(&tables.Add<PassSO>(name));
    pass.SetEndTime(end);
    pass.limitedChestSlots = 2;
    pass.limitedChestParts = {10, 12};
    pass.limitedCustomizations = {tables.Find<Ball>("season_ball"), tables.Find<Trail>("season_trail")};
    pass.limitedClubs = {tables.Find<Club>("season_club")};
    // Three rows, at 0, 10 and 15. The free half of the last one has no content, which makes it a
    // bonus row for the exclusive side.
    pass.rewards = {
        {.unlockValue = 0, .content = {{Gift::Coins, "", 1}}},
        {.isExclusive = true, .unlockValue = 0, .content = {{Gift::Pack}}},
        {.unlockValue = 10, .content = {{Gift::Coins, "", 20}}},
        {.isExclusive = true, .unlockValue = 10, .content = {{Gift::Coins, "", 300}}},
        {.unlockValue = 15},
        {.isExclusive = true, .unlockValue = 15, .content = {{Gift::Key, "", 1}}},
    };
}

// Appends two entries for each rank, the second without content, so rank n has its free reward at
// 2n and its exclusive one at 2n + 1.
void AddRank(Catalogue& tables, int trophies, Reward::Content content) {
    tables.trophyRoadRewards.push_back({.unlockValue = trophies, .content = {std::move(content)}});
    tables.trophyRoadRewards.push_back({.isExclusive = true, .unlockValue = trophies});
}

}  // namespace

void SmallGameTest::FillCatalogue(Catalogue& tables) {
    AddEquipment(tables);
    AddLevels(tables);
    AddSeason(tables, "spring", "01.04.2026");
    AddSeason(tables, "summer", "01.09.2026");
    AddSeason(tables, "autumn", "20.12.2026");
    AddRank(tables, 0, {Gift::Level, "forest_e1"});
    AddRank(tables, 1, {Gift::Chest, "Common"});
    AddRank(tables, CLUB_TROPHIES, {Gift::Level, "desert_e1"});
    AddRank(tables, 50, {Gift::Level, "storm_e1"});
    AddRank(tables, 90, {Gift::Level, "storm_e2"});
    tables.gemsMadnessRewards = {{.unlockValue = 40}, {.unlockValue = 100}, {.unlockValue = 200}};
    // Replaces the first step's 40 by 10. The nullopt leaves the second step at its 100.
    tables.gemsMadnessRewardsOverride = {Reward{.unlockValue = 10}, std::nullopt};
    for (int index = 0; index < 60; ++index) {
        // Each entry carries its own position, which lets a test tell which one was picked.
        tables.goldenTreasureRewards.push_back({.index = index});
    }
}

}  // namespace vantorel
