// Feeds any bytes to each of the replay's decoders. A decoder may only give a replay that passes CheckReplay or throw
// a ReplayError; anything else, a crash, a leak or undefined behaviour, is a fault that the fuzzer reports.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fuzz/ReplayDecoders.h"
#include "game/match/replay/ReplayCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantorel;
    if (size == 0) {
        return 0;
    }
    const std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const ReplayV1 replay = REPLAY_FORMS[data[0] % REPLAY_FORMS.size()].decode(body);
        // What is given must be playable, and survive being written again.
        CheckReplay(replay);
        if (ReplayCodec::FromJson(ReplayCodec::ToJson(replay)) != replay) {
            std::abort();
        }
    } catch (const ReplayError&) {
        // The one sound answer to bytes that are not a replay.
    }
    return 0;
}
