// The packed form of a replay, which the baked database holds: an eighth of the zipped JSON, since the game ships more
// than a thousand rounds. Only the game reads it; servers keep the zipped JSON. docs/match.md describes its layout.

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Encoding.h"
#include "engine/platform/Gzip.h"
#include "game/match/replay/ReplayCheck.h"
#include "game/match/replay/ReplayCodec.h"

namespace vantorel::ReplayCodec {
namespace {

/// What a packed body unzips to at most: a few times the longest round that a player would sit through.
constexpr std::size_t MOST_PACKED_BYTES = 4 << 20;

/// Units of a position's grid. Rounding to it moves a sample by at most half of it on each axis.
constexpr double POSITION_QUANTUM = 0.0005;

/// Radians of a turn's grid, on each axis of the turn between two samples.
constexpr double TURN_QUANTUM = 0.0002;

/// How many of the last turns may serve as the model of the next. The ball's turn is drawn frame by frame, and a sample
/// spans two frames or three, so the last three turns hold one of each kind.
constexpr int TURN_MODELS = 3;

/// A ball turns with the way it rolls, so a model's turn is scaled by how much longer this sample's step is than the
/// model's. This keeps a model from the step before a rest from growing wild.
constexpr double MOST_TURN_SCALE = 4;

// Beyond these a body is damaged: no course comes near them, and they keep the sums below from overflowing.
constexpr std::int64_t MOST_GRID_STEP = std::int64_t{1} << 40;
constexpr std::int64_t MOST_GRID_PLACE = std::int64_t{1} << 32;
constexpr double MOST_TURN = 64;

/// The sample's choice of model takes the low bits; this one says that the rotation's sign is the other one.
constexpr std::uint8_t FLIPPED = 1 << 2;

/// What a sample's position takes at least: a byte for each axis.
constexpr std::size_t LEAST_PLACE_BYTES = 3;

class Writer {
public:
    void Unsigned(std::uint64_t value) {
        for (; value >= 0x80; value >>= 7) {
            bytes.push_back(static_cast<char>((value & 0x7f) | 0x80));
        }
        bytes.push_back(static_cast<char>(value));
    }

    // Zigzag, so that small numbers of either sign take one byte.
    void Signed(std::int64_t value) {
        Unsigned((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    }

    void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }

    /// Every bit of it.
    void Float(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint8_t>(bits >> shift));
        }
    }

    void Text(const std::string& text) {
        Unsigned(text.size());
        bytes += text;
    }

    std::string bytes;
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : rest(bytes) {}

    std::uint64_t Unsigned() {
        std::uint64_t value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t byte = Byte();
            value |= std::uint64_t{byte & 0x7fu} << shift;
            if (byte < 0x80) {
                return value;
            }
        }
        throw ReplayError("a packed replay has a number that does not end");
    }

    std::int64_t Signed() {
        const std::uint64_t value = Unsigned();
        return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
    }

    int Int() {
        const std::int64_t value = Signed();
        Require(std::in_range<int>(value), "a number out of range");
        return static_cast<int>(value);
    }

    bool Bool() {
        const std::uint8_t value = Byte();
        Require(value <= 1, "a yes or no that is neither");
        return value == 1;
    }

    std::uint8_t Byte() {
        Require(!rest.empty(), "been cut short");
        const auto value = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return value;
    }

    float Float() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= std::uint32_t{Byte()} << shift;
        }
        return std::bit_cast<float>(bits);
    }

    /// UTF-8, as the JSON of the other forms is.
    std::string Text() {
        const std::string_view text = Part();
        Require(EncodeUtf8(DecodeUtf8(text)) == text, "a text that is not UTF-8");
        return std::string(text);
    }

    /// The bytes that a length leads.
    std::string_view Part() {
        const std::uint64_t size = Unsigned();
        Require(size <= rest.size(), "been cut short");
        const std::string_view part = rest.substr(0, size);
        rest.remove_prefix(size);
        return part;
    }

    /// Of a list whose entries take at least that many bytes each, so that no damaged count allocates much.
    std::size_t Count(std::size_t leastBytes) {
        const std::uint64_t count = Unsigned();
        Require(count <= rest.size() / leastBytes, "a list longer than its bytes");
        return count;
    }

    static void Require(bool holds, std::string_view fault) {
        if (!holds) {
            throw ReplayError(fmt::format("a packed replay has {}", fault));
        }
    }

    std::string_view rest;
};

struct Turn {
    double x = 0, y = 0, z = 0;
};

struct Rotation {
    double x = 0, y = 0, z = 0, w = 1;

    Rotation operator*(const Rotation& other) const {
        return {w * other.x + x * other.w + y * other.z - z * other.y,
                w * other.y - x * other.z + y * other.w + z * other.x,
                w * other.z + x * other.y - y * other.x + z * other.w,
                w * other.w - x * other.x - y * other.y - z * other.z};
    }

    Rotation Conjugate() const { return {-x, -y, -z, w}; }
    Rotation Negated() const { return {-x, -y, -z, -w}; }
    double Dot(const Rotation& other) const { return x * other.x + y * other.y + z * other.z + w * other.w; }
};

Rotation ToDouble(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quat ToFloat(const Rotation& rotation) {
    return Quat(static_cast<float>(rotation.w), static_cast<float>(rotation.x), static_cast<float>(rotation.y),
                static_cast<float>(rotation.z));
}

/// The rotation that turns by the vector's length about it.
Rotation Exp(const Turn& turn) {
    const double angle = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    if (angle == 0) {
        return {};
    }
    const double scale = std::sin(angle / 2) / angle;
    return {turn.x * scale, turn.y * scale, turn.z * scale, std::cos(angle / 2)};
}

/// The shorter way round to the rotation.
Turn Log(Rotation rotation) {
    if (rotation.w < 0) {
        rotation = rotation.Negated();
    }
    const double length = std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z);
    if (length == 0) {
        return {};
    }
    const double scale = 2 * std::atan2(length, rotation.w) / length;
    return {rotation.x * scale, rotation.y * scale, rotation.z * scale};
}

// The grid's whole numbers in and out. The checked replay keeps them far from overflowing.
std::int64_t ToGrid(float value, double quantum) {
    return std::llround(static_cast<double>(value) / quantum);
}

using GridPlace = std::array<std::int64_t, 3>;

GridPlace ToGrid(Vec3 position) {
    return {ToGrid(position.x, POSITION_QUANTUM), ToGrid(position.y, POSITION_QUANTUM),
            ToGrid(position.z, POSITION_QUANTUM)};
}

Vec3 FromGrid(const GridPlace& place) {
    const auto coordinate = [](std::int64_t value) {
        return static_cast<float>(static_cast<double>(value) * POSITION_QUANTUM);
    };
    return {coordinate(place[0]), coordinate(place[1]), coordinate(place[2])};
}

/// Where a move's next sample is expected on the grid: on from the last two at the same speed.
GridPlace Expected(const std::vector<GridPlace>& places) {
    const std::size_t count = places.size();
    GridPlace expected{};
    for (std::size_t axis = 0; axis < 3; ++axis) {
        expected[axis] = count == 0   ? 0
                         : count == 1 ? places[0][axis]
                                      : 2 * places[count - 1][axis] - places[count - 2][axis];
    }
    return expected;
}

/// The rotations of a move as packing and unpacking both see them, so that both expect the same of each sample and the
/// rounding never adds up. The sums are in doubles, without functions whose last bit may differ between machines,
/// except for the sine and cosine of the rotation itself.
class RotationTrack {
public:
    RotationTrack(Quat first, const std::vector<GridPlace>& places) : places(places), rotation(ToDouble(first)) {}

    /// The next sample's turn as the model that is `back` turns before it has it, or none for 0.
    Turn Expected(int back) const {
        const std::size_t count = turns.size();
        if (back == 0 || std::cmp_greater(back, count)) {
            return {};
        }
        const Turn& model = turns[count - back];
        const double modelStep = StepBefore(count + 1 - back);
        const double scale = modelStep > 0 ? std::min(MOST_TURN_SCALE, StepBefore(count + 1) / modelStep) : 1;
        return {model.x * scale, model.y * scale, model.z * scale};
    }

    /// Takes the turn, and gives the sample.
    Quat Add(const Turn& turn, bool flipped) {
        turns.push_back(turn);
        rotation = Exp(turn) * rotation;
        const double length = std::sqrt(rotation.Dot(rotation));
        rotation = {rotation.x / length, rotation.y / length, rotation.z / length, rotation.w / length};
        return ToFloat(flipped ? rotation.Negated() : rotation);
    }

    const Rotation& Last() const { return rotation; }

private:
    /// The length on the grid of the step that ends at that sample.
    double StepBefore(std::size_t sample) const {
        double sum = 0;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const auto step = static_cast<double>(places[sample][axis] - places[sample - 1][axis]);
            sum += step * step;
        }
        return std::sqrt(sum);
    }

    const std::vector<GridPlace>& places;
    std::vector<Turn> turns;
    Rotation rotation;
};

std::int64_t TurnOnGrid(double value) {
    return std::llround(value / TURN_QUANTUM);
}

/// Of each kind of number apart, since a deflater finds more to share among numbers of one kind.
template <class Stream>
struct Streams {
    Stream main, places, choices, turns;
};

void PackMove(Streams<Writer>& writers, const MoveEvent& move) {
    Writer& writer = writers.main;
    writer.Signed(static_cast<int>(move.type));
    writer.Float(move.time);
    writer.Unsigned(move.positions.size());
    std::vector<GridPlace> places;
    for (const Vec3& position : move.positions) {
        const GridPlace place = ToGrid(position);
        const GridPlace expected = Expected(places);
        for (std::size_t axis = 0; axis < 3; ++axis) {
            writers.places.Signed(place[axis] - expected[axis]);
        }
        places.push_back(place);
    }
    const Quat first = move.rotations.front();
    for (const float component : {first.x, first.y, first.z, first.w}) {
        writer.Float(component);
    }
    RotationTrack track(first, places);
    for (std::size_t sample = 1; sample < move.rotations.size(); ++sample) {
        const Rotation wanted = ToDouble(move.rotations[sample]);
        const Turn turn = Log(wanted * track.Last().Conjugate());
        // The model that leaves the least to say.
        int back = 0;
        double leastMiss = INFINITY;
        std::array<std::int64_t, 3> miss{};
        for (int model = 0; model <= TURN_MODELS; ++model) {
            const Turn expected = track.Expected(model);
            const std::array<std::int64_t, 3> grid{TurnOnGrid(turn.x - expected.x), TurnOnGrid(turn.y - expected.y),
                                                   TurnOnGrid(turn.z - expected.z)};
            const double size = std::abs(static_cast<double>(grid[0])) + std::abs(static_cast<double>(grid[1])) +
                                std::abs(static_cast<double>(grid[2]));
            if (size < leastMiss) {
                std::tie(back, leastMiss, miss) = std::tuple(model, size, grid);
            }
        }
        const Turn expected = track.Expected(back);
        const Turn given{expected.x + static_cast<double>(miss[0]) * TURN_QUANTUM,
                         expected.y + static_cast<double>(miss[1]) * TURN_QUANTUM,
                         expected.z + static_cast<double>(miss[2]) * TURN_QUANTUM};
        // Whether the sample comes out as its stored sign, which playback could tell from the other one.
        Rotation next = Exp(given) * track.Last();
        const bool flipped = next.Dot(wanted) < 0;
        track.Add(given, flipped);
        writers.choices.Byte(static_cast<std::uint8_t>(back | (flipped ? FLIPPED : 0)));
        for (const std::int64_t value : miss) {
            writers.turns.Signed(value);
        }
    }
}

MoveEvent UnpackMove(Streams<Reader>& readers) {
    Reader& reader = readers.main;
    MoveEvent move;
    move.type = static_cast<ReplayEventType>(reader.Int());
    move.time = reader.Float();
    const std::uint64_t count = reader.Unsigned();
    Reader::Require(count > 0 && count <= readers.places.rest.size() / LEAST_PLACE_BYTES, "a move without its samples");
    std::vector<GridPlace> places;
    places.reserve(count);
    for (std::size_t sample = 0; sample < count; ++sample) {
        GridPlace place = Expected(places);
        for (std::int64_t& coordinate : place) {
            const std::int64_t step = readers.places.Signed();
            Reader::Require(std::abs(step) <= MOST_GRID_STEP, "a step beyond any course");
            coordinate += step;
            Reader::Require(std::abs(coordinate) <= MOST_GRID_PLACE, "a position beyond any course");
        }
        places.push_back(place);
        move.positions.push_back(FromGrid(place));
    }
    const float x = reader.Float(), y = reader.Float(), z = reader.Float(), w = reader.Float();
    move.rotations.reserve(count);
    const Quat& first = move.rotations.emplace_back(w, x, y, z);
    // Every later sample is this one turned, and scaled back to length one.
    Reader::Require(std::abs(glm::length(first) - 1) < 0.5f, "a rotation that is none");
    RotationTrack track(move.rotations.front(), places);
    for (std::size_t sample = 1; sample < count; ++sample) {
        const std::uint8_t choice = readers.choices.Byte();
        const int back = choice & ~FLIPPED;
        Reader::Require(back <= TURN_MODELS && (choice & ~(FLIPPED | 3)) == 0, "a turn of no model");
        Turn turn = track.Expected(back);
        for (double* axis : {&turn.x, &turn.y, &turn.z}) {
            const std::int64_t miss = readers.turns.Signed();
            Reader::Require(std::abs(miss) <= MOST_GRID_STEP, "a turn beyond reason");
            *axis += static_cast<double>(miss) * TURN_QUANTUM;
            Reader::Require(std::abs(*axis) <= MOST_TURN, "a turn beyond reason");
        }
        move.rotations.push_back(track.Add(turn, (choice & FLIPPED) != 0));
    }
    return move;
}

// Each kind of event in the order of its fields.

template <class Kind>
void PackEvents(Streams<Writer>& writers, const std::vector<Kind>& events) {
    Writer& writer = writers.main;
    writer.Unsigned(events.size());
    for (const Kind& event : events) {
        if constexpr (std::same_as<Kind, MoveEvent>) {
            PackMove(writers, event);
        } else {
            writer.Signed(static_cast<int>(event.type));
            writer.Float(event.time);
            if constexpr (std::same_as<Kind, EmoteEvent>) {
                writer.Signed(event.emote);
            } else if constexpr (std::same_as<Kind, PowerupEvent>) {
                writer.Byte(event.onOffState ? 1 : 0);
            }
        }
    }
}

template <class Kind>
void UnpackEvents(Streams<Reader>& readers, std::vector<Kind>& events) {
    Reader& reader = readers.main;
    // A type and a time.
    constexpr std::size_t LEAST_EVENT_BYTES = 5;
    for (std::size_t count = reader.Count(LEAST_EVENT_BYTES); events.size() < count;) {
        if constexpr (std::same_as<Kind, MoveEvent>) {
            events.push_back(UnpackMove(readers));
        } else {
            Kind& event = events.emplace_back();
            event.type = static_cast<ReplayEventType>(reader.Int());
            event.time = reader.Float();
            if constexpr (std::same_as<Kind, EmoteEvent>) {
                event.emote = reader.Int();
            } else if constexpr (std::same_as<Kind, PowerupEvent>) {
                event.onOffState = reader.Bool();
            }
        }
    }
}

/// The record's own fields in their order, constant or not, which packing and unpacking both walk.
template <class Record>
void ForEachField(Record& replay, auto visit) {
    visit(replay.levelName);
    visit(replay.shots);
    visit(replay.timeToHole);
    visit(replay.spawnPositionIndex);
    visit(replay.frameSkipped);
    visit(replay.moveEvents);
    visit(replay.emoteEvents);
    visit(replay.shootEvents);
    visit(replay.rewindEvents);
    visit(replay.powerupEvents);
    visit(replay.idleEvents);
    for (auto* index : {&replay.club, &replay.clubLevel, &replay.clubParts, &replay.ballSkin, &replay.trail,
                        &replay.holeEffect, &replay.hat, &replay.avatar}) {
        visit(*index);
    }
    visit(replay.playerName);
    visit(replay.passPurchased);
    visit(replay.trophies);
}

template <class T>
void PackField(Streams<Writer>& writers, const T& field) {
    if constexpr (std::same_as<T, std::string>) {
        writers.main.Text(field);
    } else if constexpr (std::same_as<T, bool>) {
        writers.main.Byte(field ? 1 : 0);
    } else if constexpr (std::same_as<T, float>) {
        writers.main.Float(field);
    } else if constexpr (std::same_as<T, int>) {
        writers.main.Signed(field);
    } else {
        PackEvents(writers, field);
    }
}

template <class T>
void UnpackField(Streams<Reader>& readers, T& field) {
    if constexpr (std::same_as<T, std::string>) {
        field = readers.main.Text();
    } else if constexpr (std::same_as<T, bool>) {
        field = readers.main.Bool();
    } else if constexpr (std::same_as<T, float>) {
        field = readers.main.Float();
    } else if constexpr (std::same_as<T, int>) {
        field = readers.main.Int();
    } else {
        UnpackEvents(readers, field);
    }
}

}  // namespace

bool IsPacked(std::string_view bytes) {
    return bytes.starts_with(PACKED_MAGIC);
}

std::string ToPacked(const ReplayV1& replay) {
    // Rounding a sample that is nowhere would overflow.
    CheckReplay(replay);
    Streams<Writer> writers;
    ForEachField(replay, [&writers](const auto& field) { PackField(writers, field); });
    Writer whole;
    for (const Writer* stream : {&writers.main, &writers.places, &writers.choices, &writers.turns}) {
        whole.Text(stream->bytes);
    }
    return std::string(PACKED_MAGIC) + static_cast<char>(PACKED_VERSION) + Gzip(whole.bytes);
}

ReplayV1 FromPacked(std::string_view bytes) {
    if (!IsPacked(bytes)) {
        throw ReplayError("a replay is not packed");
    }
    bytes.remove_prefix(PACKED_MAGIC.size());
    if (bytes.empty() || static_cast<std::uint8_t>(bytes.front()) != PACKED_VERSION) {
        throw ReplayError("a packed replay is of a version that this game does not know");
    }
    const std::optional<std::string> unzipped = Gunzip(bytes.substr(1), MOST_PACKED_BYTES);
    if (!unzipped) {
        throw ReplayError("a packed replay is damaged or too large to unzip");
    }
    Reader whole(*unzipped);
    Streams<Reader> readers{Reader(whole.Part()), Reader(whole.Part()), Reader(whole.Part()), Reader(whole.Part())};
    ReplayV1 replay;
    ForEachField(replay, [&readers](auto& field) { UnpackField(readers, field); });
    for (const Reader* stream : {&whole, &readers.main, &readers.places, &readers.choices, &readers.turns}) {
        Reader::Require(stream->rest.empty(), "bytes after its end");
    }
    CheckReplay(replay);
    return replay;
}

std::string ToPackedText(const ReplayV1& replay) {
    return EncodeBase64(ToPacked(replay));
}

}  // namespace vantorel::ReplayCodec
