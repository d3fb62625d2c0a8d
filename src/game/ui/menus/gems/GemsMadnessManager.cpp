/*
 * Measures the player's gems against the ladder of rewards, animates the progress within the
 * current step and claims steps one at a time. GetCurrentItem and GetCurrentProgress turn the
 * stored totals into a step and a share of it. UpdateGems compares these with the values it
 * reported last and tells listeners through OnProgressChanged, whose phase marks a plain step, a
 * new target or the end of the run.
 */
#include "game/ui/menus/gems/GemsMadnessManager.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/GameController.h"
#include "game/startup/AnalyticsController.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {
namespace {

constexpr float LATE_REPORT_SECONDS = 0.1f;

/// The share of the bar's run after which the rest of a fly-in may begin.
constexpr float EARLY_SHARE = 0.1f;

}  // namespace

REGISTER_COMPONENT(GemsMadnessManager);

void GemsMadnessManager::Describe(Fields& fields) {
    fields.Add("progressAnimationTime", progressAnimationTime);
}

void GemsMadnessManager::Start() {
    TemporaryStorage::I->GemsReset.Subscribe(this, &GemsMadnessManager::Reset);
    OnMatchmakingReset.Subscribe(this, [] { GameController::I->OnMatchmakingReset(); });
}

// GemsLevel counts the claimed steps and so is also the index of the next one. Once all are
// claimed the last step stays current. The ladder must not be empty, since the upper bound would
// then lie below 0.
int GemsMadnessManager::GetCurrentItem() const {
    const int last = static_cast<int>(Catalogue::I->gemsMadnessRewards.size()) - 1;
    return std::clamp<int>(TemporaryStorage::I->GemsLevel, 0, last);
}

const Reward::Content& GemsMadnessManager::GetCurrentReward() const {
    return TemporaryStorage::I->GetGemsMadnessReward(GetCurrentItem()).content.front();
}

// Unlock values are totals, so the gems of the earlier steps are taken off. With steps at 50 and
// 120, one claimed and 80 gems, the target is 70 and the progress 30. The progress may exceed the
// target while a reached step is unclaimed.
void GemsMadnessManager::GetCurrentProgress(int& targetGems, int& currentGems) const {
    const TemporaryStorage& player = *TemporaryStorage::I;
    const int step = GetCurrentItem();
    const int before = player.GemsLevel > 0 ? player.GetGemsMadnessReward(step - 1).unlockValue : 0;
    targetGems = player.GetGemsMadnessReward(step).unlockValue - before;
    currentGems = player.Gems - before;
}

// With steps at 50, 120 and 200, one claimed and 130 gems, two are reached and one can be claimed.
// The extra gems let a caller ask ahead of a gain, and the result never falls below 0.
int GemsMadnessManager::GetUnlockableLevels(int extraGems) const {
    const TemporaryStorage& player = *TemporaryStorage::I;
    const int gems = player.Gems + extraGems;
    int reached = 0;
    for (int step = 0; step < std::ssize(Catalogue::I->gemsMadnessRewards); ++step) {
        if (player.GetGemsMadnessReward(step).unlockValue <= gems) {
            reached = step + 1;
        }
    }
    return std::max(reached - player.GemsLevel, 0);
}

void GemsMadnessManager::UpdateGems() {
    int target = 0;
    int current = 0;
    GetCurrentProgress(target, current);
    const int level = GetCurrentItem();
    const bool allClaimed = TemporaryStorage::I->GemsLevel >= std::ssize(Catalogue::I->gemsMadnessRewards);
    if (target == targetGems && level == targetLevel) {
        if (allClaimed) {
            RaiseLater(current, 0, NEW_TARGET);
        }
    } else if (currentGems < 0) {
        targetGems = target;
        targetLevel = level;
        OnProgressChanged.Raise(0, target, STEP);
    } else {
        // A new step starts its bar from 0.
        currentGems = 0;
        targetGems = target;
        targetLevel = level;
        // If gems are left for this step, the run below reports the new target itself, so a plain
        // step is enough here. With none there is no run, and the report comes later.
        if (current != 0) {
            OnProgressChanged.Raise(0, target, STEP);
        } else {
            RaiseLater(0, target, NEW_TARGET);
        }
    }
    if (current == currentGems) {
        // Nothing runs, yet whoever waits for the bar still hears that it has arrived.
        if (!allClaimed) {
            RaiseLater(current, 0, NEW_TARGET);
            RaiseLater(current, 0, FINISHED);
        }
        return;
    }
    // An older run would go on writing currentGems as well. The new one starts from wherever that
    // run had got to.
    progress.Kill();
    // Shared with the callback so that it outlives this call and only one step of the run reports
    // the new target.
    auto passedEarlyShare = std::make_shared<bool>(false);
    progress = TweenInt(this, currentGems, current, progressAnimationTime,
                        [this, passedEarlyShare](int value) {
                            currentGems = value;
                            // The flag is touched only once the share is reached, because the
                            // second operand isn't evaluated before that.
                            const bool early =
                                progress.Progress() >= EARLY_SHARE && !std::exchange(*passedEarlyShare, true);
                            OnProgressChanged.Raise(value, 0, early ? NEW_TARGET : STEP);
                        })
                   .Ease(Ease::InCirc)
                   .OnComplete(this, [this, current] {
                       currentGems = current;
                       OnProgressChanged.Raise(current, 0, FINISHED);
                   });
}

// The event comes after the caller has returned, and the Ref covers a manager that is destroyed in
// between.
void GemsMadnessManager::RaiseLater(int current, int target, int phase) {
    Helper::I->InvokeIn(LATE_REPORT_SECONDS, [self = Ref<GemsMadnessManager>(this), current, target, phase] {
        if (self) {
            self->OnProgressChanged.Raise(current, target, phase);
        }
    });
}

// Claims a single step a call, and does nothing when none is reached.
void GemsMadnessManager::Claim(std::function<void()> onClaimed) {
    if (GetUnlockableLevels(0) <= 0) {
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    const Reward& reward = player.GetGemsMadnessReward(GetCurrentItem());
    if (reward.specialChestContentFunction == "MatchmakingReset") {
        OnMatchmakingReset.Raise();
    } else if (reward.specialChestContentFunction == "RateUs" && !player.RateUsAccepted) {
        player.RateUsPending = true;
    }
    int span = 0;
    int gems = 0;
    // Must be read before the level goes up, since it depends on it. With steps at 50 and 120 and
    // one claimed, the report carries 70, the width of the step, not the gems held.
    GetCurrentProgress(span, gems);
    // The step counts as claimed in the same save as its grant, so that quitting meanwhile cannot grant it twice.
    player.GemsLevel += 1;
    reward.Claim(
        [span, onClaimed = std::move(onClaimed)] {
            AnalyticsController::Send("gems_reward", {{"gems_collected", span}});
            if (onClaimed) {
                onClaimed();
            }
        },
        false);
}

}  // namespace vantorel
