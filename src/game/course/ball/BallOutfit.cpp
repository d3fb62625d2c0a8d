/*
 * Dresses a ball in two steps: a Load method schedules a delayed call with the asset's name, and
 * the matching Wear method then asks the Wardrobe for the item. SetShader derives the look from
 * defaultMaterial, so Create has to store that before a shader is set.
 */
#include "game/course/ball/BallOutfit.h"

#include "engine/core/Log.h"
#include "engine/render/world/Model.h"
#include "engine/scene/Fields.h"
#include "game/course/ball/Wardrobe.h"
#include "game/data/Constants.h"

namespace vantorel {
namespace {

constexpr Color CUP_SHADE{0.86f, 0.89f, 0.94f};

void TakeOff(Object* worn) {
    if (worn) {
        worn->SetActive(false);
    }
}

// Both callers make the new object first, so the old one is destroyed only when there is something
// to take its place.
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
    // The name is captured by value because the caller's string may be gone by the time this runs.
    Delay(0, [this, name] { WearMaterial(name); });
}

void BallOutfit::LoadTrail(const std::string& name) {
    // Stopped before the name is looked at, so that choosing no trail also cancels one still on
    // its way.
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
    if (!Wardrobe::DressBall(*renderer, name)) {
        Log::Error("Failed to load material.");
        return;
    }
    // Taken before SetShader, which tints from this copy and puts the current shader back on the
    // new skin.
    defaultMaterial = renderer->material;
    SetShader(shader);
}

void BallOutfit::WearTrail(const std::string& name) {
    if (Object* made = Wardrobe::MakeTrail(name, *trailParent)) {
        Replace(trail, *made);
    } else {
        Log::Error("Failed to load the trail template \"{}\".", name);
    }
}

void BallOutfit::WearHat(const std::string& name) {
    if (Object* made = Wardrobe::MakeHat(name, *hatParent)) {
        Replace(hat, *made);
    }
}

void BallOutfit::SetShader(BallShader value) {
    shader = value;
    Material& material = renderer->material;
    // Multiplying the stored colour, not the current one, keeps repeated calls from darkening the
    // ball further: a red of 0.5 in the cup is 0.43 each time.
    material.color = defaultMaterial.color * (shader == BallShader::InHole ? CUP_SHADE : WHITE);
    material.onTop = shader == BallShader::AboveOverlay;
    material.order = material.onTop ? 1 : defaultMaterial.order;
}

void BallOutfit::ShowTrail(bool isShown) {
    trailParent->SetActive(isShown);
}

}  // namespace vantorel
