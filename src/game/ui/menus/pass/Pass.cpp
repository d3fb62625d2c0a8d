#include "game/ui/menus/pass/Pass.h"

#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

constexpr std::size_t REWARDS_PER_ROW = 2;

}  // namespace

void Pass::AddCrowns(int amount) {
    TemporaryStorage& player = *TemporaryStorage::I;
    const std::vector<Reward>& rewards = player.CurrentPass->rewards;
    // The last row is the bonus, which only owners of the pass can reach.
    const Reward& last = rewards.at(rewards.size() - 1 - (player.PassPurchased ? 0 : REWARDS_PER_ROW));
    player.Crowns = std::min(player.Crowns + amount, last.unlockValue);
}

}  // namespace vantorel
