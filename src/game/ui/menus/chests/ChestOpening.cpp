/*
 * Keeps the opening chest in the save as JSON and pays out what it still owes, so that closing the
 * app halfway loses nothing. Save writes the current progress over the entry, Settle pays a chest
 * in memory and deletes the entry, and SettleSaved rebuilds the chest from the entry and hands it
 * to Settle. Write and Read have to agree on the member names, because a missing member makes the
 * whole entry unreadable.
 */
#include "game/ui/menus/chests/ChestOpening.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Catalogue.h"

namespace vantorel::ChestOpening {
namespace {

using Json = nlohmann::ordered_json;

struct Saved {
    Chest::Progress progress;
    bool coinsCredited = false;
};

Json Write(const Chest& chest, bool coinsCredited) {
    const Chest::Progress& progress = chest.GetProgress();
    Json slots = Json::array();
    for (const Customization* item : progress.previousSlots) {
        // Items are stored by name, since a pointer means nothing in the next run; Read looks each
        // name up in the catalogue.
        slots.push_back(item->name);
    }
    return {{"rarity", EnumName(progress.rarity)},
            {"coinsCredited", coinsCredited},
            {"newClub", progress.newClub ? Json(progress.newClub->name) : Json()},
            {"previousSlots", slots},
            {"guaranteedNonClubSlot", progress.guaranteedNonClubSlot},
            {"currentSlot", progress.currentSlot}};
}

/// Throws on a member of the wrong type; none for a name that the catalogue does not know.
std::optional<Saved> Read(const Json& json) {
    const auto rarity = ParseEnum<Enums::Rarity>(json.at("rarity").get<std::string>());
    if (!rarity) {
        return std::nullopt;
    }
    Saved saved{.progress{.rarity = *rarity}, .coinsCredited = json.at("coinsCredited").get<bool>()};
    Chest::Progress& progress = saved.progress;
    if (const Json& club = json.at("newClub"); !club.is_null()) {
        progress.newClub = Catalogue::I->Find<Club>(club.get<std::string>());
        if (!progress.newClub) {
            return std::nullopt;
        }
    }
    for (const Json& name : json.at("previousSlots")) {
        Customization* item = Catalogue::I->Find<Customization>(name.get<std::string>());
        if (!item) {
            return std::nullopt;
        }
        progress.previousSlots.push_back(item);
    }
    progress.guaranteedNonClubSlot = json.at("guaranteedNonClubSlot").get<int>();
    progress.currentSlot = json.at("currentSlot").get<int>();
    return saved;
}

// Malformed text, a missing member and a wrong type all arrive as the library's exceptions, and
// end in the same empty result as an unknown name.
std::optional<Saved> Load(std::string_view text) {
    try {
        return Read(Json::parse(text));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void Save(const Chest& chest, bool coinsCredited) {
    SaveFile::I->SetString(SAVE_KEY, Write(chest, coinsCredited).dump());
}

void Settle(Chest& chest, bool coinsCredited) {
    if (!coinsCredited) {
        TemporaryStorage::I->Coins += chest.GetCoins();
    }
    chest.ClaimRemainingSlots();
    // Without this, the next SettleSaved would pay the same chest again.
    SaveFile::I->Delete(SAVE_KEY);
}

void SettleSaved() {
    if (!SaveFile::I->Has(SAVE_KEY)) {
        return;
    }
    const std::string text(SaveFile::I->GetString(SAVE_KEY));
    std::optional<Saved> saved = Load(text);
    if (!saved) {
        Log::Error("The chest that was being opened cannot be read back, so it is dropped: {}", text);
        SaveFile::I->Delete(SAVE_KEY);
        return;
    }
    Log::Info("Crediting what the chest that was being opened still held");
    // The move empties only the progress, so coinsCredited can still be read below.
    Chest chest(std::move(saved->progress));
    Settle(chest, saved->coinsCredited);
}

}  // namespace vantorel::ChestOpening
