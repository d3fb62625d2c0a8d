#include "game/course/ball/BallOutfit.h"

#include "engine/core/Log.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/Wardrobe.h"
#include "game/data/Constants.h"
#include "game/data/definitions/Catalogue.h"

namespace vantorel {
namespace {

constexpr Color CUP_SHADE{0.86f, 0.89f, 0.94f};

template <class Item>
const Item* FindByAsset(std::string Item::*asset, const std::string& name) {
    for (const Customization* customization : Catalogue::I->allCustomizations) {
        if (const auto* item = dynamic_cast<const Item*>(customization); item && item->*asset == name) {
            return item;
        }
    }
    return nullptr;
}

void TakeOff(Object* worn) {
    if (worn) {
        worn->SetActive(false);
    }
}

void Replace(Ref<Object>& worn, Object& replacement) {
    if (worn) {
        worn->Destroy();
    }
    worn = &replacement;
}

}  // namespace

REGISTER_COMPONENT(BallOutfit);

void BallOutfit::Describe(Fields& fields) {
    fields.Require("renderer", renderer);
    fields.Require("trailParent", trailParent);
    fields.Require("hatParent", hatParent);
    fields.Add("trail", trail);
    fields.Add("hat", hat);
}

void BallOutfit::Create() {
    defaultMaterial = renderer->material;
}

void BallOutfit::LoadBallMaterial(const std::string& name) {
    Delay(0, [this, name] { WearMaterial(name); });
}

void BallOutfit::LoadTrail(const std::string& name) {
    trailLoad.Stop();
    if (name == Constants::NO_TRAIL) {
        TakeOff(trail);
    } else {
        trailLoad = Delay(0, [this, name] { WearTrail(name); });
    }
}

void BallOutfit::LoadHat(const std::string& name) {
    hatLoad.Stop();
    TakeOff(hat);
    if (!name.empty() && name != Constants::NO_HAT) {
        hatLoad = Delay(0, [this, name] { WearHat(name); });
    }
}

void BallOutfit::WearMaterial(const std::string& name) {
    const Ball* ball = FindByAsset(&Ball::material, name);
    if (!ball || !Wardrobe::DressBall(*renderer, *ball)) {
        Log::Error("Failed to load material.");
        return;
    }
    defaultMaterial = renderer->material;
    SetShader(shader);
}

void BallOutfit::WearTrail(const std::string& name) {
    const Trail* item = FindByAsset(&Trail::objectName, name);
    if (Object* made = item ? Wardrobe::MakeTrail(*item, *trailParent) : nullptr) {
        Replace(trail, *made);
    } else {
        Log::Error("Failed to load the trail template \"{}\".", name);
    }
}

void BallOutfit::WearHat(const std::string& name) {
    const Hat* item = FindByAsset(&Hat::objectName, name);
    if (Object* made = item ? Wardrobe::MakeHat(*item, *hatParent) : nullptr) {
        Replace(hat, *made);
    }
}

void BallOutfit::SetShader(BallShader value) {
    shader = value;
    Material& material = renderer->material;
    material.color = defaultMaterial.color * (shader == BallShader::InHole ? CUP_SHADE : WHITE);
    material.onTop = shader == BallShader::AboveOverlay;
    material.order = material.onTop ? 1 : defaultMaterial.order;
}

void BallOutfit::ShowTrail(bool isShown) {
    trailParent->SetActive(isShown);
}

}  // namespace vantorel
