#pragma once

#include <atomic>
#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Service.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/render/flat/Sprite.h"
#include "engine/render/gl/Texture.h"

namespace vantorel {

/// Every baked sprite by name, the pictures of the courses included. A file of "assets/textures" is the sprite
/// "textures/<name>". Only TextureOf needs GL.
class Atlas final : public Service<Atlas> {
public:
    /// Some 0.13 s: longer than a picture that pops takes to pass one size, shorter than it takes to come to rest.
    static constexpr std::uint64_t SETTLING_FRAMES = 8;
    /// A frame drawn as long after the last one shows nothing passing: all that it asks for is at rest.
    static constexpr double SETTLING_SECONDS = 0.13;
    /// Some 0.5 s: longer than a screen takes to slide in.
    static constexpr std::uint64_t ANTICIPATED_FRAMES = 30;

    /// Throws a ContentError.
    Atlas();

    /// None for an unknown name.
    Sprite Find(std::string_view name) const;

    /// A page comes in several sizes: level 0 has a pixel for each canvas unit, and each further one half as many.
    /// This is the one that looks best for the sprite at a scale. A soft sprite never asks for level 0, which takes
    /// four times the memory of level 1: drawn larger than its canvas size, it would otherwise load its whole page
    /// in full for a blur.
    int LevelFor(Sprite sprite, float pixelsPerUnit) const;

    /// Decodes a level on a thread of its own, for TextureOf to find ready, now or, while other decodes run, in a
    /// later WorkAhead. Ask for what a frame lays out, hidden too: a loading screen lifts, a window fades in. A level
    /// that another loaded level of its page could stand in for waits until it has been asked for SETTLING_FRAMES
    /// frames in a row, or is asked for in a frame drawn SETTLING_SECONDS or more after the last: a picture that pops,
    /// swells or shrinks only passes through the sizes between.
    void Prepare(int page, int level);

    /// For a level that this frame shows: one whose page has no level loaded, and so nothing to stand in, begins its
    /// decode at once, beside the others, so that a screen that shows several such pages waits for the longest decode
    /// rather than for all of them in turn.
    void Need(int page, int level);

    /// For a level that is about to show, as on a screen that slides in: it begins decoding as for Need, and it, or the
    /// level that stands in for it, is kept for ANTICIPATED_FRAMES even while no frame draws it.
    void Anticipate(int page, int level);

    /// Premultiplied, and loaded when first asked for, waiting for what Prepare began. Until the level has been
    /// decoded, another level of the page that is loaded stands in for it: only a page that shows for the first time
    /// waits. A page that cannot be read logs an error and is clear.
    const Texture& TextureOf(int page, int level = 0);

    /// Keeps a level prepared in every drawn frame, and so loaded, until as many Release: for pictures that show
    /// suddenly and should not hold the frame in which they first do. It stands in only while frames run on, not in
    /// one drawn after a pause.
    void Hold(int page, int level);
    void Release(int page, int level);

    /// The pages that hold the sprites whose names begin so, each once, in order.
    std::vector<int> PagesOf(std::string_view namePrefix) const;
    int Levels(int page) const { return static_cast<int>(pages[page].levels.size()); }

    /// Once for each drawn frame, before ReleaseIdlePages: of the levels that this frame prepared or that are held,
    /// starts decoding those that waited their turn, and uploads one that has been decoded, so that the frame that
    /// first draws it need not.
    void WorkAhead();

    /// Once for each drawn frame: frees the pages that have been idle longest while all take more than `budgetBytes`.
    /// Decoded pages count, and those still being decoded too, but these are freed only once done, and held ones never.
    void ReleaseIdlePages(std::size_t budgetBytes);
    std::size_t LoadedBytes() const { return loadedBytes; }

    /// Makes the room for one page that is being decoded and has none, and says whether there was one. A frame with
    /// time to spare calls it, after its drawing: a page's room costs a software renderer up to 3.5 ms.
    bool MakeRoom();

private:
    struct Level {
        Texture texture;
        /// Made empty while its decode runs, in a frame with time to spare, so that the upload only copies.
        Texture room;
        /// None when the bytes are no picture.
        std::unique_ptr<BackgroundTask<std::optional<Bitmap>>> decoding;
        bool isUnreadable = false;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        /// From this frame on, the frames in a row that ask for it show it at rest.
        std::uint64_t settledFrame = 0;
        int holds = 0;
        /// Anticipated: the budget does not free it before this frame.
        std::uint64_t keptUntil = 0;
        /// A simulated clock waits for a decode at its first question, so a frame tells this one from one of before.
        std::uint64_t decodeFrame = 0;
    };

    struct Page {
        /// Of level 0; the others are halved from it.
        std::string address;
        std::vector<Level> levels;
        int width = 0;
        int height = 0;
        bool isPremultiplied = true;

        /// Each level is halved from the one before, as its decode does.
        glm::ivec2 SizeOf(int level) const { return {width >> level, height >> level}; }
    };

    void StartDecoding(int page, int level);
    /// Whether this frame is drawn SETTLING_SECONDS or more after the last.
    bool IsAfterPause() const;
    /// Whether it is wanted for longer than a passing size: held, asked for long enough or after a pause, or with no
    /// stand-in.
    bool IsSettled(int page, int level);
    /// The loaded level of the page nearest to `level`, the sharper of two as near; none when no level is loaded.
    Level* NearestLoaded(int page, int level);
    void Upload(const Page& page, Level& level);
    Bitmap TakeDecoded(const Page& page, Level& level);

    void AddPages(std::string_view address);
    void AddPage(const nlohmann::json& entry);

    /// First, so that it outlives the decodes in `pages`.
    std::atomic<int> decodesRunning = 0;

    std::map<std::string, SpriteInfo, std::less<>> sprites;
    std::vector<Page> pages;
    std::size_t loadedBytes = 0;

    /// From 1, since a level that no frame has laid out has the last frame 0.
    std::uint64_t frame = 1;
    /// Of the real clock, when the last frame was drawn.
    double lastFrameSeconds = 0;
};

}  // namespace vantorel
