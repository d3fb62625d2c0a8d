/*
 * Turns the chest slots into JSON text and back. Reading is all or nothing: one bad chest makes
 * FromJson give none for the whole text, so callers don't get a partly filled wrapper. Empty slots
 * are written as null, which keeps every chest at its own position.
 */
#include "game/data/chests/ChestsWrapper.h"

#include <nlohmann/json.hpp>

#include "game/data/chests/IsoTime.h"

namespace vantorel {
namespace {

using Json = nlohmann::ordered_json;

Json WriteChest(const ChestSimple& chest) {
    return {{"UnlockTime", chest.UnlockTime ? Json(FormatIsoTime(*chest.UnlockTime)) : Json()},
            {"Type", static_cast<int>(chest.Type)},
            {"WindowOpened", chest.WindowOpened}};
}

/// A missing member keeps its default; one of the wrong type throws.
std::optional<ChestSimple> ReadChest(const Json& json) {
    const Json type = json.value("Type", Json(0));
    // The integer test comes first, so a fraction or a string is refused before the range is
    // checked and the number becomes a Rarity.
    if (!type.is_number_integer() || type < 0 || type > static_cast<int>(Enums::Rarity::Legendary)) {
        return std::nullopt;
    }
    ChestSimple chest{.Type = type.get<Enums::Rarity>(), .WindowOpened = json.value("WindowOpened", false)};
    const Json time = json.value("UnlockTime", Json());
    if (time.is_null()) {
        return chest;
    }
    // A time that can't be read fails the chest, so that it isn't mistaken for one whose timer
    // hasn't started.
    chest.UnlockTime = ParseIsoTime(time.get<std::string>());
    return chest.UnlockTime ? std::optional(chest) : std::nullopt;
}

std::optional<ChestsWrapper> ReadSlots(const Json& slots) {
    if (!slots.is_array() || slots.size() != ChestsWrapper::SLOT_COUNT) {
        return std::nullopt;
    }
    ChestsWrapper wrapper;
    for (int slot = 0; slot < ChestsWrapper::SLOT_COUNT; ++slot) {
        // Null means an empty slot and has to be skipped here, since ReadChest's none means
        // damage.
        if (slots[slot].is_null()) {
            continue;
        }
        wrapper.chests[slot] = ReadChest(slots[slot]);
        if (!wrapper.chests[slot]) {
            return std::nullopt;
        }
    }
    return wrapper;
}

}  // namespace

std::optional<ChestsWrapper> ChestsWrapper::FromJson(std::string_view text) {
    try {
        // Malformed text, a missing "chests" and a member of the wrong type all throw exceptions
        // derived from Json::exception, so the one handler covers them.
        return ReadSlots(Json::parse(text).at("chests"));
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

std::string ChestsWrapper::ToJson() const {
    Json slots = Json::array();
    for (const auto& chest : chests) {
        slots.push_back(chest ? WriteChest(*chest) : Json());
    }
    return Json{{"chests", slots}}.dump();
}

bool ChestsWrapper::HasChest() const {
    return *this != ChestsWrapper();
}

}  // namespace vantorel
