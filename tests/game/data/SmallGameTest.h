#pragma once

#include <deque>

#include "support/PlayerStateTest.h"

namespace vantorel {

/// The player's state over tables that are small enough to know by heart, and that tuning the game never changes.
class SmallGameTest : public PlayerStateTest {
protected:
    using Kind = Enums::Customization;
    using Rarity = Enums::Rarity;
    using Gift = Enums::Reward;

    static constexpr int CLUB_TROPHIES = 15;

    void FillCatalogue(Catalogue& tables) override;

    template <class T = Customization>
    T& Get(std::string_view name) {
        return *Ref<T>(catalogue->Find<T>(name));
    }

    /// Counts the raises of an event from now on.
    template <class... Args>
    const int& Count(Event<Args...>& event) {
        int& count = counts.emplace_back();
        event.Subscribe(this, [&count] { ++count; });
        return count;
    }

private:
    std::deque<int> counts;
};

}  // namespace vantorel
