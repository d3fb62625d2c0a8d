#include "engine/render/flat/Atlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/render/gl/PngFile.h"
#include "engine/scene/Content.h"

namespace vantorel {
namespace {

constexpr std::string_view INDEX_ADDRESS = "atlas/index.json";

/// Pictures that the game renders of itself are baked after the rest, into a list of their own that may be missing.
constexpr std::string_view RENDERED_ADDRESS = "atlas/photographs.json";

/// Decodes that run at once ahead of drawing; a frame that draws a page starts its own. Each holds a page and the
/// decoder's buffers, which the heap of its thread keeps for the next.
constexpr int MOST_DECODES = 1;

/// The next level takes over at this scale. It lies above a half so that a button that swells does not change level.
constexpr float HALVING_SCALE = 0.6f;

Vec4 ReadVec4(const nlohmann::json& numbers) {
    const std::array<float, 4> read = numbers;
    return {read[0], read[1], read[2], read[3]};
}

/// Runs on a thread of its own. None for a file that is missing or no picture.
std::optional<Bitmap> DecodePage(const std::filesystem::path& path, bool isPremultiplied, int level) {
    std::optional<Bitmap> bitmap = ReadPngHalved(path, level);
    if (bitmap && !isPremultiplied) {
        for (Pixel& pixel : bitmap->pixels) {
            const Color color = pixel.ToColor();
            pixel = Pixel::Of(color.WithAlpha(1) * color.a);
        }
    }
    return bitmap;
}

/// A page of level 0 has the size in the list, and each further level half of it, rounded down.
std::size_t BytesOf(glm::ivec2 size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * sizeof(Pixel);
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
        if (sprite.value("opaqueMiddle", false)) {
            const Vec4& border = info.border;
            info.opaqueMiddle = {Vec2(rect.x + border.x, rect.y + border.y) / pageSize,
                                 Vec2(rect.x + rect.z - border.z, rect.y + rect.w - border.w) / pageSize};
        }
        info.isSoft = sprite.value("soft", false);
    }
    Page& page = pages.emplace_back();
    page.width = static_cast<int>(pageSize.x);
    page.height = static_cast<int>(pageSize.y);
    page.isPremultiplied = entry.at("premultiplied");
    page.address = entry.at("picture");
    page.levels.resize(entry.at("levels").get<std::size_t>());
}

Sprite Atlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : Sprite(found->second);
}

int Atlas::LevelFor(Sprite sprite, float pixelsPerUnit) const {
    const int levels = static_cast<int>(pages[sprite->page].levels.size());
    int level = 0;
    for (; level + 1 < levels && pixelsPerUnit <= HALVING_SCALE; ++level) {
        pixelsPerUnit *= 2;
    }
    // A page of one level has no other to give.
    return sprite->isSoft ? std::min(std::max(level, 1), levels - 1) : level;
}

std::vector<int> Atlas::PagesOf(std::string_view namePrefix) const {
    std::vector<int> found;
    for (auto sprite = sprites.lower_bound(namePrefix);
         sprite != sprites.end() && sprite->first.starts_with(namePrefix); ++sprite) {
        found.push_back(sprite->second.page);
    }
    std::ranges::sort(found);
    found.erase(std::ranges::unique(found).begin(), found.end());
    return found;
}

void Atlas::Prepare(int page, int level) {
    Level& wanted = pages[page].levels.at(level);
    if (wanted.lastFrame + 1 < frame) {
        wanted.settledFrame = frame + SETTLING_FRAMES;
    }
    wanted.lastFrame = frame;
    if (decodesRunning < MOST_DECODES && IsSettled(page, level)) {
        StartDecoding(page, level);
    }
}

bool Atlas::IsAfterPause() const {
    return Clock::I && Clock::I->RealSeconds() - lastFrameSeconds >= SETTLING_SECONDS;
}

void Atlas::Need(int page, int level) {
    if (!NearestLoaded(page, level)) {
        StartDecoding(page, level);
    }
}

void Atlas::Anticipate(int page, int level) {
    Level& wanted = pages[page].levels.at(level);
    Level* kept = wanted.texture.IsLive() || wanted.decoding ? &wanted : NearestLoaded(page, level);
    if (!kept) {
        StartDecoding(page, level);
        kept = &wanted;
    }
    kept->keptUntil = frame + ANTICIPATED_FRAMES;
}

bool Atlas::IsSettled(int page, int level) {
    const Level& wanted = pages[page].levels.at(level);
    return wanted.holds > 0 || frame >= wanted.settledFrame || IsAfterPause() || !NearestLoaded(page, level);
}

void Atlas::Hold(int page, int level) {
    ++pages[page].levels.at(level).holds;
}

void Atlas::Release(int page, int level) {
    Level& held = pages[page].levels.at(level);
    held.holds = std::max(0, held.holds - 1);
}

void Atlas::StartDecoding(int page, int level) {
    Level& wanted = pages[page].levels.at(level);
    if (wanted.texture.IsLive() || wanted.decoding || wanted.isUnreadable) {
        return;
    }
    try {
        ++decodesRunning;
        wanted.decoding = std::make_unique<BackgroundTask<std::optional<Bitmap>>>(
            [this, path = Content::I->PathOf(pages[page].address), isPremultiplied = pages[page].isPremultiplied,
             level] {
                std::optional<Bitmap> bitmap = DecodePage(path, isPremultiplied, level);
                --decodesRunning;
                return bitmap;
            });
        wanted.decodeFrame = frame;
        loadedBytes += wanted.bytes = BytesOf(pages[page].SizeOf(level));
    } catch (const ContentError& error) {
        --decodesRunning;
        Log::Error("{}", error.what());
        wanted.isUnreadable = true;
    }
}

const Texture& Atlas::TextureOf(int page, int level) {
    Prepare(page, level);
    if (IsSettled(page, level)) {
        StartDecoding(page, level);
    }
    Level& wanted = pages[page].levels.at(level);
    if (!wanted.texture.IsLive()) {
        // A picture that swells or shrinks past a level would otherwise hold its frame for a whole decode of the page,
        // some tens of milliseconds, and again at each level it passes.
        const bool isPending =
            wanted.decoding ? wanted.decodeFrame == frame || !wanted.decoding->IsDone() : !wanted.isUnreadable;
        if (isPending) {
            // The stand-in keeps its last frame: were it marked as wanted, a tight budget would free the decode
            // instead. A held one spares the frames of a running game; one drawn after a pause holds up nothing by
            // waiting, and would show a blur.
            const Level* standIn = NearestLoaded(page, level);
            if (standIn && !(standIn->holds > 0 && wanted.decoding && IsAfterPause())) {
                return standIn->texture;
            }
        }
        Upload(pages[page], wanted);
    }
    return wanted.texture;
}

Atlas::Level* Atlas::NearestLoaded(int page, int level) {
    std::vector<Level>& levels = pages[page].levels;
    for (int distance = 1; distance < std::ssize(levels); ++distance) {
        for (const int other : {level - distance, level + distance}) {
            if (other >= 0 && other < std::ssize(levels) && levels[other].texture.IsLive()) {
                return &levels[other];
            }
        }
    }
    return nullptr;
}

void Atlas::WorkAhead() {
    bool hasUploaded = false;
    for (int page = 0; page < std::ssize(pages); ++page) {
        for (int level = 0; level < std::ssize(pages[page].levels); ++level) {
            Level& laidOut = pages[page].levels[level];
            if (laidOut.holds > 0 && laidOut.lastFrame != frame) {
                Prepare(page, level);
            }
            if (laidOut.lastFrame != frame && laidOut.keptUntil <= frame) {
                continue;
            }
            // One begun in this frame lands in the next, as it does for TextureOf.
            if (!hasUploaded && laidOut.decoding && laidOut.decodeFrame != frame && laidOut.decoding->IsDone()) {
                Upload(pages[page], laidOut);
                hasUploaded = true;
            } else if (decodesRunning < MOST_DECODES && IsSettled(page, level)) {
                StartDecoding(page, level);
            }
        }
    }
}

bool Atlas::MakeRoom() {
    for (Page& page : pages) {
        for (int index = 0; index < std::ssize(page.levels); ++index) {
            Level& level = page.levels[index];
            if (level.decoding && !level.texture.IsLive() && !level.room.IsLive()) {
                level.room = Texture(page.SizeOf(index));
                return true;
            }
        }
    }
    return false;
}

void Atlas::Upload(const Page& page, Level& level) {
    const Bitmap bitmap = TakeDecoded(page, level);
    const auto index = static_cast<int>(&level - page.levels.data());
    if (level.room.IsLive() && glm::ivec2(bitmap.width, bitmap.height) == page.SizeOf(index)) {
        level.room.Fill(bitmap);
        level.texture = std::exchange(level.room, {});
    } else {
        level.room = {};
        level.texture = Texture(bitmap);
    }
    loadedBytes -= std::exchange(level.bytes, bitmap.pixels.size() * sizeof(Pixel));
    loadedBytes += level.bytes;
}

Bitmap Atlas::TakeDecoded(const Page& page, Level& level) {
    if (!level.decoding) {
        return {1, 1};
    }
    std::optional<Bitmap> bitmap = level.decoding->Take();
    level.decoding.reset();
    if (!bitmap) {
        Log::Error("{}: missing, or not a picture", page.address);
        level.isUnreadable = true;
        return {1, 1};
    }
    return std::move(*bitmap);
}

void Atlas::ReleaseIdlePages(std::size_t budgetBytes) {
    while (loadedBytes > budgetBytes) {
        Level* oldest = nullptr;
        for (Page& page : pages) {
            for (Level& level : page.levels) {
                // Dropping a decode that is still running would wait for it.
                const bool isBusy = level.decoding && !level.decoding->IsDone();
                if (level.bytes > 0 && !isBusy && level.holds == 0 && level.keptUntil <= frame &&
                    level.lastFrame < (oldest ? oldest->lastFrame : frame)) {
                    oldest = &level;
                }
            }
        }
        if (!oldest) {
            break;
        }
        oldest->texture = {};
        oldest->room = {};
        oldest->decoding.reset();
        loadedBytes -= std::exchange(oldest->bytes, 0);
    }
    ++frame;
    lastFrameSeconds = Clock::I ? Clock::I->RealSeconds() : 0;
}

}  // namespace vantorel
