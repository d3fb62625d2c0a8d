/*
 * Checks how a player's past results, boosts and time away steer the next match: the shots asked
 * of opponents, the levels drawn, the look of bots and the rounds taken from a local database.
 * Relaunch starts the game anew over the same save, so what a test reads afterwards has been
 * through storage. The second fixture fills a database in a folder of its own and points a
 * provider at the same path, so each test decides how sound that file is.
 */
#include <set>

#include "engine/platform/Database.h"
#include "engine/platform/Files.h"
#include "game/match/BoostNerfManager.h"
#include "game/match/MatchmakingStats.h"
#include "game/match/ReplayServer.h"
#include "game/match/ShotTargets.h"
#include "game/match/replay/ReplayCodec.h"
#include "game/match/sources/BotWardrobe.h"
#include "game/match/sources/LocalReplaysProvider.h"
#include "support/LogCapture.h"
#include "support/PlayerStateTest.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class MatchmakingTest : public PlayerStateTest {
protected:
    void FillCatalogue(Catalogue& tables) override { tables.Load(); }
    void SetUp() override { Relaunch(); }

    void Relaunch(TimeSpan away = {}) {
        Skip(away);
        Launch();
        Build("<Object><MatchmakingStats/><BoostNerfManager/></Object>");
    }

    // References to the instance pointers themselves, so they lead to the new objects after each
    // Relaunch.
    const Ref<MatchmakingStats>& stats = MatchmakingStats::I;
    const Ref<BoostNerfManager>& boosts = BoostNerfManager::I;
};

TEST_F(MatchmakingTest, TargetsFollowThePlayersFormAndRoundHalvesToEven) {
    using Choices = std::array<std::set<int>, ReplaysProvider::OPPONENT_COUNT>;
    // Rounding halves to even sends 4.5 to 4 and 5.5 to 6, and so a set can be {4, 6} with no 5.
    // In the same way 0.5 and 1.5 give {0, 2}.
    const std::vector<std::pair<PlayerForm, Choices>> cases = {
        {{3.5f, 4}, {{{4}, {4, 5}, {4, 5, 6}, {4, 5}, {4, 5, 6}}}},
        {{5, 2}, {{{4}, {4}, {4, 6}, {2, 3}, {2, 3, 4}}}},
        {{2, 4}, {{{2}, {2}, {0, 2}, {4, 5}, {4, 5, 6}}}},
    };
    for (const auto& [form, expected] : cases) {
        Choices seen;
        for (int draw = 0; draw < 100; ++draw) {
            const auto targets = GetMatchmakingShots(form, random);
            for (std::size_t index = 0; index < seen.size(); ++index) {
                seen[index].insert(targets[index]);
            }
        }
        EXPECT_EQ(seen, expected) << form.positionAverage;
    }
}

TEST_F(MatchmakingTest, TheLastFiveResultsAreKeptAndBeginnersCountAsWeak) {
    EXPECT_EQ(stats->GetPositionAverage(), 3.5f);
    // The first score drops out: 4, 5, 6, 7 and 8 average 6.
    for (const int shots : {3, 4, 5, 6, 7, 8}) {
        stats->SaveRoundScore("forest_e1", shots);
    }
    // A place is stored with 1 added, so these become 2, 6 and 1 and average 3. At 149 trophies
    // the answer is 5 instead.
    for (const int place : {1, 5, 0}) {
        stats->SavePlayerPosition(place);
    }
    Relaunch();
    EXPECT_EQ(stats->GetRoundAverage("forest_e1"), 6);
    EXPECT_EQ(stats->GetRoundAverage("desert_e1"), 3.5f);
    EXPECT_EQ(stats->GetRoundAverage("storm_e3"), 3);
    storage->Trophies = 149;
    EXPECT_EQ(stats->GetPositionAverage(), 5);
    storage->Trophies = 150;
    EXPECT_EQ(stats->GetPositionAverage(), 3);
}

TEST_F(MatchmakingTest, ADamagedRecordIsReportedOnceAndCostsNoOther) {
    stats->SavePlayerPosition(1);
    const LogCapture log;
    // Each number fits in an int of 32 bits, but their sum of 4000000000 does not.
    save.SetRecord("roundsStats", R"({"forest_e1": [2000000000, 2000000000]})");
    save.SetRecord("boostNerf", "{");
    Relaunch();
    // The second launch must find nothing left to report.
    Relaunch();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("roundsStats"), HasSubstr("boostNerf")));
    EXPECT_EQ(stats->GetRoundAverage("forest_e1"), 2);
    EXPECT_THAT(stats->matchResults, ElementsAre(2));

    // Places count from 1: a 0 would make the player seem better than any winner.
    save.SetRecord("matchResults", "[2, 0]");
    Relaunch();
    EXPECT_THAT(log.errors, ElementsAre(_, _, HasSubstr("matchResults")));
    // The good 2 goes with the 0: this is the average of a player with no results.
    EXPECT_EQ(stats->GetPositionAverage(), 3.5f);
}

TEST_F(MatchmakingTest, AReturnAfterTwoDaysBoostsOnceAnUpgradesPeriodIsOver) {
    Relaunch(47h);
    EXPECT_THAT(stats->matchResults, IsEmpty());
    Relaunch(49h);
    // Five last places, each 5 plus the 1 that is added on storing.
    EXPECT_THAT(stats->matchResults, ElementsAre(6, 6, 6, 6, 6));
    EXPECT_FLOAT_EQ(boosts->GetCumulativeNerf(), 0.05f);

    boosts->ClubUpgraded();
    boosts->MadePurchase();
    boosts->RateUsSession();
    std::vector<float> totals;
    // The total is read before MatchStarted uses up a match, and each Relaunch makes the counts
    // come from the save. It holds at -2 for three matches, -1 for two and -0.5 for three, so the
    // ninth is the first without a boost.
    for (int match = 0; match < 9; ++match) {
        Relaunch();
        totals.push_back(boosts->GetBoostTotal());
        boosts->MatchStarted();
    }
    EXPECT_THAT(totals, ElementsAre(-2, -2, -2, -1, -1, -0.5f, -0.5f, -0.5f, 0));
    EXPECT_EQ(boosts->GetCumulativeNerf(), 0);
    Skip(24h * 100);
    EXPECT_EQ(boosts->GetCumulativeNerf(), 1);
}

TEST_F(MatchmakingTest, OnlyCoursesThatExistAreDrawnWhateverIsOpenOrSaved) {
    Level& absent = catalogue->Add<Level>("lava_x1");
    // Everything else speaks for this level: it is unlocked, its element is open, it is in the
    // list and it is saved as drawn.
    absent.hasCourse = false;
    absent.element = 'E';
    absent.unlocked = true;
    catalogue->allLevels.push_back(&absent);
    storage->UnlockElement('E');
    save.SetString("generated_level_1", absent.name);
    for (int match = 0; match < 20; ++match) {
        std::set<std::string> names;
        for (const Level* level : storage->GenerateLevels(false, 1)) {
            names.insert(level->name);
        }
        EXPECT_THAT(names, ElementsAre("forest_e1", "forest_e2", "forest_e3"));
    }
}

TEST_F(MatchmakingTest, BotsLookDifferentAndShortListsDoNotHangTheDraw) {
    const BotWardrobe wardrobe = BotWardrobe::Collect();
    int hats = 0;
    ReplayList bots(5);
    for (int match = 0; match < 100; ++match) {
        std::ranges::generate(bots, [] { return std::make_shared<ReplayV1>(); });
        wardrobe.SetReplaysNamesAndCosmetics(bots, random);
        std::set<std::string> worn;
        for (const auto& bot : bots) {
            // The prefixes keep ball 1 apart from trail 1. Five bots with five things each make 25
            // entries, and a thing worn twice would leave fewer.
            worn.insert({bot->playerName, fmt::format("ball {}", bot->ballSkin), fmt::format("trail {}", bot->trail),
                         fmt::format("effect {}", bot->holeEffect), fmt::format("avatar {}", bot->avatar)});
            EXPECT_THAT(bot->hat, AnyOf(0, 3));
            EXPECT_EQ(bot->passPurchased, bot->hat == 3);
            hats += bot->hat == 3;
        }
        EXPECT_EQ(worn.size(), 25);
    }
    // Half of them draw a hat, and half of those draw the bare head that everyone owns.
    EXPECT_NEAR(hats, 125, 30);

    // One name and two balls can't differ among five bots, so the draw has to accept repeats. The
    // bots still wear the last match's things, so this also shows that the old hat and ball are
    // replaced.
    BotWardrobe{.names = {"Solo"}, .ballCount = 2, .month = 3}.SetReplaysNamesAndCosmetics(bots, random);
    EXPECT_THAT(bots, Each(Pointee(AllOf(Field(&ReplayV1::ballSkin, Lt(2)), Field(&ReplayV1::hat, 0)))));
}

/// A provider over a database of the test's own.
class LocalReplaysTest : public MatchmakingTest {
protected:
    LocalReplaysTest() { database.Run("CREATE TABLE replays2 (id INTEGER, levelName TEXT, shots INTEGER, data TEXT)"); }

    /// Each round's trophies are its id.
    void AddRounds(const std::string& levelName, std::initializer_list<int> shotCounts) {
        for (const int shots : shotCounts) {
            ReplayV1 replay = SmallReplay("");
            replay.shots = shots;
            replay.trophies = ++lastId;
            database.Run("INSERT INTO replays2 VALUES (?, ?, ?, ?)",
                         {lastId, levelName, shots, ReplayCodec::ToCompressedText(replay)});
        }
    }

    /// The shots of what was loaded, or a 0 for each report of a failure.
    std::vector<int> Download(const std::string& levelName, ReplaysProvider::ShotTargets targets) {
        LocalReplaysProvider& provider = *Build("<Object><LocalReplaysProvider/></Object>").Get<LocalReplaysProvider>();
        provider.database = path;
        std::vector<int> shots;
        const auto note = [&](const ReplayList& replays) {
            std::set<int> ids;
            for (const auto& replay : replays) {
                shots.push_back(replay->shots);
                // A repeated id makes insert return false, so no round may serve twice in a match.
                EXPECT_TRUE(ids.insert(replay->trophies).second);
                EXPECT_NE(replay->playerName, "");
            }
        };
        provider.StartRoutine(
            provider.DownloadReplaysForLevel(levelName, targets, 0, 0, note, [&] { shots.push_back(0); }));
        // The provider takes its time: nothing may have come after 0.4 seconds, and the answer
        // must be there at 0.6.
        RunSeconds(0.4);
        EXPECT_THAT(shots, IsEmpty());
        RunSeconds(0.2);
        return shots;
    }

    // The order matters: the path needs the folder, and the database is closed before the folder
    // goes.
    TempFolder folder;
    std::filesystem::path path = folder.path / "rounds.db";
    Database database{path, Database::Access::ReadWrite};
    int lastId = 0;
};

TEST_F(LocalReplaysTest, EachTargetGetsItsShotsElseANeighbourElseAnyRound) {
    AddRounds("it's", {4, 3, 9, 4, 3, 4});
    AddRounds("other", {3, 3, 3, 3, 3});
    for (int request = 0; request < 5; ++request) {
        // Two rounds have 3 shots, so the other three targets take the neighbouring 4. The 3s of
        // the other level must not be used.
        EXPECT_THAT(Download("it's", {3, 3, 3, 3, 3}), ElementsAre(3, 3, 4, 4, 4));
        // 10, 5 and 2 take their neighbours 9, 4 and 3, and 4 is met exactly. Nothing is next to
        // 0, so it gets one of the two rounds left, a 3 or a 4.
        EXPECT_THAT(Download("it's", {10, 5, 2, 4, 0}), ElementsAre(9, 4, 3, 4, AnyOf(3, 4)));
    }
}

TEST_F(LocalReplaysTest, TooFewOrDamagedRoundsOrNoDatabaseFailOnce) {
    AddRounds("few", {1, 2, 3, 4});
    AddRounds("damaged", {1, 2, 3, 4, 5});
    // This is the last of exactly five rounds, so the provider can't do without it.
    database.Run("UPDATE replays2 SET data = 'AAAA' WHERE id = ?", {lastId});
    const LogCapture log;
    for (const char* name : {"absent", "few", "damaged"}) {
        EXPECT_THAT(Download(name, {1, 2, 3, 4, 5}), ElementsAre(0)) << name;
    }
    path += "-missing";
    EXPECT_THAT(Download("few", {1, 2, 3, 4, 5}), ElementsAre(0));
    EXPECT_THAT(log.infos, Contains("Rows affected : 0"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("too few"), HasSubstr("too few"), HasSubstr("damaged"), _));
}

TEST_F(LocalReplaysTest, ADamagedDatabaseFileFailsWithOneLine) {
    for (int level = 0; level < 40; ++level) {
        AddRounds(fmt::format("level {}", level), {1, 2, 3, 4, 5});
    }
    const std::string sound = ReadFile(path).value();
    constexpr std::size_t SECOND_PAGE = 4096;
    const auto flipped = [&sound](std::size_t at) {
        // Each damage starts from the sound bytes. The mask isn't zero, so the byte always
        // changes, and at() throws if the file has no such position.
        std::string bytes = sound;
        bytes.at(at) = static_cast<char>(bytes[at] ^ 0x5a);
        return bytes;
    };
    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), flipped(3), flipped(SECOND_PAGE)}) {
        ASSERT_TRUE(WriteFile(path, damaged));
        const LogCapture log;
        EXPECT_THAT(Download("level 39", {1, 2, 3, 4, 5}), ElementsAre(0));
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("no opponents")));
    }
}

}  // namespace
}  // namespace vantorel
