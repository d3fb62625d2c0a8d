/*
 * Gives materials pictures that are loaded or painted on first use and shared between copies.
 * Named finds or makes the shared source for a name, Get turns it into a live texture, and
 * RowsShown reports the band of rows measured on the way. Get and RowsShown need a source, so test
 * for one first.
 */
#include "engine/render/world/SurfaceTexture.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "engine/scene/Content.h"
#include "engine/scene/FieldSource.h"

namespace vantorel {
namespace {

std::string AddressOf(std::string_view name) {
    return fmt::format("textures/{}.png", name);
}

Bitmap LoadOrWhite(std::string_view name) {
    try {
        return Bitmap::Load(AddressOf(name));
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return {1, 1, Pixel::Of(WHITE)};
    }
}

/// Texels that the smaller levels and the filtering smear a clear edge with.
constexpr int FILTERING_REACH = 2;

// Of 64 rows with the first visible one at 20 and the last at 40, the band is 18/64 to 43/64, the
// end being exclusive.
Vec2 RowsShownIn(const Bitmap& bitmap) {
    const auto shows = [&bitmap](int row) {
        const auto width = static_cast<std::size_t>(bitmap.width);
        const auto pixels = std::span(bitmap.pixels).subspan(static_cast<std::size_t>(row) * width, width);
        return std::ranges::any_of(pixels, [](const Pixel& pixel) { return pixel.a > 0; });
    };
    int first = 0;
    while (first < bitmap.height && !shows(first)) {
        ++first;
    }
    int last = bitmap.height - 1;
    while (last > first && !shows(last)) {
        --last;
    }
    // Wholly clear pictures count as shown in full. This also catches a height of zero before the
    // division.
    if (first == bitmap.height) {
        return {0, 1};
    }
    const auto height = static_cast<float>(bitmap.height);
    return {static_cast<float>(std::max(first - FILTERING_REACH, 0)) / height,
            static_cast<float>(std::min(last + 1 + FILTERING_REACH, bitmap.height)) / height};
}

Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const Color color = pixel.ToColor();
        // The alpha itself must stay unmultiplied, hence WithAlpha: red 200 at alpha 128 becomes
        // about 100, still at 128.
        pixel = Pixel::Of((color * color.a).WithAlpha(color.a));
    }
    return bitmap;
}

}  // namespace

SurfaceTexture::SurfaceTexture(std::function<Bitmap()> paint) : source(std::make_shared<Source>(std::move(paint))) {}

SurfaceTexture SurfaceTexture::Named(const std::string& name) {
    // Weak, so a picture goes with its last copy and the name is loaded afresh when next asked
    // for.
    static std::map<std::string, std::weak_ptr<Source>> inUse;
    SurfaceTexture named;
    named.source = inUse[name].lock();
    if (!named) {
        named = SurfaceTexture([name] { return LoadOrWhite(name); });
        inUse[name] = named.source;
    }
    return named;
}

const Texture& SurfaceTexture::Get() const {
    // Runs again whenever the texture is no longer live, so `paint` must be repeatable.
    if (!source->texture.IsLive()) {
        const Bitmap bitmap = Premultiplied(source->paint());
        source->rowsShown = RowsShownIn(bitmap);
        source->texture = Texture(bitmap, {.repeats = true, .hasMipmaps = true});
    }
    return source->texture;
}

Vec2 SurfaceTexture::RowsShown() const {
    // The rows are measured only when the picture is made; until then they are the default 0 to 1.
    Get();
    return source->rowsShown;
}

void ReadField(SurfaceTexture& value, const FieldSource& source) {
    if (source.text.empty()) {
        value = {};
    } else if (Content::I->Exists(AddressOf(source.text))) {
        value = SurfaceTexture::Named(std::string(source.text));
    } else {
        source.Fail("there is no such texture");
    }
}

}  // namespace vantorel
