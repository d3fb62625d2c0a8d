// Writes the fuzzer's first inputs into the folder that it is given: one sound replay with every field in each form, so
// that the fuzzer starts deep inside every decoder instead of at their first check.

#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "engine/platform/Files.h"
#include "fuzz/ReplayDecoders.h"
#include "support/ReplayWithEveryField.h"

int main(int count, char** arguments) {
    using namespace vantorel;
    if (count != 2) {
        std::fputs("Usage: replay-fuzz-seeds FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = arguments[1];
    for (std::size_t form = 0; form < REPLAY_FORMS.size(); ++form) {
        const std::string input = char(form) + REPLAY_FORMS[form].encode(ReplayWithEveryField());
        if (!WriteFile(folder / fmt::format("seed-{}", form), input)) {
            std::fprintf(stderr, "%s cannot be written\n", folder.c_str());
            return 1;
        }
    }
    return 0;
}
