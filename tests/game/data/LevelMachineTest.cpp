/*
 * Tests how the three courses of a match are drawn and which club is picked for them. Worlds are
 * named by an element letter, and a draw depends on the unlocked elements, the open courses and
 * the current wish. Random results are measured as a share over many draws and compared with the
 * exact fraction, while saved matches are checked across a relaunch.
 */
#include "game/data/SmallGameTest.h"
#include "game/data/machine/ClubChoice.h"

namespace vantorel {
namespace {

using namespace testing;

class LevelMachine : public SmallGameTest {
protected:
    void SetUp() override { Launch(); }

    // World A is open without being listed. Courses are opened in every world, so afterwards the
    // unlocked elements are what limits a draw.
    void OpenWorlds(std::string_view elements) {
        for (const char element : elements) {
            storage->UnlockElement(element);
        }
        for (Level* level : catalogue->allLevels) {
            storage->ToggleLevelUnocked(level, true);
        }
    }

    static std::vector<std::string> Names(const MatchLevels& levels) {
        return {levels[0]->name, levels[1]->name, levels[2]->name};
    }

    static double Share(const std::function<bool()>& trial) {
        // With 4000 trials the standard error is at most about 0.008, so the tolerance of 0.03
        // used below leaves more than three of them on either side. Fewer trials would make the
        // tests fail by chance.
        constexpr int TRIALS = 4000;
        int hits = 0;
        for (int count = 0; count < TRIALS; ++count) {
            hits += trial() ? 1 : 0;
        }
        return static_cast<double>(hits) / TRIALS;
    }
};

TEST_F(LevelMachine, OnlyOpenCoursesAreDrawnAndRepeatOnlyWhenTheyMust) {
    // The element of the second world is unlocked but its courses are not, so each draw has to
    // stay in the forest.
    storage->UnlockElement('B');
    for (int trial = 0; trial < 50; ++trial) {
        EXPECT_THAT(Names(storage->GenerateLevels(true, 1)),
                    UnorderedElementsAre("forest_e1", "forest_e2", "forest_e3"));
    }
    // Passing true gives a draw that is neither saved nor kept in GeneratedLevels.
    EXPECT_FALSE(save.Has("generated_level_0") || storage->GeneratedLevels[0]);
    storage->ToggleLevelUnocked(&Get<Level>("forest_e1"), false);
    storage->ToggleLevelUnocked(&Get<Level>("forest_e2"), false);
    EXPECT_THAT(Names(storage->GenerateLevels(true, 1)), Each("forest_e3"));
}

TEST_F(LevelMachine, LaterRoundsFavourNeighboursInUnlockOrderAndTheWish) {
    ElementDraw draw{.unlocked = "ACB", .wishWeight = 3};
    // The fractions fit a weight of 1 for the element just played and 2 for each neighbour: 1 / (1
    // + 2 + 2).
    EXPECT_NEAR(Share([&] { return draw.After('C') == 'C'; }), 1 / 5.0, 0.03);
    EXPECT_NEAR(Share([&] { return draw.After('E') == 'A'; }), 1 / 5.0, 0.03);
    draw.wish = 'B';
    // The wish multiplies the weight of its element: B has 2 * 3 = 6 of 1 + 2 + 6 = 9.
    EXPECT_NEAR(Share([&] { return draw.After('C') == 'B'; }), 6 / 9.0, 0.03);
}

TEST_F(LevelMachine, AWishCountsOnlyWhileItRuns) {
    OpenWorlds("BC");
    storage->MatchesPlayed = 4;
    storage->SetElementWish('C');
    EXPECT_EQ(storage->MatchesPlayed, 0);
    const auto granted = [this](int multiplier) {
        return Share([&] { return storage->GenerateLevels(true, multiplier)[0]->element == 'C'; });
    };
    // No wish time has been added yet, so C gets the plain share of one world in three, whatever
    // the multiplier.
    EXPECT_NEAR(granted(2), 1 / 3.0, 0.03);
    storage->AddElementWishMinutes(5);
    storage->MatchesPlayed = 4;
    // This fits a chance of 1/2 for the wish and an even draw otherwise: 1/2 + 1/2 * 1/3 = 2/3.
    // Doubled, the chance is certain, hence the exact 1 below.
    EXPECT_NEAR(granted(1), 2 / 3.0, 0.03);
    EXPECT_EQ(granted(2), 1);
}

TEST_F(LevelMachine, TheDevelopersDrawTriesTheWishOverAllFiveWorlds) {
    const auto rounds = [this](int wish, int chance, int multiplier) {
        storage->GenerateElementsTest(wish, chance, multiplier);
        return storage->elements;
    };
    EXPECT_NEAR(Share([&] { return rounds(4, 100, 1)[0] == 4; }), 1, 0.001);
    // From the last world the neighbours wrap round to the first two.
    EXPECT_NEAR(Share([&] { return rounds(4, 100, 1)[1] == 0; }), 1 / 5.0, 0.03);
    // The first round has already given world 2, so here its weight is 1 * 5 against 2 + 2 for the
    // neighbours.
    EXPECT_NEAR(Share([&] { return rounds(2, 100, 5)[1] == 2; }), 5 / 9.0, 0.03);
    // Without a chance the wish weighs nothing, in any round.
    EXPECT_NEAR(Share([&] { return rounds(2, 0, 5)[0] == 2; }), 1 / 5.0, 0.03);
    EXPECT_NEAR(Share([&] { return rounds(2, 0, 5)[2] == 2; }), 1 / 5.0, 0.03);
}

TEST_F(LevelMachine, ARelaunchKeepsTheMatchOnce) {
    OpenWorlds("BC");
    const auto before = Names(storage->GenerateLevels(false, 1));
    Launch();
    const int& generated = Count(storage->LevelsGenerated);
    EXPECT_EQ(Names(storage->GenerateLevels(false, 1)), before);
    EXPECT_EQ(generated, 1);
    // The first call after the relaunch used up the saved match, so these draws are new and seldom
    // give the same three names.
    EXPECT_LT(Share([&] { return Names(storage->GenerateLevels(false, 1)) == before; }), 0.1);
}

TEST_F(LevelMachine, APowerupLessonKeepsItsCourse) {
    host.activeLevelName = "storm_e3";
    host.stage = OnboardingStage::PowerupSuperAim;
    // No storm course is open, so this one can only come from the active level name. The magnet
    // lesson below gets no such treatment.
    EXPECT_EQ(storage->GenerateLevels(true, 1)[0]->name, "storm_e3");
    host.stage = OnboardingStage::PowerupMagnet;
    EXPECT_EQ(storage->GenerateLevels(true, 1)[0]->element, 'A');
}

TEST_F(LevelMachine, TheChosenClubSuitsMostCoursesAndFollowsTheCollection) {
    const std::vector clubs{&Get<Club>("Club_1"), &Get<Club>("rare_club"), &Get<Club>("Club_23")};
    Level* forest = &Get<Level>("forest_e1");
    Level* desert = &Get<Level>("desert_e1");
    Level* storm = &Get<Level>("storm_e1");
    EXPECT_EQ(ChooseClub(clubs, {desert, desert, forest})->name, "Club_23");
    EXPECT_EQ(ChooseClub(clubs, {forest, storm, forest})->name, "Club_1");

    storage->GenerateLevels(false, 1);
    // A higher level is not enough while the club is incomplete. Completing it then changes
    // AutoselectClub without another call to GetClubForAutoselect.
    Get<Club>("season_club").UpgradeToLevel(4);
    storage->GetClubForAutoselect();
    EXPECT_EQ(storage->AutoselectClub->name, "Club_1");
    Get("season_club").Complete();
    EXPECT_EQ(storage->AutoselectClub->name, "season_club");
}

}  // namespace

}  // namespace vantorel
