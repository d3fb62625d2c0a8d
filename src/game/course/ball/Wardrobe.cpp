/*
 * Finds a cosmetic in the catalogue by its asset name and builds what it looks like: a material
 * for the ball, or a spawned scene for a trail, hole effect or hat. The look's family and pattern
 * choose the template or its particle, and its palette fills the colour arguments. An unknown name
 * or an empty palette gives null, or false for the ball, and changes nothing.
 */
#include "game/course/ball/Wardrobe.h"

#include "engine/core/Log.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/data/Constants.h"
#include "game/data/definitions/Catalogue.h"
#include "game/data/definitions/Cosmetics.h"

namespace vantorel::Wardrobe {
namespace {

// How many of the parameters color0, color1 and so on the templates take.
constexpr std::size_t EFFECT_COLORS = 5;
constexpr std::size_t HAT_COLORS = 2;

// Compared with >=, so Rarity has to be declared in rising order.
constexpr Enums::Rarity GLITTERS_FROM = Enums::Rarity::Epic;

/// Null also for an item without a look, which is not meant to be seen.
template <class Item>
const Item* FindByAsset(std::string Item::*asset, const std::string& name) {
    for (const Customization* customization : Catalogue::I->allCustomizations) {
        if (const auto* item = dynamic_cast<const Item*>(customization); item && item->*asset == name) {
            // ColorsOf takes a remainder by the palette's size, so an item with an empty one must
            // not get through.
            return item->look.palette.empty() ? nullptr : item;
        }
    }
    return nullptr;
}

/// A short palette starts again.
Scenes::Arguments ColorsOf(const Look& look, std::size_t count) {
    Scenes::Arguments arguments;
    for (std::size_t index = 0; index < count; ++index) {
        // Two colours for five parameters are used in the order 0, 1, 0, 1, 0. A colour of 255,
        // 128, 0 is written as #FF8000.
        const Pixel color = Pixel::Of(look.palette[index % look.palette.size()]);
        arguments[fmt::format("color{}", index)] = fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
    }
    return arguments;
}

Object* MakeEffect(const std::string& folder, const Customization* item, Object& parent) {
    if (!item) {
        return nullptr;
    }
    Scenes::Arguments arguments = ColorsOf(item->look, EFFECT_COLORS);
    arguments["particle"] = "particle_" + item->look.pattern;
    Object* effect = Scenes::I->Spawn(folder + item->look.family, parent, arguments);
    // The glitter hangs under the effect, so a failed spawn gets none.
    if (effect && item->rarity >= GLITTERS_FROM) {
        Scenes::I->Spawn(folder + "glitter", *effect, ColorsOf(item->look, 1));
    }
    return effect;
}

}  // namespace

bool DressBall(Model& model, const std::string& name) {
    const Ball* ball = FindByAsset(&Ball::material, name);
    if (!ball) {
        return false;
    }
    // Filled separately and assigned last, so a finish that can't be read leaves the model as it
    // was.
    Material material;
    try {
        const std::string finish = Constants::BALL_MAT_BASE_PATH + ball->look.family + ".xml";
        Fields::Of(material).Read(Content::I->ReadXml(finish), nullptr);
    } catch (const ContentError& error) {
        Log::Error("{}: {}", ball->name, error.what());
        return false;
    }
    // The texture goes by the ball's own name in the catalogue, not by the asset name passed in.
    material.texture = SurfaceTexture::Named("balls/" + ball->name);
    model.material = material;
    return true;
}

Object* MakeTrail(const std::string& name, Object& parent) {
    return MakeEffect(Constants::TRAIL_BASE_PATH, FindByAsset(&Trail::objectName, name), parent);
}

Object* MakeHoleEffect(const std::string& name, Object& parent) {
    return MakeEffect(Constants::HOLE_EFFECT_BASE_PATH, FindByAsset(&HoleEffect::objectName, name), parent);
}

Object* MakeHat(const std::string& name, Object& parent) {
    const Hat* hat = FindByAsset(&Hat::objectName, name);
    if (!hat) {
        return nullptr;
    }
    const std::string address = Constants::HATS_BASE_PATH + hat->look.family + "_" + hat->look.pattern;
    return Scenes::I->Spawn(address, parent, ColorsOf(hat->look, HAT_COLORS));
}

}  // namespace vantorel::Wardrobe
