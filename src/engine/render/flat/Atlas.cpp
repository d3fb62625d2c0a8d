#include "engine/render/flat/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"

namespace vantorel {
namespace {

constexpr std::string_view INDEX_ADDRESS = "atlas/index.json";

/// Pictures that the game renders of itself are baked after the rest, into a list of their own that may be missing.
constexpr std::string_view RENDERED_ADDRESS = "atlas/courses.json";

/// The next level takes over at this scale. It lies above a half so that a button that swells does not change level.
constexpr float HALVING_SCALE = 0.6f;

Vec4 ReadVec4(const nlohmann::json& numbers) {
    const std::array<float, 4> read = numbers;
    return {read[0], read[1], read[2], read[3]};
}

Bitmap LoadPage(const std::string& address, bool isPremultiplied) {
    try {
        Bitmap bitmap = Bitmap::Load(address);
        if (!isPremultiplied) {
            for (Pixel& pixel : bitmap.pixels) {
                const Color color = pixel.ToColor();
                pixel = Pixel::Of(color.WithAlpha(1) * color.a);
            }
        }
        return bitmap;
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return {1, 1};
    }
}

}  // namespace

Atlas::Atlas() : Service(this) {
    AddPages(INDEX_ADDRESS);
    if (Content::I->Exists(RENDERED_ADDRESS)) {
        AddPages(RENDERED_ADDRESS);
    }
}

void Atlas::AddPages(std::string_view address) {
    try {
        for (const nlohmann::json& entry : Content::I->ReadJson(address)) {
            AddPage(entry);
        }
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: damaged ({})", address, error.what()));
    }
}

void Atlas::AddPage(const nlohmann::json& entry) {
    const Vec2 pageSize{entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()};
    for (const nlohmann::json& sprite : entry.at("sprites")) {
        const Vec4 rect = ReadVec4(sprite.at("rect"));
        SpriteInfo& info = sprites[sprite.at("name")];
        info.name = sprite.at("name");
        info.page = static_cast<int>(pages.size());
        info.size = {rect.z, rect.w};
        info.border = ReadVec4(sprite.at("border"));
        info.uv = {Vec2(rect.x, rect.y + rect.w) / pageSize, Vec2(rect.x + rect.z, rect.y) / pageSize};
        info.isOpaque = sprite.at("opaque");
    }
    Page& page = pages.emplace_back();
    page.isPremultiplied = entry.at("premultiplied");
    for (const nlohmann::json& address : entry.at("levels")) {
        page.levels.push_back({.address = address});
    }
}

Sprite Atlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : Sprite(found->second);
}

int Atlas::LevelFor(int page, float pixelsPerUnit) const {
    int level = 0;
    for (; level + 1 < std::ssize(pages[page].levels) && pixelsPerUnit <= HALVING_SCALE; ++level) {
        pixelsPerUnit *= 2;
    }
    return level;
}

const Texture& Atlas::TextureOf(int page, int level) {
    Level& wanted = pages[page].levels.at(level);
    if (!wanted.texture.IsLive()) {
        const Bitmap bitmap = LoadPage(wanted.address, pages[page].isPremultiplied);
        wanted.texture = Texture(bitmap);
        loadedBytes -= std::exchange(wanted.bytes, bitmap.pixels.size() * sizeof(Pixel));
        loadedBytes += wanted.bytes;
    }
    wanted.lastFrame = frame;
    return wanted.texture;
}

void Atlas::ReleaseIdlePages(std::size_t budgetBytes) {
    while (loadedBytes > budgetBytes) {
        Level* oldest = nullptr;
        for (Page& page : pages) {
            for (Level& level : page.levels) {
                if (level.bytes > 0 && level.lastFrame < (oldest ? oldest->lastFrame : frame)) {
                    oldest = &level;
                }
            }
        }
        if (!oldest) {
            break;
        }
        oldest->texture = {};
        loadedBytes -= std::exchange(oldest->bytes, 0);
    }
    ++frame;
}

}  // namespace vantorel
