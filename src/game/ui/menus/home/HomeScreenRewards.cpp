/*
 * Runs the fly-in of rewards and keeps the gems ladder in step with it. AnimateRewards raises the
 * overlay, stores FlyRest as the continuation and deals with the gems first. Progress on the
 * ladder comes back through UpdateGemsMadnessProgress, which either claims a further step or lets
 * the continuation go. FlyRest then queues the other flights on one timeline, whose last step
 * takes the overlay down. The overlay is also the flag behind IsAnimatingRewards.
 */
#include "engine/ui/graphics/Image.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/menus/gems/GemsMadnessManager.h"
#include "game/ui/menus/gems/GemsMadnessWindow.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/home/TournamentButton.h"
#include "game/ui/menus/notices/RateUsWindow.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/menus/treasure/GoldenTreasureWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/RewardAnimator.h"
#include "game/ui/toolkit/displays/UIRewardGroup.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

/// The pictures on the Play button from which the rewards fly.
enum Source { TROPHY_SOURCE, GEM_SOURCE, CROWN_SOURCE, CHEST_SOURCE, COIN_SOURCE, POWERUP_SOURCE };

constexpr float SHORT_PAUSE = 0.5f;
constexpr float LONG_PAUSE = 1.5f;
constexpr int FLYING_POWERUPS = 3;

}  // namespace

void HomeScreen::AnimateRewards(int gems, int crowns, int trophies, std::optional<Enums::Rarity> chest, int others) {
    screenOverlay->SetActive(true);
    AnimateGemsReward(gems, [this, crowns, trophies, chest, others] { FlyRest(crowns, trophies, chest, others); });
}

bool HomeScreen::IsAnimatingRewards() const {
    return screenOverlay->IsActive();
}

void HomeScreen::FlyRest(int crowns, int trophies, std::optional<Enums::Rarity> chest, int others) {
    // A Call only starts its flight, so the next wait counts from that start and not from the
    // landing. With crowns, trophies and a chest but no `others`, they leave at 0.5, 2.0 and 3.5
    // seconds, and the overlay goes at 5.0. With nothing to fly it goes at 1.5.
    const Sequence flights(this);
    if (crowns > 0) {
        flights.Wait(SHORT_PAUSE).Call([this, crowns] {
            RewardAnimator::I->Animate(tourButton->GetRewardAnimatorSource(CROWN_SOURCE), *passAnimatorTarget, crowns,
                                       [](bool first) {
                                           if (first && Pass::I) {
                                               Pass::I->UpdateMenuProgress();
                                           }
                                       });
        });
    }
    if (trophies > 0) {
        flights.Wait(crowns > 0 ? LONG_PAUSE : SHORT_PAUSE).Call([this, trophies] { FlyTrophies(trophies); });
    }
    // A negative index means that there is no slot for the chest to fly to.
    if (chest && TemporaryStorage::I->GetLastChestIndex() >= 0) {
        tourButton->GetRewardAnimatorSource(CHEST_SOURCE).sprite = EntryOf(chestSprites, *chest);
        flights.Wait(LONG_PAUSE).Call([this] { FlyChest(); });
    }
    if (others >= 0) {
        // In the lesson `others` is a number of coins, otherwise an index into powerupSprites. The
        // answer is kept for the flight, so that a change of stage during the wait cannot mix the
        // two up.
        const bool areCoins = OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet;
        if (!areCoins) {
            tourButton->GetRewardAnimatorSource(POWERUP_SOURCE).sprite = EntryOf(powerupSprites, others);
        }
        flights.Wait(SHORT_PAUSE).Call([this, others, areCoins] { FlyOthers(others, areCoins); });
    }
    flights.Wait(LONG_PAUSE).Call([this] {
        UpdateGemsMadnessVisibility(true);
        screenOverlay->SetActive(false);
        TemporaryStorage& player = *TemporaryStorage::I;
        if (player.RateUsPending) {
            // Cleared before the window opens, so that the next fly-in does not ask again.
            player.RateUsPending = false;
            SharedWindowManager::Open<RateUsWindow>();
        }
    });
}

void HomeScreen::AnimateGemsReward(int gems, std::function<void()> onFinished) {
    // A null continuation leaves the stored one in place: UpdateGemsMadnessProgress passes null to
    // claim a further step of the same fly-in.
    if (onFinished) {
        gemsMadnessClaimingFinished = std::move(onFinished);
    }
    if (gems > 0) {
        RewardAnimator::I->Animate(tourButton->GetRewardAnimatorSource(GEM_SOURCE), *gemsAnimatorTarget, gems,
                                   [](bool first) {
                                       if (first) {
                                           GemsMadnessManager::I->UpdateGems();
                                       }
                                   });
        return;
    }
    // With no gems to fly and no step to claim, no progress would follow to end this part, so it
    // ends here.
    if (GemsMadnessManager::I->GetUnlockableLevels(0) <= 0) {
        FinishGemsPart();
        return;
    }
    Helper::PlayMiniatureFX(gemsMadnessReward->GetObject());
    // The update after the claim reports the new state of the ladder, which decides whether
    // another step follows.
    GemsMadnessManager::I->Claim([] { GemsMadnessManager::I->UpdateGems(); });
}

void HomeScreen::FinishGemsPart() {
    // The member is emptied before the call, so a second call does nothing, and a continuation
    // stored during the call is not wiped afterwards.
    if (auto finished = std::exchange(gemsMadnessClaimingFinished, nullptr)) {
        finished();
    }
}

void HomeScreen::ClaimReachedGemsLevels() {
    // A second AnimateRewards during a fly-in would replace the stored continuation, and the
    // rewards waiting in it would never fly.
    if (GemsMadnessManager::I->GetUnlockableLevels(0) > 0 && !IsAnimatingRewards()) {
        AnimateRewards(0, 0, 0, std::nullopt, -1);
    }
}

void HomeScreen::UpdateGemsMadnessVisibility(bool showWindow) {
    const bool hasPlayed = TemporaryStorage::I->GemsFirstGamePlayed;
    const bool isShown = OnboardingController::I->LastStage() == OnboardingStage::OnboardingFinished &&
                         (hasPlayed || !CanClaimTrophyRoadRank);
    gemsMadnessButton->GetObject().SetActive(isShown);
    gemsMadnessProgressObject->GetObject().SetActive(isShown);
    // The exchange stands last in the chain, so the flag is set only when the window is really
    // due. It then opens at most once for this screen.
    if (isShown && showWindow && !hasPlayed && !std::exchange(gemsMadnessWindowOpened, true)) {
        if (auto* window = SharedWindowManager::Open<GemsMadnessWindow>()) {
            window->Init(true);
        }
    }
}

void HomeScreen::UpdateGemsMadnessProgress(int currentGems, int targetGems, int phase) {
    gemsMadnessProgressBar->AnimationUpdate(phase);
    // A target of 0 keeps the bar's range and the reward as they were; only the fill is set.
    if (targetGems != 0) {
        gemsMadnessProgressBar->Setup(targetGems);
        gemsMadnessReward->SetReward(GemsMadnessManager::I->GetCurrentReward(), false, Enums::Color::Yellow);
    }
    gemsMadnessProgressBar->Set(currentGems);
    const bool reachesStep = GemsMadnessManager::I->GetUnlockableLevels(0) > 0;
    // The chain goes on as long as steps are reached: FINISHED claims the next one, and a
    // NEW_TARGET out of reach releases the rest of the rewards. Without a waiting continuation
    // FINISHED claims nothing here, as no fly-in is under way.
    if (phase == GemsMadnessManager::NEW_TARGET && !reachesStep) {
        FinishGemsPart();
    } else if (phase == GemsMadnessManager::FINISHED && reachesStep && gemsMadnessClaimingFinished) {
        AnimateGemsReward(0, nullptr);
    }
}

void HomeScreen::UpdateGemsMadnessNotification() {
    gemsMadnessButton->SetNotification(false);
}

void HomeScreen::UpdateGoldenTreasureNotification() {
    goldenTreasureButton->SetNotification(GoldenTreasureWindow::I && GoldenTreasureWindow::I->IsFreeClaim());
}

void HomeScreen::FlyTrophies(int trophies) {
    const auto arrived = [this](bool first) {
        // The `first` call is passed over, so the Play button and the lesson move on with the
        // later one.
        if (!first) {
            UpdatePlayButton();
            OnboardingController::I->TrophyRoadProgress();
        }
    };
    RewardAnimator::I->Animate(tourButton->GetRewardAnimatorSource(TROPHY_SOURCE), mainBar->GetIcon(TROPHY_ROAD),
                               trophies, arrived, false, nullptr, Enums::Sounds::AddTrophies);
}

void HomeScreen::FlyChest() {
    const auto arrived = [this](bool first) {
        if (!first) {
            UpdateChestsButtons(false);
        }
    };
    const Object& slot = *EntryOf(chestAnimatorTargets, TemporaryStorage::I->GetLastChestIndex());
    RewardAnimator::I->Animate(tourButton->GetRewardAnimatorSource(CHEST_SOURCE), slot, 1, arrived, true);
}

void HomeScreen::FlyOthers(int others, bool areCoins) {
    if (areCoins) {
        RewardAnimator::I->Animate(tourButton->GetRewardAnimatorSource(COIN_SOURCE), *coinsAnimatorTarget, others);
        return;
    }
    Image& source = tourButton->GetRewardAnimatorSource(POWERUP_SOURCE);
    source.sprite = EntryOf(powerupSprites, others);
    // The number of pictures is fixed at three; `others` chooses which power-up they show, not how
    // many.
    RewardAnimator::I->Animate(source, mainBar->GetIcon(HOME), FLYING_POWERUPS);
}

}  // namespace vantorel
