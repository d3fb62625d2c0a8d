#include "pictures/ContactSheet.h"

#include <stb_image_resize.h>

namespace vantorel {
namespace {

/// The deep blue of the game's outlines, darkened, so that the pictures stand out and the white names read.
constexpr Color BACKGROUND{0.06f, 0.12f, 0.23f, 1};

/// Room for the letters' outline and drop round a line of text.
constexpr float LINE_HEIGHT = 1.6f;

Bitmap Scaled(const Bitmap& picture, glm::ivec2 size) {
    if (picture.width == size.x && picture.height == size.y) {
        return picture;
    }
    Bitmap scaled(size.x, size.y);
    stbir_resize_uint8_srgb(reinterpret_cast<const unsigned char*>(picture.pixels.data()), picture.width,
                            picture.height, 0, reinterpret_cast<unsigned char*>(scaled.pixels.data()), size.x, size.y,
                            0, sizeof(Pixel), sizeof(Pixel) - 1, 0);
    return scaled;
}

void Paste(Bitmap& sheet, const Bitmap& picture, glm::ivec2 at) {
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.At(0, y), picture.width, &sheet.At(at.x, at.y + y));
    }
}

/// A world's tiles and the name above them, at the top left of their room.
struct Block {
    const SheetWorld* world;
    glm::ivec2 at{0};
    glm::ivec2 size{0};
};

/// In the tables' order, each world beside the last while the row has room, and below it otherwise.
std::vector<Block> Arrange(const std::vector<SheetWorld>& worlds, const SheetLayout& layout, glm::ivec2 cell,
                           int worldHeight) {
    const int fullWidth = layout.columns * cell.x;
    std::vector<Block> blocks;
    glm::ivec2 at{layout.gap};
    int rowHeight = 0;
    for (const SheetWorld& world : worlds) {
        const int count = static_cast<int>(world.courses.size());
        const int columns = std::min(count, layout.columns);
        const glm::ivec2 size{columns * cell.x, worldHeight + (count + layout.columns - 1) / layout.columns * cell.y};
        if (at.x > layout.gap && at.x + size.x > layout.gap + fullWidth) {
            at = {layout.gap, at.y + rowHeight};
            rowHeight = 0;
        }
        blocks.push_back({&world, at, size});
        // A wider gap parts two worlds on one row.
        at.x += size.x + cell.x - layout.tile.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    return blocks;
}

}  // namespace

Bitmap LayOutSheet(const std::vector<SheetWorld>& worlds, Bitmap SheetCourse::*view, const SheetLayout& layout,
                   Lettering& lettering) {
    const int nameHeight = static_cast<int>(std::ceil(layout.nameSize * LINE_HEIGHT));
    const int worldHeight = static_cast<int>(std::ceil(layout.worldSize * LINE_HEIGHT));
    const glm::ivec2 cell = layout.tile + glm::ivec2(layout.gap, nameHeight + layout.gap);
    const std::vector<Block> blocks = Arrange(worlds, layout, cell, worldHeight);
    glm::ivec2 size{0};
    for (const Block& block : blocks) {
        size = glm::max(size, block.at + block.size);
    }

    Bitmap sheet(size.x, size.y, Pixel::Of(BACKGROUND));
    for (const Block& block : blocks) {
        const glm::ivec2 worldBox{std::min(block.size.x - layout.gap, Lettering::ROOM.x), worldHeight};
        Paste(sheet, lettering.Write(block.world->name, worldBox, layout.worldSize, Label::Align::Left, BACKGROUND),
              block.at);
        const std::vector<SheetCourse>& courses = block.world->courses;
        for (int index = 0; index < std::ssize(courses); ++index) {
            const glm::ivec2 at =
                block.at + glm::ivec2(index % layout.columns * cell.x, worldHeight + index / layout.columns * cell.y);
            Paste(sheet, Scaled(courses[index].*view, layout.tile), at);
            Paste(sheet,
                  lettering.Write(courses[index].name, {layout.tile.x, nameHeight}, layout.nameSize,
                                  Label::Align::Center, BACKGROUND),
                  at + glm::ivec2(0, layout.tile.y));
        }
    }
    return sheet;
}

}  // namespace vantorel
