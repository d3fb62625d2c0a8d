#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/platform/Gzip.h"
#include "game/match/replay/ReplayCodec.h"

namespace vantorel {

/// One of the forms in which a replay reaches the game, both ways.
struct ReplayForm {
    ReplayV1 (*decode)(std::string_view bytes);
    std::string (*encode)(const ReplayV1& replay);
};

/// The key under which a recording's file holds it.
inline const std::string FILE_KEY = "replay";

/// What a packed body begins with.
inline const std::string PACKED_HEADER =
    std::string(ReplayCodec::PACKED_MAGIC) + static_cast<char>(ReplayCodec::PACKED_VERSION);

/// An input's first byte picks one, so that the fuzzer and its seeds reach every decoder.
inline const std::array<ReplayForm, 5> REPLAY_FORMS = {{
    {ReplayCodec::FromJson, ReplayCodec::ToJson},
    {ReplayCodec::FromUpload, ReplayCodec::ToUpload},
    {ReplayCodec::FromCompressedText, ReplayCodec::ToCompressedText},
    {[](std::string_view bytes) { return ReplayCodec::FromFile(FILE_KEY, bytes); },
     [](const ReplayV1& replay) { return ReplayCodec::ToFile(FILE_KEY, replay); }},
    // The zip's checksum would keep the fuzzer at the door of the packed form, so its input is what the zip holds.
    {[](std::string_view bytes) { return ReplayCodec::FromPacked(PACKED_HEADER + Gzip(bytes)); },
     [](const ReplayV1& replay) { return Gunzip(ReplayCodec::ToPacked(replay).substr(PACKED_HEADER.size())).value(); }},
}};

}  // namespace vantorel
