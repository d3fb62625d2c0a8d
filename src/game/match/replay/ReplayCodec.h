#pragma once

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

/// The zipped JSON in base64: a body of the database or of a server's reply.
std::string ToCompressedText(const ReplayV1& replay);
ReplayV1 FromCompressedText(std::string_view text);

/// A file's bytes: a JSON object that holds the record under `key`.
std::string ToFile(const std::string& key, const ReplayV1& replay);
ReplayV1 FromFile(const std::string& key, std::string_view bytes);

}  // namespace ReplayCodec
}  // namespace vantorel
