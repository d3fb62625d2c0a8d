/*
 * Converts a replay to JSON and back, and wraps that JSON in gzip, base64 or a keyed file object.
 * Write and Read recurse through the same ForEachField overloads, so one list of fields fixes both
 * directions. Every reader of JSON here ends in Parse, which checks the finished record before
 * returning it. Compressed text may also hold the packed form, which goes to FromPacked instead.
 */
#include "game/match/replay/ReplayCodec.h"

#include <concepts>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Encoding.h"
#include "engine/platform/Gzip.h"
#include "game/match/replay/ReplayCheck.h"

namespace vantorel::ReplayCodec {
namespace {

/// Keeps its keys in order, and writes the shortest digits that give a float back.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// About twenty minutes of rolling.
constexpr std::size_t MOST_JSON_BYTES = 4 << 20;

/// A T, constant or not.
template <class Record, class T>
concept Is = std::derived_from<std::remove_const_t<Record>, T>;

// The stored fields of each record, in order. They serve writing and reading alike.

void ForEachField(Is<Vec3> auto& vector, auto visit) {
    visit("x", vector.x);
    visit("y", vector.y);
    visit("z", vector.z);
}

void ForEachField(Is<Quat> auto& rotation, auto visit) {
    visit("x", rotation.x);
    visit("y", rotation.y);
    visit("z", rotation.z);
    visit("w", rotation.w);
}

template <Is<ReplayEvent> Kind>
void ForEachField(Kind& event, auto visit) {
    visit("type", event.type);
    visit("time", event.time);
    // Shots, rewinds and idles match no branch and store just a type and a time.
    if constexpr (Is<Kind, MoveEvent>) {
        visit("positions", event.positions);
        visit("rotations", event.rotations);
    } else if constexpr (Is<Kind, EmoteEvent>) {
        visit("emote", event.emote);
    } else if constexpr (Is<Kind, PowerupEvent>) {
        visit("onOffState", event.onOffState);
    }
}

// The names are the stored keys. After a rename, Read would not find the field in existing records
// and would silently keep its default. A new field belongs in the packed form's own list as well.
void ForEachField(Is<ReplayV1> auto& replay, auto visit) {
    visit("levelName", replay.levelName);
    visit("shots", replay.shots);
    visit("timeToHole", replay.timeToHole);
    visit("spawnPositionIndex", replay.spawnPositionIndex);
    visit("frameSkipped", replay.frameSkipped);
    visit("moveEvents", replay.moveEvents);
    visit("emoteEvents", replay.emoteEvents);
    visit("shootEvents", replay.shootEvents);
    visit("rewindEvents", replay.rewindEvents);
    visit("powerupEvents", replay.powerupEvents);
    visit("idleEvents", replay.idleEvents);
    visit("club", replay.club);
    visit("clubLevel", replay.clubLevel);
    visit("clubParts", replay.clubParts);
    visit("ballSkin", replay.ballSkin);
    visit("trail", replay.trail);
    visit("holeEffect", replay.holeEffect);
    visit("hat", replay.hat);
    visit("avatar", replay.avatar);
    visit("playerName", replay.playerName);
    visit("passPurchased", replay.passPurchased);
    visit("trophies", replay.trophies);
}

template <class T>
concept Plain = std::is_scalar_v<T> || std::same_as<T, std::string>;

template <class T>
Json Write(const T& value) {
    // Has to come before the range branch, since a std::string is a range too and would be written
    // as a list of characters.
    if constexpr (Plain<T>) {
        return value;
    } else if constexpr (std::ranges::range<T>) {
        Json list = Json::array();
        for (const auto& entry : value) {
            list.push_back(Write(entry));
        }
        return list;
    } else {
        Json record = Json::object();
        ForEachField(value, [&record](const char* key, const auto& field) { record[key] = Write(field); });
        return record;
    }
}

void Expect(bool holds, const char* key, const char* kind) {
    if (!holds) {
        throw ReplayError(fmt::format("a replay's \"{}\" is not {}", key, kind));
    }
}

bool IsInt(const Json& json) {
    // The parser stores numbers without a minus sign as unsigned, and is_number_integer holds for
    // those too, so they are tested first. 3000000000 fits 64 bits but not an int and is refused,
    // as is 1.0, which is parsed as a float.
    return json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                     : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
}

/// A field that is missing keeps its value.
template <class T>
void Read(const Json& json, const char* key, T& value) {
    if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        // get_to would convert a fraction or an oversized number without complaint, so the check
        // comes first.
        Expect(IsInt(json), key, "a whole number");
        json.get_to(value);
    } else if constexpr (Plain<T>) {
        // Throws a Json::exception for a value of another kind, which Parse turns into a
        // ReplayError.
        json.get_to(value);
    } else if constexpr (std::ranges::range<T>) {
        Expect(json.is_array(), key, "a list");
        for (const Json& entry : json) {
            // Entries are appended, so the list must start empty, as in Parse's fresh record. They
            // pass on the list's key, so a fault inside is reported under that name.
            Read(entry, key, value.emplace_back());
        }
    } else {
        Expect(json.is_object(), key, "a record");
        ForEachField(value, [&json](const char* name, auto& field) {
            // Keys in the JSON that no visit asks for are ignored.
            if (const auto found = json.find(name); found != json.end()) {
                Read(*found, name, field);
            }
        });
    }
}

std::string Print(const Json& json) {
    constexpr int ONE_LINE = -1;
    // By default dump throws at text that is not UTF-8, such as a broken player name; replace
    // writes a substitute character instead.
    return json.dump(ONE_LINE, ' ', false, Json::error_handler_t::replace);
}

/// The record is the whole text, or lies under a key of it.
ReplayV1 Parse(std::string_view text, const std::optional<std::string>& key) {
    ReplayV1 replay;
    try {
        const Json json = Json::parse(text);
        // A missing key makes at throw, which is caught below. A ReplayError from Read is no
        // Json::exception and passes through with its own message.
        Read(key ? json.at(*key) : json, "body", replay);
    } catch (const Json::exception& error) {
        throw ReplayError(fmt::format("a replay cannot be read: {}", error.what()));
    }
    // Fields that were missing hold defaults by now, and those are checked too: a record without
    // moveEvents is refused here for having no move.
    CheckReplay(replay);
    return replay;
}

}  // namespace

// Writes without running CheckReplay, unlike ToPacked, so a bad record shows up when it is read
// back.
std::string ToJson(const ReplayV1& replay) {
    return Print(Write(replay));
}

ReplayV1 FromJson(std::string_view json) {
    return Parse(json, std::nullopt);
}

std::string ToUpload(const ReplayV1& replay) {
    return Gzip(ToJson(replay));
}

ReplayV1 FromUpload(std::string_view bytes) {
    // The limit applies to the unzipped size, so a small body cannot expand beyond 4 MiB.
    const std::optional<std::string> json = Gunzip(bytes, MOST_JSON_BYTES);
    if (!json) {
        throw ReplayError("a replay is damaged or too large to unzip");
    }
    return FromJson(*json);
}

std::string ToCompressedText(const ReplayV1& replay) {
    return EncodeBase64(ToUpload(replay));
}

ReplayV1 FromCompressedText(std::string_view text) {
    const std::optional<std::string> bytes = DecodeBase64(text);
    if (!bytes) {
        throw ReplayError("a replay is not base64");
    }
    // The first bytes choose the reader, so callers need not know which form they were given.
    return IsPacked(*bytes) ? FromPacked(*bytes) : FromUpload(*bytes);
}

std::string ToFile(const std::string& key, const ReplayV1& replay) {
    Json file;
    // Indexing a null Json by a key turns it into an object with that one entry, which FromFile
    // looks up by the same key.
    file[key] = Write(replay);
    return Print(file);
}

ReplayV1 FromFile(const std::string& key, std::string_view bytes) {
    return Parse(bytes, key);
}

}  // namespace vantorel::ReplayCodec
