/*
 * Keeps an on/off state and draws knob, track and text from it. A tap on the button arrives in
 * Tapped, which leaves the decision to the listeners of OnTap or, without any, calls Toggle; that
 * goes through Setup and then raises Switched.
 */
#include "game/ui/toolkit/buttons/CustomToggle.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"

namespace vantorel {

REGISTER_COMPONENT(CustomToggle);

void CustomToggle::Describe(Fields& fields) {
    fields.Add("state", state);
    fields.Add("animationSpeed", animationSpeed);
    fields.Require("inner", inner);
    fields.Require("text", text);
    fields.Require("track", track);
    fields.Require("innerSprites", innerSprites);
    fields.Require("trackSprites", trackSprites);
    fields.Add("textColors", textColors);
    fields.Add("textMaterials", textMaterials);
}

void CustomToggle::Setup(bool value) {
    state = value;
    Redraw();
}

void CustomToggle::Toggle() {
    Setup(!state);
    Switched.Raise(state);
}

void CustomToggle::Create() {
    object->GetOrAdd<CustomButton>().OnTap.Subscribe(this, &CustomToggle::Tapped);
    Redraw();
    // Skips the slide, so the switch first appears with its knob in place.
    tween.Complete();
}

void CustomToggle::Tapped() {
    if (OnTap.HasListeners()) {
        OnTap.Raise();
    } else {
        Toggle();
    }
}

void CustomToggle::Redraw() {
    Object& knob = inner->GetObject();
    // Measured once: a later call may find the knob in mid-slide, and its travel would shrink. A
    // knob authored at -30 or 30 gives 30 either way.
    if (!knobOffset) {
        knobOffset = std::abs(knob.position.x);
    }
    const float side = state ? 1 : -1;
    tween.Kill();
    // The pause page has switches too.
    tween = TweenMoveX(&knob, side * *knobOffset, animationSpeed).Unscaled();
    inner->sprite = innerSprites[state];
    track->sprite = trackSprites[state];
    text->text = Helper::Translate(state ? "On" : "Off");
    text->color = textColors[state];
    text->style = textMaterials[state];
    float& textX = text->GetObject().position.x;
    // The text takes the side opposite the knob at its own distance: 20 becomes -20 when on.
    textX = std::copysign(textX, -side);
}

}  // namespace vantorel
