#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/match/replay/ReplayV1.h"

namespace vantorel {

/// Says why a replay cannot be used.
class ReplayError final : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The forms in which a replay is stored and sent. Whatever is read has passed CheckReplay, or a ReplayError is thrown.
/// Nothing here touches the game, so any thread may call it.
namespace ReplayCodec {

/// Of the files that hold a recording or a tutorial opponent.
inline constexpr char FILE_EXTENSION[] = ".bytes";

std::string ToJson(const ReplayV1& replay);
ReplayV1 FromJson(std::string_view json);

/// The zipped JSON.
std::string ToUpload(const ReplayV1& replay);
ReplayV1 FromUpload(std::string_view bytes);

/// The zipped JSON in base64: a body of a server's reply or of a player's database. Reading it takes the packed form
/// as well, which a body of the baked database is.
std::string ToCompressedText(const ReplayV1& replay);
ReplayV1 FromCompressedText(std::string_view text);

/// The packed form: the game's own, about an eighth of the zipped JSON. Positions come back to within about a quarter
/// of a millimetre on each axis and rotations to about 1e-4, everything else exactly. docs/match.md tells its layout.
inline constexpr std::string_view PACKED_MAGIC = "VRPK";
inline constexpr std::uint8_t PACKED_VERSION = 1;

/// Whether the bytes begin as the packed form does, which neither JSON nor gzip can.
bool IsPacked(std::string_view bytes);

/// Throws a ReplayError for a record that fails CheckReplay.
std::string ToPacked(const ReplayV1& replay);
ReplayV1 FromPacked(std::string_view bytes);

/// In base64, as the baked database holds it.
std::string ToPackedText(const ReplayV1& replay);

/// A file's bytes: a JSON object that holds the record under `key`.
std::string ToFile(const std::string& key, const ReplayV1& replay);
ReplayV1 FromFile(const std::string& key, std::string_view bytes);

}  // namespace ReplayCodec
}  // namespace vantorel
