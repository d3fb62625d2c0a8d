#include "game/course/ball/Wardrobe.h"

#include "engine/core/Log.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Content.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/data/Constants.h"

namespace vantorel::Wardrobe {
namespace {

constexpr char DEFAULT_BALL[] = "ball_1";
constexpr char DEFAULT_TRAIL[] = "trail_4";

std::string AddressOf(const std::string& folder, const std::string& name, const std::string& defaultName) {
    return folder + (Scenes::I->Exists(folder + name) ? name : defaultName);
}

}  // namespace

bool DressBall(Model& model, const Ball& ball) {
    const std::string address = AddressOf(Constants::BALL_MAT_BASE_PATH, ball.material, DEFAULT_BALL);
    Material material;
    try {
        Fields::Of(material).Read(Content::I->ReadXml(address + ".xml"), nullptr);
    } catch (const ContentError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    model.material = material;
    return true;
}

Object* MakeTrail(const Trail& trail, Object& parent) {
    return Scenes::I->Spawn(AddressOf(Constants::TRAIL_BASE_PATH, trail.objectName, DEFAULT_TRAIL), parent);
}

Object* MakeHat(const Hat& hat, Object& parent) {
    return Scenes::I->Spawn(AddressOf(Constants::HATS_BASE_PATH, hat.objectName, Constants::NO_HAT), parent);
}

}  // namespace vantorel::Wardrobe
