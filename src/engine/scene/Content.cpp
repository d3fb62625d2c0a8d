/*
 * Turns content addresses into files below one folder and reads them as bytes, JSON or XML. PathOf
 * checks the address for List and Read, and both parsers get their bytes through Read, so they
 * share its check and its error. Parsed XML is kept in a map under a mutex, while JSON is parsed
 * anew at each call.
 */
#include "engine/scene/Content.h"

#include <algorithm>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

namespace vantorel {
namespace {

// Compares whole path parts: "scenes/../x" is refused, but "a..b/x" passes.
bool StaysInside(std::string_view address) {
    return !address.starts_with('/') && std::ranges::count(Split(address, '/'), "..") == 0;
}

}  // namespace

Content::Content(std::filesystem::path folder)
    : Service(this), folder(folder.empty() ? ProgramFolder() / "content" : std::move(folder)) {}

bool Content::Exists(std::string_view address) const {
    // Selects the overload that reports through a code, so a failed lookup gives false instead of
    // an exception.
    std::error_code unreadable;
    return StaysInside(address) && std::filesystem::is_regular_file(folder / address, unreadable);
}

std::filesystem::path Content::PathOf(std::string_view address) const {
    if (!StaysInside(address)) {
        throw ContentError(fmt::format("{}: not a content address", address));
    }
    return folder / address;
}

std::vector<std::string> Content::List(std::string_view folderAddress) const {
    std::vector<std::string> addresses;
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PathOf(folderAddress), noSuchFolder)) {
        if (entry.is_regular_file()) {
            // Relative to the content root, not to the listed folder, so that each result can be
            // passed straight to Read.
            addresses.push_back(entry.path().lexically_relative(folder));
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::ranges::sort(addresses);
    return addresses;
}

std::string Content::Read(std::string_view address) const {
    std::optional<std::string> bytes = ReadFile(PathOf(address));
    if (!bytes) {
        throw ContentError(fmt::format("{}: no such content in {}", address, folder.string()));
    }
    return std::move(*bytes);
}

// A key given twice would silently lose the first value, so it is refused.
nlohmann::json Content::ReadJson(std::string_view address) const {
    // One set for each object still open, innermost last. {"a": {"a": 1}} passes because the two
    // keys fall into different sets, while {"a": 1, "a": 2} fails the second insert and sets
    // repeated to "a".
    std::vector<std::set<std::string>> keysOfOpenObjects;
    std::string repeated;
    const auto watchKeys = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        if (event == Event::object_start) {
            keysOfOpenObjects.emplace_back();
        } else if (event == Event::object_end) {
            keysOfOpenObjects.pop_back();
        } else if (event == Event::key && !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second &&
                   repeated.empty()) {
            repeated = parsed.get<std::string>();
        }
        // True keeps the parsed value; false would drop it from the result.
        return true;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(Read(address), watchKeys);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: broken JSON ({})", address, error.what()));
    }
    if (!repeated.empty()) {
        throw ContentError(fmt::format("{}: the key \"{}\" is given twice", address, repeated));
    }
    return json;
}

const XmlNode& Content::ReadXml(const std::string& address) {
    {
        // The lock covers only the lookup. The returned reference outlives it because a std::map
        // does not move its entries when others are added.
        const std::scoped_lock guard(documentsGuard);
        if (const auto found = documents.find(address); found != documents.end()) {
            return found->second;
        }
    }
    // Parsed outside the lock, which would otherwise hold up the frame while a scene's files are read beside it. Of
    // two readers of the same file, the first to finish has its tree kept.
    XmlNode parsed = XmlNode::Parse(Read(address), address);
    const std::scoped_lock guard(documentsGuard);
    return documents.try_emplace(address, std::move(parsed)).first->second;
}

}  // namespace vantorel
