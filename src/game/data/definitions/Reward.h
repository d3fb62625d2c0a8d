#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Enums.h"

namespace vantorel {

/// What the player receives at one step of the trophy road, the pass, the gems ladder or the golden treasure.
class Reward {
public:
    struct Content {
        Enums::Reward reward = Enums::Reward::Coins;
        /// The name of the rarity, power-up, booster, item or level.
        std::string rewardID;
        /// Coins, keys, uses or minutes.
        int amount = 0;
    };

    /// The worlds 'A' to 'E', as the names of their levels begin.
    static constexpr std::array<std::string_view, Enums::elementCount> elements{"forest", "desert", "storm", "river",
                                                                                "lava"};

    bool ContainsLevel() const;

    /// The world of its first level; 'A' without one.
    char GetElementFromLevel() const;

    /// Grants it. `done` runs once: when the windows that this opens have closed, or at once if there are none. A
    /// silent claim credits a chest without showing it.
    void Claim(std::function<void()> done, bool silent) const;

    /// Its position in its list.
    int index = 0;
    /// Empty for a reward that costs nothing.
    std::string productID;
    /// Names a chest's special content. A rank of the trophy road that carries a level keeps its own values here.
    std::string specialChestContentFunction;
    bool isExclusive = false;
    /// The trophies, crowns or gems that reach it.
    int unlockValue = 0;
    std::vector<Content> content;
};

}  // namespace vantorel
