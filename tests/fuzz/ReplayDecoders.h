#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/match/replay/ReplayCodec.h"

namespace vantorel {

/// One of the forms in which a replay reaches the game, both ways.
struct ReplayForm {
    ReplayV1 (*decode)(std::string_view bytes);
    std::string (*encode)(const ReplayV1& replay);
};

/// The key under which a recording's file holds it.
inline const std::string FILE_KEY = "replay";

/// An input's first byte picks one, so that the fuzzer and its seeds reach every decoder.
inline const std::array<ReplayForm, 4> REPLAY_FORMS = {{
    {ReplayCodec::FromJson, ReplayCodec::ToJson},
    {ReplayCodec::FromUpload, ReplayCodec::ToUpload},
    {ReplayCodec::FromCompressedText, ReplayCodec::ToCompressedText},
    {[](std::string_view bytes) { return ReplayCodec::FromFile(FILE_KEY, bytes); },
     [](const ReplayV1& replay) { return ReplayCodec::ToFile(FILE_KEY, replay); }},
}};

}  // namespace vantorel
