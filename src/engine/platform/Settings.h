#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Service.h"

namespace vantorel {

/// What is set from outside the game. A value that doesn't fit is logged once, by its key alone since it may be a
/// secret, and reads as its default.
class Settings final : public Service<Settings> {
public:
    /// Nothing is set.
    Settings() : Service(this) {}

    /// The folder's settings.json, if there is one, overlaid by "KEY=VALUE" pairs.
    explicit Settings(const std::filesystem::path& folder, const std::vector<std::string>& pairs = {});

    /// Logs once each key that is set but not among `known`, which the game then never reads. Reading any other key
    /// from now on is a mistake in the game and is logged too.
    void Declare(std::span<const std::string_view> known);

    bool Has(std::string_view key) const;
    void Set(std::string key, std::string value) { entries[std::move(key)] = {std::move(value)}; }

    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    /// "true", "false", "1" or "0".
    bool GetBool(std::string_view key, bool fallback = false) const;

    /// By the value's name.
    template <class Enum>
    Enum GetEnum(std::string_view key, Enum fallback) const {
        std::vector<std::string_view> names;
        for (const Enum value : EnumValues<Enum>()) {
            names.push_back(EnumName(value));
        }
        return Read(key, fallback, ParseEnum<Enum>, fmt::format("one of {}", fmt::join(names, ", ")));
    }

private:
    struct Entry {
        std::string text;
        mutable bool isReported = false;
    };

    template <class T, class Parse>
    T Read(std::string_view key, T fallback, Parse parse, std::string_view expected) const {
        CheckDeclared(key);
        const auto found = entries.find(key);
        if (found == entries.end()) {
            return fallback;
        }
        const std::optional<T> value = parse(found->second.text);
        if (!value) {
            Report(key, found->second, expected);
        }
        return value.value_or(fallback);
    }

    static void Report(std::string_view key, const Entry& entry, std::string_view expected);
    void CheckDeclared(std::string_view key) const;
    void Load(const std::filesystem::path& path);

    std::map<std::string, Entry, std::less<>> entries;

    /// Empty until Declare.
    std::set<std::string, std::less<>> declared;
};

}  // namespace vantorel
