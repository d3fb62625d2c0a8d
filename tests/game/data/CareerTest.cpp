/*
 * Plays the game's economy through for two kinds of player and checks that neither gets stuck.
 * Each day launches the game, notes the season, claims the ripe chests, and plays the matches that
 * are due, with a visit to the menus after each. Matches only pay in; the menus then turn
 * trophies, coins, crowns and gems into clubs, levels and upgrades. The fixture keeps its own
 * tallies along the way, and the test holds them against the limits in the player's row once the
 * last day is over.
 */
#include <iostream>

#include "engine/core/Strings.h"
#include "game/data/Lists.h"
#include "game/data/Probability.h"
#include "support/PlayerStateTest.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;

constexpr int MATCHES = 300;
constexpr int DAYS = 426;
constexpr int ROUNDS = 3;
// Places count from 0, so a place below PODIUM is one of the first three.
constexpr int PODIUM = 3;
constexpr int PASS_PRICE = 2500;

/// A kind of player, and the least that the game owes them.
struct Player {
    std::string_view name;
    // Weights for finishing first to sixth; in both rows they add up to 100 and so read as
    // percentages.
    std::array<int, 6> placeWeights;
    int crownPercent;
    // Paid only for a place on the podium, and only once gems are unlocked.
    int gemsPerMatch;
    bool buysThePass;

    /// The match by which each world has opened.
    std::array<int, Enums::elementCount> worldsBy;
    int longestWaitForARank;
    int fewestClubs;
    int fewestUpgrades;
};

// The name becomes the end of the test's name through PrintToStringParamName, so it may hold only
// letters, digits and underscores.
void PrintTo(const Player& player, std::ostream* out) {
    *out << player.name;
}

constexpr Player PLAYERS[] = {
    {"Strong", {45, 25, 15, 8, 5, 2}, 45, 18, true, {0, 6, 16, 45, 80}, 50, 22, 110},
    {"Weak", {3, 6, 11, 20, 28, 32}, 6, 9, false, {0, 14, 35, 80, 130}, 50, 20, 80},
};

/// Fourteen months of daily launches over the shipped tables. It stands in for the menus: it pays matches out as the
/// final result does, claims whatever is reached, and upgrades whatever it can.
class CareerTest : public PlayerStateTest, public testing::WithParamInterface<Player> {
protected:
    void FillCatalogue(Catalogue& tables) override {
        tables.Load();
        for (Level* level : tables.allLevels) {
            // Marks every level as having a course, whatever the loaded tables say.
            level->hasCourse = true;
        }
    }

    void LiveADay(int day) {
        Skip(24h);
        // Read from the save before Launch, because the launch may begin a new season and set the
        // crowns back to 0.
        const int crowns = save.GetInt("pass_crowns");
        Launch();
        NoteSeason(crowns);
        storage->GenerateLevels(false, 1);
        // Claiming the first chest moves the others down, so slot 0 is asked again until its chest
        // is not ripe or there is none.
        while (storage->CanClaimChest(0)) {
            storage->ClaimChest(0, false);
            CloseWindows();
        }
        // Whole-number division spreads 300 matches over 426 days: day 1 gives 0, day 2 gives 600
        // / 426 = 1, and the last day gives exactly 300. No day has more than one match.
        while (matches < MATCHES * day / DAYS) {
            PlayMatch();
            VisitMenus();
        }
    }

    void NoteSeason(int crownsBefore) {
        // The pass and its hat must sit at the same index of their tables, whichever month it is.
        EXPECT_EQ(IndexOf(catalogue->passes, storage->CurrentPass),
                  IndexOf(catalogue->PassUnlockHats, storage->CurrenPassUnlockHat()));
        // The first launch also counts as a new season, since the list is still empty. On other
        // days the crowns must survive the launch unchanged.
        if (seasons.empty() || seasons.back() != storage->CurrentPass->name) {
            seasons.push_back(storage->CurrentPass->name);
            EXPECT_EQ(storage->Crowns, 0);
        } else {
            EXPECT_EQ(storage->Crowns, crownsBefore) << "in " << seasons.back();
        }
    }

    void PlayMatch() {
        ++matches;
        for (const Level* level : storage->GeneratedLevels) {
            played.insert(level->name);
        }
        const int place = GetIndexByProbability(player.placeWeights);
        // The booster doubles trophies, gems and crowns, but not the club parts.
        const int boost = storage->rewardBoosterEndTime ? 2 : 1;
        storage->Trophies += boost * storage->trophiesByPlace[place];
        if (storage->FirstClubUnlocked()) {
            Club& club = *storage->AutoselectClub;
            club.SetParts(club.Parts() + storage->clubPartsByPlace[place]);
        }
        if (storage->GemsMadnessUnlocked && place < PODIUM) {
            storage->Gems += boost * player.gemsPerMatch;
        }
        if (storage->PassUnlocked) {
            AddCrowns(boost);
            AddChest();
        }
    }

    void AddCrowns(int boost) {
        // One crown for the match and one for each round won, so 1 to 4, or at most 8 with the
        // booster.
        int crowns = 1;
        for (int round = 0; round < ROUNDS; ++round) {
            crowns += ProbabilityTest(player.crownPercent) ? 1 : 0;
        }
        storage->Crowns += boost * crowns;
    }

    void AddChest() {
        const auto rarity = static_cast<Enums::Rarity>(GetIndexByProbability(storage->chancesForResultChest));
        // A negative slot means that all slots are taken, and the chest is then lost.
        if (const int slot = storage->AddChest(rarity); slot >= 0) {
            storage->StartChestUnlock(slot);
        }
    }

    void VisitMenus() {
        storage->GenerateLevels(false, 1);
        UpgradeClubs();
        storage->CheckTrophyRoadBackgroundUnlock();
        // Bought before ClaimRoad, so that the exclusive rewards already reached are claimed in
        // the same visit.
        if (player.buysThePass && storage->PassUnlocked && !storage->PassPurchased && storage->Coins >= PASS_PRICE) {
            storage->Coins -= PASS_PRICE;
            storage->PassPurchased = true;
        }
        ClaimRoad();
        storage->ClaimAllPassItems();
        ClaimGems();
        // Only worlds that are new since the last visit get the current match number; earlier
        // entries stay. {0} grown to two worlds at match 6 becomes {0, 6}.
        worldsAt.resize(storage->UnlockedElements().size(), matches);
    }

    void UpgradeClubs() {
        for (Club* club : storage->Clubs()) {
            while (storage->BuyClubUpgrade(*club)) {
                club->Upgrade_LevelOnly();
                ++upgrades;
            }
        }
    }

    void ClaimRoad() {
        for (const Reward& reward : catalogue->trophyRoadRewards) {
            const bool isDue =
                storage->Trophies >= reward.unlockValue && (!reward.isExclusive || storage->PassPurchased);
            // The reward is noted as claimed only when it is due, because the insertion is not
            // reached otherwise. Each index is therefore claimed once, at the first visit that
            // finds it due.
            if (!isDue || !claimed.insert(reward.index).second) {
                continue;
            }
            reward.Claim(nullptr, false);
            CloseWindows();
            if (!reward.isExclusive) {
                // The exchange yields the match of the previous rank and stores the current one: a
                // rank at match 24 after one at 10 waits 14. Exclusive rewards do not count as
                // ranks.
                longestWait = std::max(longestWait, matches - std::exchange(lastRankAt, matches));
            }
            if (reward.ContainsLevel()) {
                // Ranks with a level are numbered from 0, in the order in which they are claimed.
                EnterLevelRank(reward, levelRanks++);
            }
        }
    }

    void EnterLevelRank(const Reward& reward, int rank) {
        // The text needs at least three parts, as in 50,10,X: the second is the chance of a skin,
        // and an X as the third opens the gems.
        const auto special = Split(reward.specialChestContentFunction, ',');
        host.chestSkinChance = ParseNumber<int>(special.at(1));
        if (special.at(2) == "X") {
            storage->GemsMadnessUnlocked = true;
        }
        for (Club* club : storage->Clubs()) {
            if (!club->showAsLimited && club->rankToUnlock <= rank) {
                club->SetUnlocked(true);
            }
        }
        for (Level* level : catalogue->allLevels) {
            if (level->outRank == rank) {
                storage->ToggleLevelUnocked(level, false);
            }
        }
    }

    void ClaimGems() {
        // The level is checked against the table first, so the reward past the last one is never
        // asked for.
        while (storage->GemsLevel < std::ssize(catalogue->gemsMadnessRewards) &&
               storage->Gems >= storage->GetGemsMadnessReward(storage->GemsLevel).unlockValue) {
            storage->GetGemsMadnessReward(storage->GemsLevel).Claim(nullptr, true);
            storage->GemsLevel += 1;
        }
    }

    void CloseWindows() {
        // The host's list is emptied before any chest is claimed, so a window opened by a claim
        // cannot disturb the loop.
        for (const FakeHost::ChestWindow& window : std::exchange(host.chestWindows, {})) {
            window.chest->SilentClaim();
        }
    }

    int Owned(const std::vector<Customization*>& items) const {
        return static_cast<int>(std::ranges::count_if(items, &Customization::IsComplete));
    }

    const Player& player = GetParam();
    int matches = 0;
    int upgrades = 0;
    int levelRanks = 0;
    int lastRankAt = 0;
    int longestWait = 0;
    std::set<int> claimed;
    std::set<std::string> played;
    std::vector<int> worldsAt{0};
    std::vector<std::string> seasons;
};

TEST_P(CareerTest, KeepsProgressing) {
    for (int day = 1; day <= DAYS; ++day) {
        LiveADay(day);
    }
    // The stretch from the last rank to the end counts as a wait too; otherwise a player stuck
    // halfway would go unnoticed.
    longestWait = std::max(longestWait, matches - lastRankAt);
    const int clubs = Owned(storage->CustomizationsOf(Enums::Customization::Club));
    const auto waiting = std::ranges::count_if(storage->Clubs(), &Club::CanUpgrade);
    std::cout << fmt::format(
        "{}: worlds at matches {}; {} trophies, {} courses, {} clubs, {} items, {} upgrades ({} await coins), "
        "{} coins; at most {} matches between ranks\n",
        player.name, fmt::join(worldsAt, ", "), storage->Trophies.Get(), played.size(), clubs,
        Owned(catalogue->allCustomizations), upgrades, waiting, storage->Coins.Get(), longestWait);

    // Pointwise also compares the lengths, so a world that never opened fails here as well.
    EXPECT_THAT(worldsAt, testing::Pointwise(testing::Le(), player.worldsBy));
    EXPECT_LE(longestWait, player.longestWaitForARank);
    EXPECT_GE(clubs, player.fewestClubs);
    EXPECT_GE(upgrades, player.fewestUpgrades);
    EXPECT_EQ(played.size(), catalogue->allLevels.size() - 1);
    EXPECT_FALSE(played.contains("coins_level"));

    // From March to May of the next year.
    ASSERT_EQ(seasons.size(), 15);
    for (std::size_t month = 0; month < seasons.size(); ++month) {
        // The first season is the pass at index 2, and after the last pass the table starts again
        // from the front.
        EXPECT_EQ(seasons[month], catalogue->passes[(month + 2) % catalogue->passes.size()]->name);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, CareerTest, testing::ValuesIn(PLAYERS), testing::PrintToStringParamName());

}  // namespace
}  // namespace vantorel
