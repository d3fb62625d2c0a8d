#pragma once

#include "engine/platform/SaveFile.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Catalogue.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/road/RoadProgress.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"
#include "support/GameTest.h"

namespace vantorel {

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
        ASSERT_TRUE(Start().WaitUntil([] { return HomeScreen::I && HomeScreen::I->MenuLoaded; }, 30));
        weeklyEventShown = CloseWeeklyEvent();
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
            SaveFile::I->SetInt(fmt::format("TrophyRoadClaimed_{}", rank * RoadProgress::REWARDS_PER_RANK), 1);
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
