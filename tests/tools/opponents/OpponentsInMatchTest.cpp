/*
 * Plays whole matches and checks that the baked opponents still fit the course they run on.
 * CoursesWith picks the pool courses that hold a given kind of part, and AtRoundStarts then
 * launches the game anew, puts one such course in the match and runs a check as each of two rounds
 * begins. The checks compare moving parts and geyser jets with those of the bake. The last test
 * plays on until a beginner's places are mixed.
 */
#include "drive/WholeMatch.h"
#include "engine/scene/GameTime.h"
#include "game/course/elements/GeyserController.h"
#include "game/course/elements/TransformBehaviour.h"
#include "game/course/layout/LevelComponentsContainer.h"
#include "game/data/TemporaryStorage.h"
#include "support/BakedRounds.h"
#include "support/MatchTest.h"

namespace vantorel {
namespace {

using testing::Contains;
using testing::Gt;
using testing::Pointwise;

class OpponentsInMatchTest : public MatchTest {
protected:
    template <class T>
    static std::vector<T*> OnCourse() {
        return SceneController::I->CurrentLevel()->GetObject().GetAllInChildren<T>();
    }

    template <class T>
    std::vector<std::string> CoursesWith() {
        // Names outlast the new launch in AtRoundStarts. The last pool course stays loaded, so a
        // caller starts the one it needs.
        std::vector<std::string> courses;
        for (const std::string& course : PoolCourses()) {
            driver->StartCourse(course);
            if (!OnCourse<T>().empty()) {
                courses.push_back(course);
            }
        }
        return courses;
    }

    /// Plays a match on that course alone, and calls `check` as its first two rounds begin: their loading screens
    /// differ in length.
    void AtRoundStarts(const std::string& course, const std::function<void()>& check) {
        SCOPED_TRACE(course);
        Launch();
        // All slots get the same course before the match starts, so both rounds run on it.
        TemporaryStorage::I->GeneratedLevels.fill(Catalogue::I->Find<Level>(course));
        TemporaryStorage::I->LevelsGenerated.Raise();
        HomeScreen::I->StartGame();
        for (const GameState round : {GameState::PlayingFirst, GameState::PlayingSecond}) {
            AwaitRound(round);
            check();
        }
    }

    /// A point on each moving part, off its axes.
    static std::vector<Vec3> ObstacleMarks() {
        std::vector<Vec3> marks;
        for (const TransformBehaviour* part : OnCourse<TransformBehaviour>()) {
            // A part's centre would stay put while it spins. Off the axes, a quarter turn about z
            // takes (1, 1, 1) to (-1, 1, 1), which is 2 units away and easily seen.
            marks.push_back(part->GetObject().WorldPosition() + part->GetObject().WorldRotation() * Vec3(1));
        }
        return marks;
    }

    /// The round's times at which a baked ball leaps up from the vent.
    static std::vector<float> ThrowsAt(Vec3 vent) {
        std::vector<float> times;
        for (const ReplayV1& round : BakedRounds(SceneController::I->activeLevelName)) {
            if (std::ranges::any_of(round.powerupEvents, &PowerupEvent::onOffState)) {
                continue;
            }
            for (const MoveEvent& move : round.moveEvents) {
                for (std::size_t index = 1; index < move.positions.size(); ++index) {
                    const Vec3 from = move.positions[index - 1];
                    // The ball must be near the vent before the rise, and gain more than 0.3 in
                    // height by the next position, two physics steps later.
                    if (glm::distance(from, vent) < 1.2f && move.positions[index].y - from.y > 0.3f) {
                        times.push_back(move.time + 2 * STEP_SECONDS * static_cast<float>(index));
                    }
                }
            }
        }
        return times;
    }
};

MATCHER_P(IsWithin, reach, "") {
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < reach;
}

TEST_F(OpponentsInMatchTest, ObstaclesStandAsTheyDidInTheBake) {
    Launch();
    const std::vector<std::string> courses = CoursesWith<TransformBehaviour>();
    ASSERT_FALSE(courses.empty());
    for (const std::string& course : courses) {
        driver->StartCourse(course);
        AwaitRound(GameState::PlayingCustom);
        // Taken with the course started on its own, before AtRoundStarts launches a match that
        // replaces it.
        const std::vector<Vec3> baked = ObstacleMarks();
        AtRoundStarts(course, [&baked] { EXPECT_THAT(ObstacleMarks(), Pointwise(IsWithin(0.15f), baked)); });
    }
}

TEST_F(OpponentsInMatchTest, NobodyIsThrownByAQuietGeyser) {
    constexpr float SLACK_SECONDS = 0.25f;
    Launch();
    int throws = 0;
    const auto checkThrows = [&] {
        const GeyserController& geyser = *OnCourse<GeyserController>().front();
        // Waiting for a rest first makes the next wait end as a jet begins, not somewhere in the
        // middle of one.
        Await("a rest", [&geyser] { return !geyser.blowing; });
        Await("a jet", [&geyser] { return geyser.blowing; });
        const float period = geyser.blowingDuration + geyser.pauseDuration;
        const float jetStart = LevelController::I->GetRoundGameplayTime() - SLACK_SECONDS;
        for (const float time : ThrowsAt(geyser.GetObject().WorldPosition())) {
            // glm::mod rounds down, so throws before the observed jet can be checked too. With a
            // jet of 2 seconds, a pause of 3 and a jet seen at 7, a throw at 1.9 gives 0.15, below
            // 2.5, and passes; one at 5 gives 3.25 and fails.
            EXPECT_LT(glm::mod(time - jetStart, period), geyser.blowingDuration + 2 * SLACK_SECONDS) << "at " << time;
            ++throws;
        }
    };
    for (const std::string& course : CoursesWith<GeyserController>()) {
        AtRoundStarts(course, checkThrows);
    }
    // Without a single throw, the checks above would pass without having tested anything.
    EXPECT_GT(throws, 0);
}

TEST_F(OpponentsInMatchTest, ABeginnerWinsSomeMatchesAndLosesSome) {
    constexpr int MOST_MATCHES = 20;
    constexpr int PODIUM = 3;
    Launch();
    driver->golfer.skill = Skill::OfLevel(0);
    std::vector<int> places;
    const auto isMixed = testing::AllOf(Contains(1), Contains(Gt(PODIUM)));
    // Stops once a first place and one below the podium have both turned up: 2, 5, 1 ends after
    // three matches.
    while (std::ssize(places) < MOST_MATCHES && !testing::Value(places, isMixed)) {
        places.push_back(WholeMatch::Play(*driver));
    }
    EXPECT_THAT(places, isMixed);
}

}  // namespace
}  // namespace vantorel
