/*
 * Runs one baking step per process: the first argument picks the step, and the rest are paths
 * whose meaning depends on their position. A step reports failure by throwing, which main turns
 * into a message on the error stream and a failing exit code.
 */
#include <cstdlib>
#include <iostream>
#include <vector>

#include "CosmeticsBake.h"
#include "FontBake.h"
#include "PhotoBake.h"
#include "SpriteBake.h"

namespace vantorel {
namespace {

constexpr const char* USAGE =
    "usage: vantorel-bake atlas|textures CONTENT LIST [SVG...] | cosmetics CONTENT LIST TABLE | "
    "courses CONTENT LIST [PNG...] | index INDEX LIST... | font FOLDER LATIN CYRILLIC";

// The number of paths is part of each match, so a known step with too few of them ends in the
// usage text just like an unknown one.
void Bake(std::string_view what, std::span<const Path> paths) {
    if (what == "atlas" && paths.size() >= 2) {
        BakeAtlas(paths[0], paths[1], paths.subspan(2));
    } else if (what == "textures" && paths.size() >= 2) {
        BakeTextures(paths[0], paths[1], paths.subspan(2));
    } else if (what == "cosmetics" && paths.size() == 3) {
        BakeCosmetics(paths[0], paths[1], paths[2]);
    } else if (what == "courses" && paths.size() >= 2) {
        BakeCoursePictures(paths[0], paths[1], paths.subspan(2));
    } else if (what == "index" && paths.size() >= 2) {
        BakeIndex(paths[0], paths.subspan(1));
    } else if (what == "font" && paths.size() == 3) {
        BakeFont(paths[0], paths[1], paths[2]);
    } else {
        throw std::invalid_argument(USAGE);
    }
}

}  // namespace
}  // namespace vantorel

int main(int count, char** arguments) {
    try {
        // With no arguments the count is 1, and the minimum keeps the start of the range from
        // passing its end. For "font A B C" the count is 5 and the last three are the paths.
        const std::vector<vantorel::Path> paths(arguments + std::min(count, 2), arguments + count);
        vantorel::Bake(count > 1 ? arguments[1] : "", paths);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
