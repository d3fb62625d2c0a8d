#include "engine/render/world/SurfaceTexture.h"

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

Bitmap Premultiplied(Bitmap bitmap) {
    for (Pixel& pixel : bitmap.pixels) {
        const Color color = pixel.ToColor();
        pixel = Pixel::Of((color * color.a).WithAlpha(color.a));
    }
    return bitmap;
}

}  // namespace

SurfaceTexture::SurfaceTexture(std::function<Bitmap()> paint) : source(std::make_shared<Source>(std::move(paint))) {}

SurfaceTexture SurfaceTexture::Named(const std::string& name) {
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
    if (!source->texture.IsLive()) {
        source->texture = Texture(Premultiplied(source->paint()), {.repeats = true, .hasMipmaps = true});
    }
    return source->texture;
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
