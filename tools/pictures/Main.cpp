// Photographs the courses in the real game: one for its picture on the level machine and the trophy road, or all of
// them on contact sheets, from above and from the tee.
#include <fmt/format.h>
#include <stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/scene/Localization.h"
#include "game/data/definitions/Catalogue.h"
#include "pictures/ContactSheet.h"
#include "pictures/CourseVisit.h"

namespace vantorel {
namespace {

constexpr char USAGE[] =
    "usage: vantorel-pictures PLAYER_FOLDER COURSE OUT.png | vantorel-pictures --sheets PLAYER_FOLDER OUT_FOLDER";

constexpr std::string_view WORLDS = "ABCDE";

/// As the player first sees a course: a portrait screen, at half the usual size.
constexpr glm::ivec2 TEE_SIZE{270, 480};

constexpr SheetLayout FROM_ABOVE{
    .tile = CourseVisit::CARD_SIZE, .columns = 7, .gap = 16, .nameSize = 34, .worldSize = 56};
constexpr SheetLayout FROM_TEE{.tile = TEE_SIZE, .columns = 11, .gap = 12, .nameSize = 24, .worldSize = 44};

/// Small enough for the front page.
constexpr SheetLayout SMALL{.tile = {160, 120}, .columns = 7, .gap = 6, .nameSize = 15, .worldSize = 20};
constexpr int SMALL_QUALITY = 85;

void Save(const Bitmap& picture, const std::filesystem::path& file) {
    if (!picture.SavePng(file)) {
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    }
}

/// A photograph as a PNG would be too heavy for a page.
void SaveJpeg(const Bitmap& picture, const std::filesystem::path& file) {
    if (!stbi_write_jpg(file.c_str(), picture.width, picture.height, sizeof(Pixel), picture.pixels.data(),
                        SMALL_QUALITY)) {
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    }
}

void PhotographCard(const std::filesystem::path& playerFolder, const std::string& course,
                    const std::filesystem::path& file) {
    Save(CourseVisit(playerFolder, course).FromAbove(), file);
}

/// Every course that has a file, by world in the order the player meets them, under the names the player reads.
std::vector<SheetWorld> ListWorlds() {
    std::vector<SheetWorld> worlds;
    for (const char element : WORLDS) {
        SheetWorld& world = worlds.emplace_back();
        world.name = Localization::I->Phrase(std::string("Levels") + element);
        for (const Level* level : Catalogue::I->allLevels) {
            if (level->element == element && level->hasCourse) {
                world.courses.push_back(
                    {.scene = level->sceneName, .name = Localization::I->Phrase(level->translationID)});
            }
        }
        if (world.courses.empty()) {
            worlds.pop_back();
        }
    }
    return worlds;
}

void MakeSheets(const std::filesystem::path& playerFolder, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::vector<SheetWorld> worlds = [&] {
        const Lettering tables(playerFolder);
        return ListWorlds();
    }();
    for (SheetWorld& world : worlds) {
        for (SheetCourse& course : world.courses) {
            // Each course keeps the log of its own run.
            CourseVisit visit(playerFolder / course.scene, course.scene);
            course.fromAbove = visit.FromAbove();
            course.fromTee = visit.FromTee(TEE_SIZE);
        }
    }
    Lettering lettering(playerFolder);
    Save(LayOutSheet(worlds, &SheetCourse::fromAbove, FROM_ABOVE, lettering), folder / "from_above.png");
    Save(LayOutSheet(worlds, &SheetCourse::fromTee, FROM_TEE, lettering), folder / "from_tee.png");
    SaveJpeg(LayOutSheet(worlds, &SheetCourse::fromAbove, SMALL, lettering), folder / "courses.jpg");
}

}  // namespace
}  // namespace vantorel

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 3 && arguments[0] == "--sheets") {
            vantorel::MakeSheets(arguments[1], arguments[2]);
        } else if (arguments.size() == 3) {
            vantorel::PhotographCard(arguments[0], std::string(arguments[1]), arguments[2]);
        } else {
            vantorel::Log::Error("{}", vantorel::USAGE);
            return EXIT_FAILURE;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        vantorel::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
