/*
 * Takes a snapshot of the player's progress from the live storage, the save file and the
 * catalogue, and can write it out as one line of text. That line serves both for comparing two
 * snapshots and for printing them when a test fails. The three services must exist when a snapshot
 * is taken; afterwards it is a plain value that no longer follows the game.
 */
#pragma once

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/SaveFile.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/chests/IsoTime.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/Club.h"
#include "game/data/definitions/Level.h"
#include "game/data/definitions/PassSO.h"
#include "game/ui/menus/chests/ChestOpening.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"

namespace vantorel {

/// All that a claim can give or use up, as the player's state holds it, so that two moments can be compared whole.
struct Holdings {
    int coins = 0;
    int keys = 0;
    int gems = 0;
    int crowns = 0;
    std::vector<int> powerups;
    std::string elements;
    /// The courses that the level machine may draw.
    int courses = 0;
    // This and the next hold a time cut to the minute, or "none" when the save has no such date.
    std::string wishEnds;
    std::string rewardBoosterEnds;
    int owned = 0;
    int chestsOpened = 0;
    int chestsWaiting = 0;
    // Tells whether the save has an entry for an opening, whatever the entry contains.
    bool openingUnderWay = false;
    int gemsLevel = 0;
    int treasureCounter = 0;
    bool passPack = false;
    bool gemsUnlocked = false;
    /// The saved claim marks: "road N" for a reward of the trophy road, "pass N free" or "pass N exclusive".
    std::set<std::string> claims;

    /// Unlock points and club parts, which chests give at random: compared on their own.
    int collected = 0;

    // Compares the printed lines after zeroing `collected` in copies of both sides. Snapshots with
    // 120 and 135 collected but the same otherwise are equal, so a test that cares about
    // `collected` must compare it itself.
    bool operator==(const Holdings& other) const {
        auto comparable = [](const Holdings& holdings) {
            Holdings copy = holdings;
            copy.collected = 0;
            return copy;
        };
        return comparable(*this).Fields() == comparable(other).Fields();
    }

    static Holdings Now() {
        TemporaryStorage& player = *TemporaryStorage::I;
        // Designated initializers have to follow the order in which the fields are declared. The
        // fields left out here start from their defaults and are filled by the loops below.
        Holdings now{.coins = player.Coins,
                     .keys = player.Keys,
                     .gems = player.Gems,
                     .crowns = player.Crowns,
                     .elements = player.UnlockedElements(),
                     .wishEnds = SavedDate("wish_end_time"),
                     .rewardBoosterEnds = SavedDate("reward_booster_end"),
                     .chestsOpened = player.TotalChestsOpened(),
                     .openingUnderWay = SaveFile::I->Has(ChestOpening::SAVE_KEY),
                     .gemsLevel = player.GemsLevel,
                     .treasureCounter = player.GoldenTreasureCounter,
                     .passPack = player.PassPackClaimed,
                     .gemsUnlocked = player.GemsMadnessUnlocked};
        for (int powerup = 0; powerup < Enums::powerupCount; ++powerup) {
            // Pushed in the order of the enum's values, so the index is the powerup's number and
            // the counts print as, say, 2/0/1.
            now.powerups.push_back(player.GetPowerupCount(static_cast<Enums::Powerup>(powerup)));
        }
        for (const Customization* item : Catalogue::I->allCustomizations) {
            now.owned += item->Unlocked() ? 1 : 0;
            // Points are summed over all items, unlocked or not, and a club adds its parts on top:
            // 30 points and 4 parts add 34.
            now.collected += item->UnlockPoints();
            if (const auto* club = dynamic_cast<const Club*>(item)) {
                now.collected += club->Parts();
            }
        }
        for (const Level* level : Catalogue::I->allLevels) {
            now.courses += level->unlocked ? 1 : 0;
        }
        for (const auto& chest : player.PendingChests().chests) {
            // An empty place in the list does not count: a chest, an empty place and a chest make
            // 2.
            now.chestsWaiting += chest ? 1 : 0;
        }
        for (const Reward& reward : Catalogue::I->trophyRoadRewards) {
            // A reward without a saved mark reads as 0 and so counts as unclaimed.
            if (SaveFile::I->GetInt(TrophyRoadScreen::ClaimedKey(reward.index), 0) == 1) {
                now.claims.insert(fmt::format("road {}", reward.index));
            }
        }
        // A row is a pair of rewards, one free and one exclusive, so 60 rewards make 30 rows,
        // numbered from 0. Without a current pass there are no rows and no pass claims.
        const int passRows = player.CurrentPass ? static_cast<int>(player.CurrentPass->rewards.size()) / 2 : 0;
        for (int row = 0; row < passRows; ++row) {
            for (const bool isExclusive : {false, true}) {
                if (player.GetPassItem(row, isExclusive)) {
                    now.claims.insert(fmt::format("pass {} {}", row, isExclusive ? "exclusive" : "free"));
                }
            }
        }
        return now;
    }

    /// To the minute: the same claim, made a frame later after a relaunch, ends its booster a frame later.
    static std::string SavedDate(std::string_view key) {
        const auto date = SaveFile::I->GetDate(key);
        return date ? FormatIsoTime(std::chrono::floor<std::chrono::minutes>(*date)) : "none";
    }

    // Equality rests on this text, so a new field must be added here too or a difference in it
    // goes unnoticed. Placeholders are filled by position: text and arguments must keep the same
    // order. `elements` appears under the label "worlds".
    std::string Fields() const {
        return fmt::format(
            "coins {}, keys {}, gems {}, crowns {}, powerups {}, worlds {}, courses {}, wish until {}, booster until "
            "{}, owned {}, chests opened {}, waiting {}, opening {}, gems level {}, treasure {}, pack "
            "{}, gems unlocked {}, claims [{}], collected {}",
            coins, keys, gems, crowns, fmt::join(powerups, "/"), elements, courses, wishEnds, rewardBoosterEnds, owned,
            chestsOpened, chestsWaiting, openingUnderWay, gemsLevel, treasureCounter, passPack, gemsUnlocked,
            fmt::join(claims, ", "), collected);
    }

    // GoogleTest finds this through argument-dependent lookup and prints the line in a failed
    // expectation. It shows `collected` as well, although a difference there does not make two
    // snapshots unequal.
    friend void PrintTo(const Holdings& holdings, std::ostream* out) { *out << holdings.Fields(); }
};

}  // namespace vantorel
