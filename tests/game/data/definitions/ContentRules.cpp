/*
 * Checks a loaded catalogue against what the game takes for granted and gathers one line for each
 * breach. A failed rule is recorded and the checks go on, so one run can report several mistakes.
 * The constructor collects the trophy road entries that hold courses; CheckLevelRanks then picks
 * out those that bring a new world, and CheckRoadTeachesTheGame works on that result. Tracks are
 * read as alternating free and exclusive entries whose index is their position, so index / 2 is
 * the rank or row and index + 1 is the exclusive partner of a free entry.
 */
#include "game/data/definitions/ContentRules.h"

#include <numeric>
#include <set>

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/scene/Localization.h"
#include "game/data/definitions/Catalogue.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;
using Rarity = Enums::Rarity;

// The emotes at positions 0 to 5 have to be defaults.
constexpr int EMOTE_SLOTS = 6;
constexpr std::size_t MONTHS = 12;
// This course is exempt from the rules on names and on being a reward.
constexpr std::string_view COINS_LEVEL = "coins_level";

// Counts the entries of a kind, not their amounts: a single entry of 300 coins counts as 1.
int Count(const Reward& reward, Enums::Reward kind) {
    return static_cast<int>(std::ranges::count(reward.content, kind, &Reward::Content::reward));
}

// Compares only the beginning of the ID and ignores the kind of reward, so "emote" matches
// "emote_wow".
bool Gives(const Reward& reward, std::string_view idPrefix) {
    return std::ranges::any_of(reward.content, [&](const auto& entry) { return entry.rewardID.starts_with(idPrefix); });
}

bool OpensGemsMadness(const Reward& reward) {
    const auto fields = Split(reward.specialChestContentFunction, ',');
    // The size is tested first because a special such as "50,60" has no third field to read.
    return fields.size() > 2 && fields[2] == "X";
}

// Accepts two numbers and a third field that is empty or X. "50,60," passes because the comma at
// its end leaves an empty third field; "50,60" has two fields and fails.
bool HasRankFields(const Reward& reward) {
    const auto fields = Split(reward.specialChestContentFunction, ',');
    return fields.size() == 3 && ParseNumber<unsigned>(fields[0]) && ParseNumber<unsigned>(fields[1]) &&
           (fields[2].empty() || OpensGemsMadness(reward));
}

// The free and the exclusive entry of a rank get the same name: indexes 6 and 7 are both rank 3.
std::string RankOf(const Reward& reward) {
    return fmt::format("trophy road rank {}", reward.index / 2);
}

// Holds references and pointers into the catalogue, which must outlive it and must not change
// meanwhile. An object is good for one Check: the shown names and the complaints stay in it, so a
// second call would report every name as a duplicate.
class Rules {
public:
    explicit Rules(const Catalogue& catalogue) : catalogue(catalogue), road(catalogue.trophyRoadRewards) {
        for (const Reward& reward : road) {
            if (Count(reward, Enums::Reward::Level) > 0) {
                levelRanks.push_back(&reward);
            }
        }
    }

    std::vector<std::string> Check() {
        CheckLists();
        CheckCosmetics();
        CheckClubs();
        CheckEmotesAndAvatars();
        CheckLevels();
        CheckRoad();
        // Has to run before CheckRoadTeachesTheGame, which does nothing while worldRanks is empty.
        CheckLevelRanks();
        CheckRoadTeachesTheGame();
        CheckHints();
        CheckSeasons();
        CheckEvents();
        return broken;
    }

private:
    // Hands the condition back so that a caller can skip steps that rely on it, such as reading an
    // element that may not exist. The line begins with the entry, as in "Club_1: cannot reach
    // level 10".
    bool Expect(bool holds, std::string_view entry, std::string_view rule) {
        if (!holds) {
            broken.push_back(fmt::format("{}: {}", entry, rule));
        }
        return holds;
    }

    const std::vector<Customization*>& ListOf(Kind kind) const {
        return catalogue.customizations[static_cast<std::size_t>(kind)];
    }

    // Names are compared across all lists, looks only within this one. Either way the later of two
    // equal items gets the complaint.
    template <class T>
    void CheckList(const std::vector<T*>& list, std::string_view title, std::size_t fewest) {
        Expect(list.size() >= fewest, title, fmt::format("opponents use {} of them", fewest));
        for (auto item = list.begin(); item != list.end(); ++item) {
            const T& own = **item;
            // insert reports false when the name was there already. The set is shared by every
            // list, so a hat can't carry the shown name of a ball.
            Expect(shownNames.insert(Localization::I->Phrase(own.translationID)).second, own.name,
                   "shares its shown name");
            // Looks only at the items before this one. An item is therefore never compared with
            // itself, and a pair of twins is reported once.
            Expect(std::none_of(list.begin(), item, [&](const T* other) { return other->look == own.look; }), own.name,
                   "looks like another");
        }
    }

    void CheckLists() {
        const std::tuple<Kind, std::string_view, std::size_t> lists[] = {
            {Kind::Club, "Club_1", 24},          {Kind::Ball, "ball_1", 81}, {Kind::Trail, "trail_4", 28},
            {Kind::HoleEffect, "effect_45", 37}, {Kind::Hat, "NoHat", 13},
        };
        for (const auto& [kind, first, fewest] : lists) {
            CheckList(ListOf(kind), EnumName(kind), fewest);
            // An empty list has no front, so emptiness is tested first.
            Expect(!ListOf(kind).empty() && ListOf(kind).front()->name == first, first, "must be first in its list");
        }
        CheckList(catalogue.emotes, "Emote", 18);
        CheckList(catalogue.avatars, "Avatar", 12);
    }

    void CheckCosmetics() {
        for (const Kind kind : {Kind::Ball, Kind::Trail, Kind::HoleEffect}) {
            for (const Rarity rarity : EnumValues<Rarity>()) {
                // Common balls need three. Every other pairing of these kinds with a rarity needs
                // one.
                const int fewest = kind == Kind::Ball && rarity == Rarity::Common ? 3 : 1;
                Expect(std::ranges::count(ListOf(kind), rarity, &Customization::rarity) >= fewest, EnumName(kind),
                       fmt::format("needs {} of rarity {}", fewest, EnumName(rarity)));
            }
        }
        for (const Customization* item : catalogue.allCustomizations) {
            Expect(item->maxUnlockPoints > 0, item->name, "needs at least one piece");
            const bool isSeasonal = item->rarity == Rarity::Limited || item->showAsLimited;
            // Works in both directions: a limited item that no season gives is a breach, and so is
            // an ordinary item that a season does give.
            Expect(isSeasonal == IsInASeason(*item), item->name, "seasons give the limited items, and only those");
        }
    }

    // Seasons are searched by address, so the item must be the catalogue's own object and not a
    // copy. The hats are searched by name.
    bool IsInASeason(const Customization& item) const {
        const auto gives = [&](const PassSO* season) {
            return std::ranges::count(season->limitedCustomizations, &item) > 0 ||
                   std::count(season->limitedClubs.begin(), season->limitedClubs.end(), &item) > 0;
        };
        return std::ranges::any_of(catalogue.passes, gives) ||
               std::ranges::count(catalogue.PassUnlockHats, item.name) > 0;
    }

    void CheckClubs() {
        bool hasACD = false;
        for (const Customization* item : ListOf(Kind::Club)) {
            // The cast isn't checked at run time. It relies on the club list holding nothing but
            // clubs.
            const auto& club = static_cast<const Club&>(*item);
            Expect(club.rarity != Rarity::Limited, club.name, "Limited has no upgrade prices");
            Expect(club.maxUnlockPoints == 1, club.name, "a chest gives a new club one piece");
            Expect(std::ranges::min(club.maxStats) >= 0 && std::ranges::max(club.maxStats) <= Club::MAX_FULL_STATS,
                   club.name, "stats run from 0 to 15");
            // Ten levels must fit into the stats: with 2 points per level, [7, 4, 5, 4] sums to 20
            // and just passes, while a sum of 19 fails. Zero points are ruled out separately,
            // since any sum would be enough for them.
            Expect(club.upgradePoints > 0 &&
                       std::reduce(club.maxStats.begin(), club.maxStats.end()) >= 10 * club.upgradePoints,
                   club.name, "cannot reach level 10");
            // rankToUnlock counts ranks that open courses, from 0. With five such ranks the
            // highest allowed value is 4.
            Expect(club.rankToUnlock < std::ssize(levelRanks), club.name, "the road ends before its rank");
            hasACD |= club.rarity == Rarity::Uncommon && club.elements == "ACD";
        }
        Expect(hasACD, "Club", "needs an Uncommon one of elements ACD");
        for (const char* name : {"Club_7", "Club_23"}) {
            Expect(catalogue.Find<Club>(name), name, "chests give it by name");
        }
        const Club* first = catalogue.Find<Club>("Club_1");
        // The null test comes first, so a missing club gives this complaint instead of a crash.
        Expect(first && first->rarity == Rarity::Common && !first->elements.empty() && first->rankToUnlock == 1,
               "Club_1", "the lessons need it Common, with an element, at rank 1");
    }

    void CheckEmotesAndAvatars() {
        int index = 0;
        for (const Emote* emote : catalogue.emotes) {
            Expect(emote->name.starts_with("emote"), emote->name, "must start with \"emote\"");
            Expect(emote->name.find("avatar") == std::string::npos, emote->name, "a card would take it for an avatar");
            // The index goes up for every emote, whether or not it is a default, because it stands
            // on the left of the ||.
            Expect(index++ >= EMOTE_SLOTS || emote->isDefault, emote->name, "fills a slot, so it must be a default");
            Expect(emote->isDefault || IsAReward(emote->name), emote->name, "no reward gives it");
        }
        for (const Avatar* avatar : catalogue.avatars) {
            Expect(avatar->name.find("avatar") != std::string::npos, avatar->name, "must contain \"avatar\"");
            // Only the first avatar is bound to be a default. The others may be rewards instead.
            Expect(avatar != catalogue.avatars.front() || avatar->isDefault, avatar->name,
                   "the first must be a default");
            Expect(avatar->isDefault || IsAReward(avatar->name), avatar->name, "no reward gives it");
        }
    }

    // Searches the trophy road and every season's track, free and exclusive entries alike, for the
    // exact ID. The gems ladder and the golden treasure aren't searched, so an item given only
    // there counts as unobtainable.
    bool IsAReward(std::string_view name) const {
        const auto gives = [&](const Reward& reward) {
            return std::ranges::count(reward.content, name, &Reward::Content::rewardID) > 0;
        };
        return std::ranges::any_of(road, gives) || std::ranges::any_of(catalogue.passes, [&](const PassSO* season) {
                   return std::ranges::any_of(season->rewards, gives);
               });
    }

    void CheckLevels() {
        Expect(catalogue.allLevels.size() >= 30, "levels", "there are thirty");
        for (const char* name : {"forest_e1", "forest_e4", "storm_e3", "coins_level"}) {
            Expect(catalogue.Find<Level>(name), name, "a lesson is played on it");
        }
        int openForests = 0;
        for (const Level* level : catalogue.allLevels) {
            const bool isOpen = level->inRank == Level::NO_RANK;
            if (level->name == COINS_LEVEL) {
                // It must have a rank, or it would be open from the start, and no reward may name
                // it.
                Expect(!isOpen && !IsAReward(level->name), level->name, "must stay out of the pool");
                // Skips the rules below, which this course would break: its name doesn't begin
                // with a world, and no reward gives it.
                continue;
            }
            Expect(level->name.starts_with(Reward::elements[level->element - 'A']), level->name,
                   "must be named after its world");
            // Holds for the courses that are open from the start too: they also have to appear as
            // a reward.
            Expect(IsAReward(level->name), level->name, "no rank opens it");
            // A course with inRank 1 may close at 2 or later, but not at 1. One that is open from
            // the start may never close.
            Expect(level->outRank == Level::NO_RANK || (!isOpen && level->outRank > level->inRank), level->name,
                   "only a course that a rank opens can close, at a later rank");
            openForests += isOpen && level->element == 'A';
        }
        Expect(openForests >= 3, "levels", "three forest courses must be open from the start");
    }

    void CheckChests(const Reward& reward, std::string_view entry) {
        Expect(Count(reward, Enums::Reward::Chest) <= 1, entry, "holds two chests");
    }

    /// The game passes over a special content that it doesn't know, so a slip would go unseen.
    void CheckSpecialContent(const Reward& reward, std::string_view entry) {
        const std::string& special = reward.specialChestContentFunction;
        // On an entry with courses the special is required and read as rank fields, so an empty
        // one is a breach there. Elsewhere it may be empty.
        if (reward.ContainsLevel()) {
            Expect(HasRankFields(reward), entry, "its special must read like \"50,60,\" or \"50,60,X\"");
        } else if (!special.empty()) {
            Expect(
                (special == "CheckClubACD" || special == "limited_club_0") && Count(reward, Enums::Reward::Chest) > 0,
                entry, "its special needs a chest, and a content that chests know");
        }
    }

    // Relies on each entry's index being its position in the track. A free entry is compared with
    // the free one two places earlier, so with trophies 0, 1, 8 the 8 at index 4 is held against
    // the 1 at index 2. Index 0 has no predecessor and must be 0. The values of exclusive entries
    // aren't compared.
    void CheckTrack(const std::vector<Reward>& track, std::string_view title) {
        for (const Reward& reward : track) {
            const std::string entry = fmt::format("{} {}", title, reward.index / 2);
            CheckChests(reward, entry);
            CheckSpecialContent(reward, entry);
            if (!reward.isExclusive) {
                Expect(reward.index == 0 ? reward.unlockValue == 0
                                         : reward.unlockValue > track[reward.index - 2].unlockValue,
                       entry, "values must rise strictly from 0");
            }
        }
    }

    void CheckRoad() {
        // This title makes CheckTrack name its entries just as RankOf does.
        CheckTrack(road, "trophy road rank");
        for (const Reward& reward : road) {
            Expect(reward.isExclusive || !reward.content.empty(), RankOf(reward), "needs a free reward");
            Expect(
                Count(reward, Enums::Reward::Customization) == 0 || Gives(reward, "emote") || Gives(reward, "avatar"),
                RankOf(reward), "its card can only show an emote or an avatar");
        }
        Expect(std::ranges::any_of(road,
                                   [](const Reward& reward) { return !reward.isExclusive && Gives(reward, "Wish"); }),
               "trophy road", "some free reward must give a wish booster");
    }

    void CheckLevelRanks() {
        std::string worlds;
        // The ordinal counts only ranks with courses, so it lags behind the rank number on the
        // road. It is the unit in which inRank and rankToUnlock are given.
        for (int ordinal = 0; const Reward* rank : levelRanks) {
            // The exclusive entry is read only after the rank has proved to be a free one, which
            // has its partner right behind it.
            Expect(!rank->isExclusive && road[rank->index + 1].content.empty(), RankOf(*rank),
                   "a rank with courses has no exclusive reward");
            Expect(Count(*rank, Enums::Reward::Level) <= 3, RankOf(*rank), "shows three courses at most");
            std::set<char> own;
            for (const Reward::Content& entry : rank->content) {
                if (const Level* level = catalogue.Find<Level>(entry.rewardID)) {
                    own.insert(level->element);
                    // The first rank lists the courses that are open anyway, so theirs is NO_RANK.
                    // From the second rank on, inRank must equal the ordinal: 1, 2 and so on.
                    Expect(level->inRank == (ordinal == 0 ? Level::NO_RANK : ordinal), level->name,
                           "its inRank is not the rank that opens it");
                }
            }
            // The set's first element is read only when it holds exactly one. A world joins the
            // string at its first appearance, which keeps worldRanks in road order.
            if (Expect(own.size() == 1, RankOf(*rank), "its courses must be of one world") &&
                worlds.find(*own.begin()) == std::string::npos) {
                worlds += *own.begin();
                worldRanks.push_back(rank);
            }
            ++ordinal;
        }
        Expect(worlds.size() == Enums::elementCount, "trophy road", "must open all five worlds");
    }

    void CheckRoadTeachesTheGame() {
        // The checks below read worldRanks up to index 2. When worlds are missing, CheckLevelRanks
        // has already complained. Three such ranks also mean that road[2] exists.
        if (worldRanks.size() < 3) {
            return;
        }
        Expect(Gives(road[0], "forest"), RankOf(road[0]), "must give forest courses");
        // Index 2 is the free entry of rank 1.
        Expect(road[2].unlockValue == 1 && Count(road[2], Enums::Reward::Chest) == 1, RankOf(road[2]),
               "must give a chest at 1 trophy");
        Expect(worldRanks[1]->unlockValue == 15, RankOf(*worldRanks[1]),
               "the first new world comes with the pass, at 15 trophies");
        Expect(worldRanks[2]->unlockValue >= 50, RankOf(*worldRanks[2]),
               "the second new world must wait for 50 trophies");
        const auto gemsRank =
            std::ranges::find_if(levelRanks, [](const Reward* rank) { return OpensGemsMadness(*rank); });
        // The iterator may be read only if a rank was found, so everything about that rank stays
        // inside this branch.
        if (Expect(gemsRank != levelRanks.end(), "trophy road", "a rank with courses must carry the X")) {
            Expect((*gemsRank)->index > worldRanks[2]->index, RankOf(**gemsRank),
                   "the X comes after the second new world");
            CheckPowerupsComeAfter(**gemsRank, gemsRank - levelRanks.begin());
        }
    }

    // Takes the rank twice over: its place on the road bounds the rewards, and its ordinal among
    // the ranks with courses bounds the clubs.
    void CheckPowerupsComeAfter(const Reward& gemsRank, std::ptrdiff_t ordinal) {
        // Reaches through the rank's own free and exclusive entries: for index 12 it takes the
        // first 14. A power-up at the rank itself is therefore still too early.
        for (const Reward& reward : std::span(road).first(gemsRank.index + 2)) {
            Expect(Count(reward, Enums::Reward::Powerup) == 0, RankOf(reward), "power-ups come after the X");
        }
        for (const Customization* club : ListOf(Kind::Club)) {
            Expect(club->rarity != Rarity::Rare || static_cast<const Club*>(club)->rankToUnlock > ordinal, club->name,
                   "a Rare club brings a power-up, so it comes after the X");
        }
    }

    void CheckHints() {
        // Includes the value equal to the number of ranks, which stands for a player who has
        // passed them all. A hint covers inRank but no longer outRank, so one from 0 to 3 serves
        // 0, 1 and 2.
        for (int rank = 0; rank <= std::ssize(levelRanks); ++rank) {
            const auto fits = [rank](const LoadingHintSO& hint) { return hint.inRank <= rank && rank < hint.outRank; };
            Expect(std::ranges::any_of(catalogue.loadingHints, fits), "loading hints",
                   fmt::format("none for rank {}", rank));
        }
    }

    void CheckSeasons() {
        using namespace std::chrono;
        // The loop below uses positions up to 11 in the passes and up to 12 in the hats, so it
        // can't run on shorter lists. More than twelve hats are needed because the first place
        // belongs to NoHat.
        if (!Expect(catalogue.passes.size() == MONTHS && ListOf(Kind::Hat).size() > MONTHS, "seasons",
                    "there are twelve, each with a hat")) {
            return;
        }
        const year first = DateOf(catalogue.passes.front()->EndTime()).year();
        for (std::size_t index = 0; index < MONTHS; ++index) {
            const PassSO& season = *catalogue.passes[index];
            // The first season fixes the year. Index 0 must end on 1 February and index 11 on 1
            // January of the next year, as adding months carries over into it.
            const year_month_day end = DateOf(season.EndTime());
            // The pack's hat goes by the month, so a season that strays into another would give that one's hat.
            Expect(end == first / January / 1 + months(index + 1), season.name,
                   "season m ends as month m does, on the first of the next");
            // The hat list is read one place further on to step over NoHat.
            Expect(catalogue.PassUnlockHats[index] == ListOf(Kind::Hat)[index + 1]->name, season.name,
                   "hat m belongs to month m");
            Expect(!season.limitedCustomizations.empty() && season.limitedChestSlots > 0 &&
                       season.limitedChestParts.x > 0 && season.limitedChestParts.x <= season.limitedChestParts.y,
                   season.name, "its chests would be empty");
            CheckSeasonTrack(season);
        }
    }

    void CheckSeasonTrack(const PassSO& season) {
        const std::vector<Reward>& track = season.rewards;
        // Three rows of two entries. Leaving early on a shorter track keeps the reads from its end
        // in range.
        if (!Expect(track.size() >= 6, season.name, "needs two rows and the bonus row")) {
            return;
        }
        CheckTrack(track, season.name + " row");
        Expect(Count(track.front(), Enums::Reward::Chest) == 1, season.name + " row 0",
               "the lesson claims a free chest here");
        // The last free entry must be empty and its exclusive partner must not be.
        Expect(track[track.size() - 2].content.empty() && !track.back().content.empty(), season.name,
               "the last row is the bonus, which is only exclusive");
        for (const Reward& reward : track) {
            const std::string entry = fmt::format("{} row {}", season.name, reward.index / 2);
            Expect(reward.isExclusive || (!Gives(reward, "emote") && Count(reward, Enums::Reward::Pack) == 0), entry,
                   "emotes and the pack are exclusive");
            Expect(Count(reward, Enums::Reward::Level) == 0, entry, "gives a course");
        }
    }

    void CheckEvents() {
        int reached = 0;
        int lastStep = 0;
        for (const Reward& reward : catalogue.gemsMadnessRewards) {
            const std::string entry = fmt::format("gems ladder step {}", reward.index);
            // Values are totals, so the step is the difference to the one before: 40, 100, 200
            // gives 40, 60, 100. The exchange stores the new total while handing back the old one.
            // Totals of 40 and 80 would fail, with two steps of 40.
            const int step = reward.unlockValue - std::exchange(reached, reward.unlockValue);
            // The progress bar only starts afresh when its target changes.
            Expect(step > 0 && step != lastStep, entry, "values add up, in steps that differ");
            lastStep = step;
            const std::string& special = reward.specialChestContentFunction;
            Expect(special.empty() || special == "RateUs" || special == "MatchmakingReset", entry,
                   "its special is unknown");
            CheckChests(reward, entry);
        }
        for (const std::optional<Reward>& reward : catalogue.gemsMadnessRewardsOverride) {
            // An empty override keeps the ordinary step, which has been checked above.
            if (reward) {
                CheckChests(*reward, fmt::format("gems ladder step {}", reward->index));
            }
        }
        Expect(!catalogue.gemsMadnessRewards.empty(), "gems ladder", "is empty");
        // The 56th entry is index 55, so a table of exactly 56 would repeat that single one.
        Expect(catalogue.goldenTreasureRewards.size() >= 56, "golden treasure", "repeats from its 56th entry");
        for (const Reward& reward : catalogue.goldenTreasureRewards) {
            CheckChests(reward, fmt::format("golden treasure {}", reward.index));
        }
    }

    const Catalogue& catalogue;
    const std::vector<Reward>& road;
    std::vector<const Reward*> levelRanks;
    /// The level ranks that bring a world, the forest first.
    std::vector<const Reward*> worldRanks;
    // Filled by CheckList over all seven lists.
    std::set<std::string> shownNames;
    std::vector<std::string> broken;
};

}  // namespace

// An empty result means that every rule holds. The shown names come from Localization::I, so a
// Localization has to be in place before the call.
std::vector<std::string> BrokenContentRules(const Catalogue& catalogue) {
    return Rules(catalogue).Check();
}

}  // namespace vantorel
