#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Service.h"
#include "game/data/definitions/Avatar.h"
#include "game/data/definitions/Club.h"
#include "game/data/definitions/Cosmetics.h"
#include "game/data/definitions/Emote.h"
#include "game/data/definitions/Level.h"
#include "game/data/definitions/LoadingHintSO.h"
#include "game/data/definitions/PassSO.h"
#include "game/data/definitions/Reward.h"

namespace vantorel {

/// Owns the game's tables. Saves and replays hold indexes into these lists, so they only ever grow at the end.
class Catalogue final : public Service<Catalogue> {
public:
    /// The kinds from Club to Hat; avatars and emotes have lists of their own.
    static constexpr std::size_t EQUIPMENT_KINDS = 5;

    /// A rank of the trophy road holds a free reward and an exclusive one.
    static constexpr int REWARDS_PER_RANK = 2;

    /// Empty until it is loaded, or filled by hand.
    Catalogue() : Service(this) {}

    /// Reads the JSON files of a content folder. A mistake is a ContentError that names the file and the entry.
    void Load(std::string_view folder = "definitions");

    /// Makes a definition that the catalogue owns. The caller puts it in its lists.
    template <class T>
    T& Add(std::string name) {
        Definition& added = *definitions.emplace_back(std::make_unique<T>());
        added.name = std::move(name);
        return static_cast<T&>(added);
    }

    /// Null when nothing of that kind has the name.
    template <class T = Definition>
    T* Find(std::string_view name) const {
        for (const auto& definition : definitions) {
            if (definition->name == name) {
                return dynamic_cast<T*>(definition.get());
            }
        }
        return nullptr;
    }

    /// By Enums::Customization.
    std::array<std::vector<Customization*>, EQUIPMENT_KINDS> customizations;
    /// The lists above, joined.
    std::vector<Customization*> allCustomizations;
    std::vector<Emote*> emotes;
    std::vector<Avatar*> avatars;
    std::vector<Level*> allLevels;
    std::vector<LoadingHintSO> loadingHints;

    /// In calendar order.
    std::vector<PassSO*> passes;
    /// One for each month.
    std::vector<std::string> PassUnlockHats;

    /// REWARDS_PER_RANK for each rank: the free one, then the exclusive one.
    std::vector<Reward> trophyRoadRewards;
    std::vector<Reward> gemsMadnessRewards;
    std::vector<std::optional<Reward>> gemsMadnessRewardsOverride;
    std::vector<Reward> goldenTreasureRewards;

private:
    std::vector<std::unique_ptr<Definition>> definitions;
};

}  // namespace vantorel
