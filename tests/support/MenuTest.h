#pragma once

#include <nlohmann/json.hpp>

#include "engine/platform/SaveFile.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Catalogue.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/road/RoadProgress.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"
#include "support/GameTest.h"

namespace vantorel {

/// How a player leaves a claim that is under way: with the back key, or by killing the game.
enum class Leave { Back, Kill };

inline void PrintTo(Leave how, std::ostream* out) {
    *out << (how == Leave::Kill ? "by a kill" : "by back");
}

/// A point in a claim at which the player may leave: some time after the tap, then taps on the window on top.
struct Moment {
    double seconds = 0;
    int windowTaps = 0;
    /// After the last tap; a chest's item counts up for 1.5 s.
    double afterLastTap = 1.5;
};

/// One way of leaving one claim of a table of claims.
struct Leaving {
    std::string name;
    int claim;
    int moment;
    Leave how;

    friend void PrintTo(const Leaving& leaving, std::ostream* out) {
        *out << leaving.name << " at moment " << leaving.moment << " ";
        PrintTo(leaving.how, out);
    }
};

/// Each claim of the table, left both ways at each of its moments.
template <class Claim>
std::vector<Leaving> EveryLeaving(const std::vector<Claim>& claims) {
    std::vector<Leaving> all;
    for (int claim = 0; claim < std::ssize(claims); ++claim) {
        for (int moment = 0; moment < std::ssize(claims[claim].moments); ++moment) {
            for (const Leave how : {Leave::Back, Leave::Kill}) {
                all.push_back({claims[claim].name, claim, moment, how});
            }
        }
    }
    return all;
}

/// A test's name for a way of leaving, such as "ChestAtMoment2Killed".
inline std::string NameOfLeaving(const testing::TestParamInfo<Leaving>& info) {
    const Leaving& leaving = info.param;
    return fmt::format("{}AtMoment{}{}", leaving.name, leaving.moment, leaving.how == Leave::Kill ? "Killed" : "Back");
}

/// The real game, launched as a player would and waiting on the home screen.
class MenuTest : public GameTest {
protected:
    /// `prepare` writes the save that is launched.
    void EnterMenu(OnboardingStage stage = OnboardingStage::OnboardingFinished,
                   const std::function<void()>& prepare = {}) {
        launch.settings = {"developMenu=true"};
        Start().RunFrames(1);
        OnboardingController::I->SetLastStage(stage);
        if (stage > OnboardingStage::TrophyRoad) {
            // As the lesson of the trophy road left it: its first rank claimed.
            SaveFile::I->SetInt("TrophyRoadClaimed_0", 1);
        }
        if (prepare) {
            prepare();
        }
        driver->RunFrames(1);
        launch.settings.clear();
        ASSERT_TRUE(Start().WaitUntil(Driver::IsHomeUp, Driver::LONGEST_LAUNCH));
        weeklyEventShown = CloseWeeklyEvent();
    }

    /// Through the developers' start menu, which leaves debug mode on for the rest of the test.
    void EnterMenuAsDeveloper() {
        Start().Wait(1);
        driver->Tap("DebugMenu");
        ASSERT_TRUE(driver->WaitUntil(Driver::IsHomeUp, Driver::LONGEST_LAUNCH));
        driver->Wait(1);
        weeklyEventShown = CloseWeeklyEvent();
    }

    ~MenuTest() override { DevelopMenuController::DebugMode = false; }

    /// Ends the run as a killed process does, and launches the game again up to the home screen.
    void KillAndRelaunch() {
        Kill();
        ASSERT_TRUE(Start().WaitUntil(Driver::IsHomeUp, Driver::LONGEST_LAUNCH));
        weeklyEventShown = CloseWeeklyEvent();
    }

    /// Ends the run and throws its save away, so that the next launch is a new player's.
    void ForgetSave() {
        driver.reset();
        for (const auto& file : SaveFiles()) {
            std::filesystem::remove(file);
        }
    }

    /// The player leaves whatever is under way: with the back key, or by killing the game and starting it again.
    void LeaveBy(Leave how) {
        if (how == Leave::Kill) {
            KillAndRelaunch();
            return;
        }
        driver->Run("key back");
        driver->Wait(1);
    }

    /// Zero seconds is the very frame after the tap.
    void WaitFor(const Moment& moment) {
        if (moment.seconds == 0) {
            driver->RunFrames(1);
        } else {
            driver->Wait(moment.seconds);
        }
        for (int tap = 0; tap < moment.windowTaps; ++tap) {
            driver->Tap(Vec2(270, 480));
            driver->Wait(tap + 1 < moment.windowTaps ? 1.5 : moment.afterLastTap);
        }
    }

    /// Presses back until no window is left, as a player who wants the home screen does.
    void CloseAllWindows() {
        for (int press = 0; press < 8 && !Windows().empty(); ++press) {
            driver->Run("key back");
            driver->Wait(1);
        }
        ASSERT_THAT(Windows(), testing::IsEmpty());
    }

    /// Before the week's first match of a run the gems ladder opens by itself once; the player closes it.
    bool CloseWeeklyEvent() {
        if (Windows() != std::vector<std::string>{"GemsMadnessWindow"}) {
            return false;
        }
        driver->Tap("GemsMadness/Panel/Close");
        driver->Wait(0.5);
        return true;
    }

    /// As a player who has been on the road since: every rank that the trophies reach is claimed.
    static void ClaimReachedRanks() {
        const int highest = RoadProgress::HighestRank(Catalogue::I->trophyRoadRewards, Player().Trophies);
        for (int rank = 0; rank <= highest; ++rank) {
            SaveFile::I->SetInt(fmt::format("TrophyRoadClaimed_{}", rank * Catalogue::REWARDS_PER_RANK), 1);
        }
    }

    void TapAndWait(std::string_view pathEnding) {
        driver->Tap(pathEnding);
        driver->Wait(1);
    }

    /// The last EnterMenu found the gems ladder open by itself.
    bool weeklyEventShown = false;

    static TemporaryStorage& Player() { return *TemporaryStorage::I; }
    static Club& FirstClub() { return *Player().Clubs().front(); }
    static std::vector<std::string> Windows() { return SharedWindowManager::OpenedWindowNames(); }
};

}  // namespace vantorel
