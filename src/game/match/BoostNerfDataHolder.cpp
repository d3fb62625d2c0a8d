/*
 * Turns the boost and nerf record into JSON and back for the save file. Load and Save both walk
 * the fields through ForEachField, and the type of each field picks the Read or Written overload
 * that converts it.
 */
#include "game/match/BoostNerfDataHolder.h"

#include <stdexcept>

#include "game/data/Constants.h"
#include "game/data/chests/IsoTime.h"
#include "game/match/SavedRecord.h"

namespace vantorel {
namespace {

using Json = nlohmann::json;

/// Far more matches than anyone plays, and far from overflowing.
constexpr int LONGEST_PERIOD = 1'000'000;

// The names are the keys in the saved JSON. A record without one of them makes json.at throw in
// Load, so a renamed or added field affects records saved earlier.
void ForEachField(auto& data, auto visit) {
    visit("madePurchaseDurationLeft", data.madePurchaseDurationLeft);
    visit("passPurchaseDurationLeft", data.passPurchaseDurationLeft);
    visit("rateUsDurationLeft", data.rateUsDurationLeft);
    visit("clubUpgradeDurationLeft", data.clubUpgradeDurationLeft);
    visit("returnAfterWeekDurationLeft", data.returnAfterWeekDurationLeft);
    visit("madePurchaseEver", data.madePurchaseEver);
    visit("had5TrophiesNerf", data.had5TrophiesNerf);
    visit("had50TrophiesNerf", data.had50TrophiesNerf);
    visit("had100TrophiesNerf", data.had100TrophiesNerf);
    visit("lastPurchaseDate", data.lastPurchaseDate);
    visit("installedOnDate", data.installedOnDate);
    visit("lastSessionDate", data.lastSessionDate);
}

void Read(const Json& json, int& matches) {
    // Clamped as a double before the cast, since casting a double beyond the range of int is
    // undefined. A saved -3 becomes 0 and 5e9 becomes 1,000,000.
    matches = static_cast<int>(std::clamp<double>(json.get<double>(), 0, LONGEST_PERIOD));
}

void Read(const Json& json, bool& flag) {
    flag = json.get<bool>();
}

void Read(const Json& json, DateTime& date) {
    const auto text = json.get<std::string>();
    const std::optional<DateTime> parsed = ParseIsoTime(text);
    if (!parsed) {
        // Leaves Load's lambda, so a half-filled record is never returned.
        throw std::invalid_argument(fmt::format("\"{}\" is not a time", text));
    }
    date = *parsed;
}

// Serves numbers and flags; for a DateTime the plain overload below wins over this template.
auto Written(auto value) {
    return value;
}

std::string Written(DateTime date) {
    return FormatIsoTime(date);
}

}  // namespace

std::optional<BoostNerfDataHolder> BoostNerfDataHolder::Load() {
    return LoadRecord(Constants::SAVE_BOOST_NERF_DATA, [](const Json& json) {
        BoostNerfDataHolder data;
        ForEachField(data, [&json](const char* name, auto& field) { Read(json.at(name), field); });
        return data;
    });
}

void BoostNerfDataHolder::Save() const {
    Json json;
    ForEachField(*this, [&json](const char* name, const auto& field) { json[name] = Written(field); });
    SaveFile::I->SetRecord(Constants::SAVE_BOOST_NERF_DATA, json.dump());
}

}  // namespace vantorel
