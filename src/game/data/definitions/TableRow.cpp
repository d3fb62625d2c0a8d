/*
 * Reads a JSON list entry by entry and stops at the first mistake with an error that tells where
 * it is. ForEach wraps an entry in a TableRow and passes it to the reader, whose Get calls convert
 * values and note the keys. Whatever key is left unnoted afterwards is rejected.
 */
#include "game/data/definitions/TableRow.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Content.h"

namespace vantorel {

void TableRow::ForEach(const std::string& address, const std::function<void(TableRow&)>& read) {
    const nlohmann::json table = Content::I->ReadJson(address);
    if (!table.is_array()) {
        throw ContentError(fmt::format("{}: expected a list of entries", address));
    }
    int number = 0;
    for (const nlohmann::json& values : table) {
        ++number;
        // A value that is not an object contains no keys, so it gets a number, counted from 1, and
        // is refused below.
        const std::string label = values.contains("name") ? values["name"].dump() : fmt::format("entry {}", number);
        TableRow row(values, fmt::format("{}: {}", address, label));
        if (!values.is_object()) {
            row.Fail("expected keys and values");
        }
        read(row);
        // Has does not note a key, so a key that was tested but not fetched still fails here.
        row.RejectUnknownKeys();
    }
}

bool TableRow::Has(const std::string& key) const {
    return values.contains(key);
}

template <class T>
T TableRow::Get(const std::string& key) {
    // Checked first, because operator[] on a const json requires the key to exist.
    if (!Has(key)) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    knownKeys.insert(key);
    const nlohmann::json& value = values[key];
    try {
        // Writing it back shows up a fraction or an overflow in a whole number.
        if (T converted = value.get<T>(); std::is_floating_point_v<T> || nlohmann::json(converted) == value) {
            return converted;
        }
    } catch (const nlohmann::json::type_error&) {
        // Reported below.
    }
    Fail(fmt::format("\"{}\" cannot be {}", key, value.dump()));
}

// The template's body is visible only here, so a further type needs its own line.
template bool TableRow::Get(const std::string&);
template int TableRow::Get(const std::string&);
template float TableRow::Get(const std::string&);
template std::string TableRow::Get(const std::string&);
template std::vector<int> TableRow::Get(const std::string&);
template std::vector<std::string> TableRow::Get(const std::string&);

std::vector<int> TableRow::Numbers(const std::string& key, std::size_t count) {
    std::vector<int> numbers = Get<std::vector<int>>(key);
    if (numbers.size() != count) {
        Fail(fmt::format("\"{}\" needs {} numbers", key, count));
    }
    return numbers;
}

void TableRow::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", where, problem));
}

void TableRow::RejectUnknownKeys() const {
    for (const auto& item : values.items()) {
        if (!knownKeys.contains(item.key())) {
            Fail(fmt::format("unknown key \"{}\"", item.key()));
        }
    }
}

}  // namespace vantorel
