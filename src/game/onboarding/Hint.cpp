/*
 * Sets the text of a tooltip and plays its sequences for showing and fading out.
 */
#include "game/onboarding/Hint.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/ui/graphics/Label.h"

namespace vantorel {
namespace {

constexpr int SHOW = 0;
constexpr int FADE_OUT = 1;

}  // namespace

REGISTER_COMPONENT(Hint);

void Hint::Describe(Fields& fields) {
    fields.Require("hintText", hintText);
    fields.Require("anim", anim);
    fields.AddHandler("Anim_OnHintFinished", [this] { Anim_OnHintFinished(); });
}

void Hint::SetHint(std::string text) {
    hintText->text = std::move(text);
    Show();
}

void Hint::FadeOut() {
    anim->Play(FADE_OUT);
}

// Takes the component along with its object, so a hint that was told to fade must not be used
// later on.
void Hint::Anim_OnHintFinished() {
    object->Destroy();
}

void Hint::Show() {
    object->SetActive(true);
    anim->Play(SHOW);
}

}  // namespace vantorel
