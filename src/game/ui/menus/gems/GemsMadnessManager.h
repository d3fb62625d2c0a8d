#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

/// Knows where on the week's ladder of gems the player stands, claims its steps, and animates the way to the next.
class GemsMadnessManager final : public Component {
public:
    /// What OnProgressChanged reports.
    enum Phase { STEP, NEW_TARGET, FINISHED };

    static inline Ref<GemsMadnessManager> I;

    void Describe(Fields& fields) override;

    /// The step that is to be claimed next.
    int GetCurrentItem() const;
    const Reward::Content& GetCurrentReward() const;

    /// Both count from the step before.
    void GetCurrentProgress(int& targetGems, int& currentGems) const;

    /// The steps that are not claimed and would be reached with so many more gems.
    int GetUnlockableLevels(int extraGems) const;

    /// Reports the progress, running the bar up to where the gems now stand.
    void UpdateGems();

    /// Grants the next step if the gems reach it. `onClaimed` runs once its windows have closed.
    void Claim(std::function<void()> onClaimed);

    void Reset() { UpdateGems(); }

    /// The gems toward the target, the target (0 when unchanged) and the Phase.
    Event<int, int, int> OnProgressChanged;
    Event<> OnMatchmakingReset;

private:
    void Create() override { I = this; }
    void Start() override;

    void RaiseLater(int current, int target, int phase);

    /// In seconds.
    float progressAnimationTime = 1;

    /// -1 until the first report.
    int currentGems = -1;
    int targetGems = 0;

    /// The step whose span was reported: two steps may have equal spans.
    int targetLevel = -1;
    Tween progress;
};

}  // namespace vantorel
