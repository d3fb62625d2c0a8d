#include "SpriteBake.h"

#include <bit>
#include <future>
#include <map>

#include "Drawing.h"
#include "JsonFile.h"
#include "Packing.h"

namespace vantorel {
namespace {

using nlohmann::json;

/// Small, because the game loads a whole page for one sprite.
constexpr int PAGE_SIDE = 1024;
constexpr int LEVELS = 4;

/// One pixel of the smallest level. Cells lie on this grid and have a gutter this wide.
constexpr int GRID = 1 << (LEVELS - 1);

/// How far beyond a picture's edge filtering reaches at the smallest level: a pixel and a half of it.
constexpr int FILTER_REACH = GRID * 3 / 2;

/// A software renderer builds a shader's code anew for a texture with a side of a power of two, so that no level of a
/// page has one.
int AwayFromPowersOfTwo(int side) {
    while (std::has_single_bit(static_cast<unsigned>(side >> (LEVELS - 1)))) {
        side += GRID;
    }
    return side;
}

std::vector<Drawing> DrawAll(std::span<const Path> files) {
    std::vector<std::future<std::vector<Drawing>>> jobs;
    for (const Path& file : files) {
        jobs.push_back(std::async(std::launch::async, Drawing::AllOf, file));
    }
    std::vector<Drawing> drawings;
    for (auto& job : jobs) {
        std::ranges::move(job.get(), std::back_inserter(drawings));
    }
    return drawings;
}

/// The folders inside belong to other bakes, and stay.
void Empty(const Path& folder) {
    std::filesystem::create_directories(folder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_directory()) {
            std::filesystem::remove(entry);
        }
    }
}

json DescribeSprite(const Drawing& drawing, int x, int y) {
    return {{"name", drawing.name},
            {"source", drawing.file},
            {"rect", {x, y, drawing.pixels.width, drawing.pixels.height}},
            {"border", drawing.border},
            {"opaque", drawing.IsOpaque()},
            {"opaqueMiddle", drawing.HasOpaqueMiddle(FILTER_REACH)},
            {"soft", drawing.isSoft}};
}

/// Only the full size is stored, and the game halves it for each further level as it decodes: the smaller levels
/// would add a third to the content.
json WritePage(const Path& content, const std::string& stem, const Raster& pixels, json sprites) {
    const std::string address = stem + ".png";
    pixels.WritePng(content / address);
    return {{"size", {pixels.width, pixels.height}},
            {"premultiplied", true},
            {"picture", address},
            {"levels", LEVELS},
            {"sprites", std::move(sprites)}};
}

/// Clear pixels take the picture's mean colour, so that filtering gives its edges no dark fringe.
void Unpremultiply(Raster& pixels) {
    std::array<std::uint64_t, Raster::RGBA> sum{};
    for (std::size_t index = 0; index < pixels.bytes.size(); ++index) {
        sum[index % Raster::RGBA] += pixels.bytes[index];
    }
    for (std::size_t index = 0; index < pixels.bytes.size(); index += Raster::RGBA) {
        std::uint8_t* pixel = &pixels.bytes[index];
        const int alpha = pixel[Raster::ALPHA];
        for (int channel = 0; channel < Raster::ALPHA; ++channel) {
            pixel[channel] = alpha > 0 ? (pixel[channel] * UINT8_MAX + alpha / 2) / alpha
                                       : sum[channel] * UINT8_MAX / std::max<std::uint64_t>(sum[Raster::ALPHA], 1);
        }
    }
}

}  // namespace

void BakeAtlas(const Path& content, const Path& list, std::span<const Path> files) {
    WriteAtlas(content, list, DrawAll(files));
}

void WriteAtlas(const Path& content, const Path& list, std::span<const Drawing> drawings) {
    std::vector<Cell> cells;
    for (const Drawing& drawing : drawings) {
        cells.push_back(
            {RoundUp(drawing.pixels.width, GRID) + 2 * GRID, RoundUp(drawing.pixels.height, GRID) + 2 * GRID});
    }
    std::vector<Raster> pages;
    for (const PageSize size : Pack(cells, PAGE_SIDE)) {
        pages.emplace_back(AwayFromPowersOfTwo(size.width), AwayFromPowersOfTwo(size.height));
    }
    std::vector<json> sprites(pages.size());
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Cell& cell = cells[index];
        pages[cell.page].Paste(drawings[index].pixels.Extended(GRID, cell.width, cell.height), cell.x, cell.y);
        sprites[cell.page].push_back(DescribeSprite(drawings[index], cell.x + GRID, cell.y + GRID));
    }

    const Path folder = "atlas" / list.stem();
    Empty(content / folder);
    std::vector<std::future<json>> jobs;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const std::string stem = folder / std::to_string(page);
        jobs.push_back(std::async(std::launch::async, WritePage, content, stem, std::move(pages[page]), sprites[page]));
    }
    json written = json::array();
    for (auto& job : jobs) {
        written.push_back(job.get());
    }
    WriteJson(list, written);
}

void BakeTextures(const Path& content, const Path& list, std::span<const Path> files) {
    Empty(content / "textures");
    json written = json::array();
    for (Drawing& drawing : DrawAll(files)) {
        drawing.name.insert(0, "textures/");
        const std::string address = drawing.name + ".png";
        Unpremultiply(drawing.pixels);
        drawing.pixels.WritePng(content / address);
        written.push_back({{"size", {drawing.pixels.width, drawing.pixels.height}},
                           {"premultiplied", false},
                           {"picture", address},
                           {"levels", 1},
                           {"sprites", json::array({DescribeSprite(drawing, 0, 0)})}});
    }
    WriteJson(list, written);
}

void BakeIndex(const Path& index, std::span<const Path> lists) {
    json pages = json::array();
    std::map<std::string, std::string> sources;
    for (const Path& list : lists) {
        for (json& page : json::parse(std::ifstream(list))) {
            for (json& sprite : page.at("sprites")) {
                const std::string source = sprite.at("source");
                if (const auto [first, isNew] = sources.emplace(sprite.at("name"), source); !isNew) {
                    throw BakeError(source, fmt::format("the name \"{}\" is taken by {}", first->first, first->second));
                }
                sprite.erase("source");
            }
            pages.push_back(std::move(page));
        }
    }
    WriteJson(index, pages);
}

}  // namespace vantorel
