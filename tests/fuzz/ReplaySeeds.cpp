// Writes the fuzzer's first inputs into the folder that it is given: sound replays, one with every field, in each form,
// so that the fuzzer starts deep inside every decoder instead of at their first check.

#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "engine/platform/Files.h"
#include "fuzz/ReplayDecoders.h"
#include "support/ReplayWithEveryField.h"

namespace vantorel {

/// A ball that rolls and slows down, its turns sampled over two or three frames, so that the fuzzer also starts deep
/// in the packed form's samples.
ReplayV1 RollingReplay() {
    ReplayV1 replay = ReplayWithEveryField();
    MoveEvent& move = replay.moveEvents.front();
    const Vec3 start = move.positions.front();
    const Quat facing = move.rotations.front();
    for (int sample = 1; sample < 60; ++sample) {
        const auto step = static_cast<float>(sample);
        const float way = 0.3f * step - 0.002f * step * step;
        move.positions.push_back(start + Vec3(way, 0, way / 2));
        const float frames = sample % 5 == 2 || sample % 5 == 4 ? 3 : 2;
        move.rotations.push_back(glm::angleAxis(way * frames, glm::normalize(Vec3(0.5f, 0, -1))) * facing);
    }
    return replay;
}

}  // namespace vantorel

int main(int count, char** arguments) {
    using namespace vantorel;
    if (count != 2) {
        std::fputs("Usage: replay-fuzz-seeds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    for (std::size_t form = 0; form < REPLAY_FORMS.size(); ++form) {
        for (const auto& [name, replay] :
             {std::pair("every-field", ReplayWithEveryField()), std::pair("rolling", RollingReplay())}) {
            const std::string input = char(form) + REPLAY_FORMS[form].encode(replay);
            if (!WriteFile(folder / fmt::format("seed-{}-{}", form, name), input)) {
                std::fprintf(stderr, "%s cannot be written\n", folder.c_str());
                return 1;
            }
        }
    }
    return 0;
}
