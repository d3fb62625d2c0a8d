/*
 * Gathers settings as plain text, first from a JSON file and then from command-line pairs, so a
 * pair replaces the file's value for the same key. The text stays unparsed until a typed getter
 * asks for it. Reads check the key against the declared set, which only logs and never blocks the
 * read.
 */
#include "engine/platform/Settings.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace vantorel {
namespace {

// Matches the exact text, so "True" or an empty text gives none, which Read reports before using
// the fallback.
std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "1") {
        return true;
    }
    return text == "false" || text == "0" ? std::optional(false) : std::nullopt;
}

/// None, and logged, for a text that isn't a JSON object.
std::optional<nlohmann::json> ParseObject(std::string_view text, const std::filesystem::path& path) {
    // The parser's own messages quote the text, which may hold a secret.
    try {
        if (auto json = nlohmann::json::parse(text); json.is_object()) {
            return std::optional(std::move(json));
        }
        Log::Error("{} is ignored: it must hold one JSON object", path.string());
    } catch (const nlohmann::json::parse_error& error) {
        const auto line = 1 + std::ranges::count(text.substr(0, error.byte - 1), '\n');
        Log::Error("{}:{}: this is not valid JSON, so the file is ignored", path.string(), line);
    } catch (const nlohmann::json::out_of_range&) {
        Log::Error("{} is ignored: a number in it is too large", path.string());
    }
    return std::nullopt;
}

}  // namespace

Settings::Settings(const std::filesystem::path& folder, const std::vector<std::string>& pairs) : Service(this) {
    Load(folder / "settings.json");
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        const std::string& pair = pairs[index];
        // Only the first sign splits, so "a=b=c" sets "a" to "b=c", and "a=" sets an empty text.
        const std::size_t sign = pair.find('=');
        if (sign == 0 || sign == std::string::npos) {
            Log::Error("Setting {} of the command line is ignored: it must read KEY=VALUE", index + 1);
        } else {
            Set(pair.substr(0, sign), pair.substr(sign + 1));
        }
    }
}

void Settings::Declare(std::span<const std::string_view> known) {
    // The keys are copied, so the caller's array may go afterwards. An empty list leaves the check
    // in CheckDeclared off.
    declared = {known.begin(), known.end()};
    for (const auto& [key, entry] : entries) {
        if (!declared.contains(key)) {
            Log::Error("The setting \"{}\" is ignored: there is no such setting", key);
        }
    }
}

bool Settings::Has(std::string_view key) const {
    CheckDeclared(key);
    return entries.contains(key);
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    CheckDeclared(key);
    const auto found = entries.find(key);
    return found == entries.end() ? std::string(fallback) : found->second.text;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    return Read(key, fallback, ParseNumber<int>, "a whole number");
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    return Read(key, fallback, ParseBool, "true or false");
}

void Settings::Report(std::string_view key, const Entry& entry, std::string_view expected) {
    // The exchange sets the mark and returns the old one, so only the first bad read logs. Set
    // replaces the whole Entry, which clears the mark for the new value.
    if (!std::exchange(entry.isReported, true)) {
        Log::Error("The setting \"{}\" must be {}; its default is used", key, expected);
    }
}

void Settings::CheckDeclared(std::string_view key) const {
    if (!declared.empty() && !declared.contains(key)) {
        Log::Error("The setting \"{}\" is read but was not declared", key);
    }
}

void Settings::Load(const std::filesystem::path& path) {
    const auto text = ReadFile(path);
    if (!text) {
        // A missing file is normal and stays silent. The error_code overload keeps a failed lookup
        // from throwing.
        if (std::error_code unknown; std::filesystem::exists(path, unknown)) {
            Log::Error("{} is ignored: it cannot be read", path.string());
        }
        return;
    }
    const auto object = ParseObject(*text, path);
    if (!object) {
        return;
    }
    for (const auto& [key, value] : object->items()) {
        if (value.is_structured() || value.is_null()) {
            Log::Error("{}: \"{}\" is ignored: it must be a text, a number, true or false", path.string(), key);
        } else {
            // Dumping a string would keep its quotes. Other values become their JSON text, such as
            // true to "true", which ParseBool accepts.
            Set(key, value.is_string() ? value.get<std::string>() : value.dump());
        }
    }
}

}  // namespace vantorel
