/*
 * Dresses recorded rounds up as different opponents. Collect takes a snapshot of the names, list
 * sizes, unlocked hats and month, and SetReplaysNamesAndCosmetics then writes into the given
 * replays in place. All but the hats come from shuffled decks. Collect reads the shared storage,
 * catalogue and clock, so these must be set up before it runs.
 */
#include "game/match/sources/BotWardrobe.h"

#include <numeric>

#include "engine/core/Random.h"
#include "game/data/Constants.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/replay/ReplayV1.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;

constexpr float HAT_CHANCE = 0.5f;

int CountOf(Kind kind) {
    return static_cast<int>(TemporaryStorage::I->CustomizationsOf(kind).size());
}

/// `wanted` indexes below `count`, which only repeat once all have been used.
std::vector<int> UniqueDraw(int count, std::size_t wanted, RandomStream& random) {
    // Holds at least one entry, so that the modulo below never divides by zero. A count of 0 thus
    // yields index 0 for every draw.
    std::vector<int> deck(std::max(count, 1));
    std::iota(deck.begin(), deck.end(), 0);
    random.Shuffle(deck);
    std::vector<int> drawn;
    while (drawn.size() < wanted) {
        // Past its end the deck starts over in the same order: a deck of 2, 0, 1 with five wanted
        // gives 2, 0, 1, 2, 0.
        drawn.push_back(deck[drawn.size() % deck.size()]);
    }
    return drawn;
}

}  // namespace

BotWardrobe BotWardrobe::Collect() {
    BotWardrobe wardrobe{.ballCount = CountOf(Kind::Ball),
                         .trailCount = CountOf(Kind::Trail),
                         .holeEffectCount = CountOf(Kind::HoleEffect),
                         .avatarCount = static_cast<int>(Catalogue::I->avatars.size()),
                         .month = static_cast<int>(unsigned(DateOf(ToLocal(Clock::I->Now())).month()))};
    for (const std::string_view name : Constants::Names()) {
        // Different indexes must mean different names, or the draw could give two opponents the
        // same one early.
        if (!Contains(wardrobe.names, name)) {
            wardrobe.names.emplace_back(name);
        }
    }
    const TemporaryStorage& storage = *TemporaryStorage::I;
    const std::vector<Customization*>& hats = storage.CustomizationsOf(Kind::Hat);
    for (const Customization* hat : hats) {
        if (hat->unlocked || storage.IsCurrentPassUnlockHat(hat->name)) {
            // The position in the full hat list, not among the unlocked ones, since it is stored
            // in the replay and compared with the month.
            wardrobe.unlockedHats.push_back(IndexOf(hats, hat));
        }
    }
    return wardrobe;
}

void BotWardrobe::SetReplaysNamesAndCosmetics(const ReplayList& replays, RandomStream& random) const {
    const auto draw = [&](int count) { return UniqueDraw(count, replays.size(), random); };
    const std::vector<int> nameIndexes = draw(static_cast<int>(names.size()));
    const std::vector<int> balls = draw(ballCount);
    const std::vector<int> trails = draw(trailCount);
    const std::vector<int> holeEffects = draw(holeEffectCount);
    const std::vector<int> avatars = draw(avatarCount);
    for (std::size_t index = 0; index < replays.size(); ++index) {
        ReplayV1& replay = *replays[index];
        // An empty name list still draws index 0, which would be out of range here, so the replay
        // keeps the name it has.
        if (!names.empty()) {
            replay.playerName = names[nameIndexes[index]];
        }
        replay.ballSkin = balls[index];
        replay.trail = trails[index];
        replay.holeEffect = holeEffects[index];
        replay.avatar = avatars[index];
        // A failed chance or an empty list gives index 0, which never equals a month.
        replay.hat = !unlockedHats.empty() && random.Float(0, 1) < HAT_CHANCE ? random.Pick(unlockedHats) : 0;
        // A flag that is already set stays set. In March, hat 3 sets it and hat 4 leaves it as it
        // was.
        replay.passPurchased |= replay.hat == month;
    }
}

}  // namespace vantorel
