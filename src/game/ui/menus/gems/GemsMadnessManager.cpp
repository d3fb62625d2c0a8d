#include "game/ui/menus/gems/GemsMadnessManager.h"

#include "engine/scene/ComponentType.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {

REGISTER_COMPONENT(GemsMadnessManager);

int GemsMadnessManager::GetCurrentItem() const {
    const int last = static_cast<int>(Catalogue::I->gemsMadnessRewards.size()) - 1;
    return std::clamp<int>(TemporaryStorage::I->GemsLevel, 0, last);
}

const Reward::Content& GemsMadnessManager::GetCurrentReward() const {
    return TemporaryStorage::I->GetGemsMadnessReward(GetCurrentItem()).content.front();
}

void GemsMadnessManager::GetCurrentProgress(int& targetGems, int& currentGems) const {
    const std::vector<Reward>& ladder = Catalogue::I->gemsMadnessRewards;
    const int step = GetCurrentItem();
    const int before = step > 0 ? ladder[step - 1].unlockValue : 0;
    targetGems = ladder[step].unlockValue - before;
    currentGems = TemporaryStorage::I->Gems - before;
}

int GemsMadnessManager::GetUnlockableLevels(int extraGems) const {
    const int gems = TemporaryStorage::I->Gems + extraGems;
    const auto reached = std::ranges::count_if(Catalogue::I->gemsMadnessRewards,
                                               [gems](const Reward& step) { return step.unlockValue <= gems; });
    return std::max(static_cast<int>(reached) - TemporaryStorage::I->GemsLevel, 0);
}

}  // namespace vantorel
