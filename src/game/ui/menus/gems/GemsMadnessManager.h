#pragma once

#include "engine/scene/Component.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

/// Knows where on the week's ladder of gems the player stands.
class GemsMadnessManager final : public Component {
public:
    static inline Ref<GemsMadnessManager> I;

    /// The step that is to be claimed next.
    int GetCurrentItem() const;
    const Reward::Content& GetCurrentReward() const;

    /// Both count from the step before.
    void GetCurrentProgress(int& targetGems, int& currentGems) const;

    /// The steps that are not claimed and would be reached with so many more gems.
    int GetUnlockableLevels(int extraGems) const;

private:
    void Create() override { I = this; }
};

}  // namespace vantorel
