// The game killed at a frame drawn at random while the player plays something that pays or gives: a match and its
// rewards, a chest, a claim on the road. Each kill is launched again from what the save held at that frame, and the
// player taps on through whatever the launch shows. The save must open each time, and its holdings must be whole:
// either all that was there before the play, or all that the same play leaves uninterrupted. A part of a reward
// means that something paid for was lost; more than the uninterrupted play, that something was granted twice.
// The short form kills SHORT_KILLS times or a few more, as many at each point; VANTOREL_KILLS=200 kills that many,
// shared among the points of play, and VANTOREL_KILL_SEED=N draws other frames.

#include <cstdlib>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "drive/WholeMatch.h"
#include "engine/platform/Clock.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/World.h"
#include "game/data/TemporaryStorage.h"
#include "support/Holdings.h"
#include "support/MatchTest.h"

namespace vantorel {
namespace {

constexpr int SHORT_KILLS = 10;

int Kills() {
    const char* count = std::getenv("VANTOREL_KILLS");
    return count ? static_cast<int>(std::strtol(count, nullptr, 10)) : SHORT_KILLS;
}

unsigned KillSeed() {
    const char* seed = std::getenv("VANTOREL_KILL_SEED");
    return seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 0;
}

/// The save's files as a kill leaves them, and the device's time then.
struct Snapshot {
    std::int64_t frame = 0;
    DateTime time;
    std::map<std::filesystem::path, std::string> files;
};

class KillTest;

/// Something the player plays from the home screen that pays or gives.
struct PointOfPlay {
    std::string name;
    /// Writes what the save holds at the first launch, after the lessons.
    std::function<void()> prepare;
    /// Seconds that pass on the device between that launch and the play.
    double skip = 0;
    std::function<void(KillTest&)> play;
};

class KillTest : public MatchTest {
public:
    using MatchTest::TapOnUntilHome;

    /// From the tap on the road's tab: the first card that can be claimed, and whatever its claim opens.
    void ClaimOnTheRoad() {
        driver->Tap("Buttons/Tab0");
        driver->Wait(4);
        for (const TrophyRoadItem* card : Find("RoadView").GetAllInChildren<TrophyRoadItem>()) {
            if (card->GetState() == TrophyRoadItem::States::CanClaim && !card->IsLevelCard()) {
                driver->Tap(Driver::Flip(ScreenBounds(card->GetObject()).Center()));
                break;
            }
        }
        driver->Wait(1);
        TapOnUntilHome();
        driver->Tap("Buttons/Tab2");
        driver->Wait(2);
    }

    Driver& Game() { return *driver; }

protected:
    /// Launches the point's first save, and waits on the home screen until the play would begin.
    void Enter(const PointOfPlay& point) {
        driver.reset();
        for (const auto& file : SaveFiles()) {
            std::filesystem::remove(file);
        }
        launch.simulatedTime = firstLaunch;
        launch = WholeMatch::AfterLessons(launch);
        if (point.prepare) {
            Start().RunFrames(1);
            point.prepare();
            driver->RunFrames(1);
        }
        Start();
        AwaitHome();
        if (point.skip > 0) {
            driver->Run(fmt::format("skip {}", point.skip));
            driver->Wait(1);
            TapOnUntilHome();
        }
    }

    /// Plays the point once uninterrupted, keeping the save as it stood at `kills` frames drawn at random from the
    /// whole play. Gives the holdings before and after, and the frames the play took.
    std::tuple<Holdings, Holdings, std::int64_t> PlayKeeping(const PointOfPlay& point, int kills,
                                                             std::vector<Snapshot>& kept) {
        Enter(point);
        const Holdings before = Holdings::Now();
        std::int64_t frames = 0;
        // Reservoir sampling: every frame of the play is as likely to be kept, without knowing the play's length.
        World::I->FrameEnded.Subscribe(this, [&] {
            ++frames;
            std::size_t slot = kept.size();
            if (std::ssize(kept) >= kills) {
                slot = static_cast<std::size_t>(std::uniform_int_distribution<std::int64_t>(0, frames - 1)(random));
                if (slot >= kept.size()) {
                    return;
                }
            } else {
                kept.emplace_back();
            }
            kept.at(slot) = TakeSnapshot(frames);
        });
        point.play(*this);
        const Holdings after = Holdings::Now();
        driver.reset();
        return {before, after, frames};
    }

    /// Launches from a kept save at the time it was kept, and taps on to the home screen.
    void LaunchFrom(const Snapshot& snapshot) {
        driver.reset();
        for (const auto& file : SaveFiles()) {
            std::filesystem::remove(file);
        }
        for (const auto& [file, bytes] : snapshot.files) {
            std::ofstream(file, std::ios::binary) << bytes;
        }
        launch.simulatedTime = snapshot.time;
        Relaunch();
    }

    std::mt19937_64 random{KillSeed()};
    const std::optional<DateTime> firstLaunch = launch.simulatedTime;

private:
    Snapshot TakeSnapshot(std::int64_t frame) const {
        // The frame's writes are on the disk by now: under a simulated clock the commit writes at once.
        Snapshot snapshot{.frame = frame, .time = Clock::I->Now()};
        for (const auto& file : SaveFiles()) {
            // The index of the write-ahead log is rebuilt from the log, as after any crash.
            if (!file.string().ends_with("-shm")) {
                std::ifstream in(file, std::ios::binary);
                snapshot.files[file] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return snapshot;
    }
};

const std::vector<PointOfPlay>& PointsOfPlay() {
    static const std::vector<PointOfPlay> POINTS{
        {"a match and its rewards", {}, 0, [](KillTest& test) { WholeMatch::Play(test.Game()); }},
        {"a chest that is due",
         [] { TemporaryStorage::I->StartChestUnlock(TemporaryStorage::I->AddChest(Enums::Rarity::Rare)); }, 200000,
         [](KillTest& test) {
             test.Game().Tap("Chest0");
             test.Game().Wait(1);
             test.TapOnUntilHome();
         }},
        {"a chest on the road", [] { TemporaryStorage::I->Trophies = 10; }, 0,
         [](KillTest& test) { test.ClaimOnTheRoad(); }},
    };
    return POINTS;
}

TEST_F(KillTest, AtAnyFrameTheSaveOpensWithTheHoldingsOfBeforeOrOfAfterThePlay) {
    const int perPoint = (Kills() + std::ssize(PointsOfPlay()) - 1) / std::ssize(PointsOfPlay());
    for (const PointOfPlay& point : PointsOfPlay()) {
        SCOPED_TRACE(point.name);
        std::vector<Snapshot> kept;
        const auto [before, after, frames] = PlayKeeping(point, perPoint, kept);
        ASSERT_NE(before, after) << "the play gives nothing";
        std::ranges::sort(kept, {}, &Snapshot::frame);
        int wasBefore = 0;
        int wasAfter = 0;
        for (const Snapshot& snapshot : kept) {
            SCOPED_TRACE(fmt::format("killed at frame {}", snapshot.frame));
            LaunchFrom(snapshot);
            const Holdings now = Holdings::Now();
            wasBefore += now == before ? 1 : 0;
            wasAfter += now == after ? 1 : 0;
            EXPECT_TRUE(now == before || now == after)
                << "before: " << testing::PrintToString(before) << "\nafter: " << testing::PrintToString(after)
                << "\nrelaunched: " << testing::PrintToString(now);
        }
        fmt::print("{}: {} kills among {} frames; relaunched as before {}, as after {}\n", point.name, kept.size(),
                   frames, wasBefore, wasAfter);
    }
}

}  // namespace
}  // namespace vantorel
