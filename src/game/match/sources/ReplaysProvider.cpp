/*
 * Decodes a source's compressed text into a shared replay and throws if its shots are zero.
 */
#include "game/match/sources/ReplaysProvider.h"

#include "game/match/replay/ReplayCodec.h"

namespace vantorel {

std::shared_ptr<ReplayV1> DecodeOpponent(std::string_view body) {
    auto replay = std::make_shared<ReplayV1>(ReplayCodec::FromCompressedText(body));
    if (replay->shots == 0) {
        throw ReplayError("a replay has no score");
    }
    return replay;
}

}  // namespace vantorel
