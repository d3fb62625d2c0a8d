#include "game/ui/menus/road/TrophyRoadScreen.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

constexpr int REWARDS_PER_RANK = 2;

}  // namespace

REGISTER_COMPONENT(TrophyRoadScreen);

void TrophyRoadScreen::GetHighestUnlockedRank(const std::function<void(int, bool)>& answer) const {
    const int rank = TemporaryStorage::I->GetTrophyRoadRank(true) - 1;
    answer(rank, rank < 0 || SaveFile::I->GetInt(fmt::format("TrophyRoadClaimed_{}", rank * REWARDS_PER_RANK), 0) == 1);
}

void TrophyRoadScreen::Start() {
    TemporaryStorage& player = *TemporaryStorage::I;
    player.TrophiesChanged.Subscribe(this, [] { TemporaryStorage::I->CheckTrophyRoadBackgroundUnlock(); });
    Delay(0, [this] {
        TemporaryStorage::I->CheckTrophyRoadBackgroundUnlock();
        LoadingDone = true;
        OnLoadingFinished.Raise();
    });
}

}  // namespace vantorel
