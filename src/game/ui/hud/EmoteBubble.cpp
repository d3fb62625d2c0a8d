/*
 * Loads an emote's rig, plays its animation, and keeps the bubble's object active until that
 * animation completes.
 */
#include "game/ui/hud/EmoteBubble.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/definitions/Emote.h"

namespace vantorel {

REGISTER_COMPONENT(EmoteBubble);

void EmoteBubble::Describe(Fields& fields) {
    fields.Require("rig", rig);
    fields.Require("group", group);
}

void EmoteBubble::Play(const Emote& emote) {
    object->SetActive(true);
    rig->Load(emote.FigureAddress());
    const Tween playing = rig->Play(emote.animation).OnComplete(this, [this] { object->SetActive(false); });
    // Without a running tween no completion would come to switch the object off, so it goes off
    // here.
    object->SetActive(playing.IsActive());
}

void EmoteBubble::SetVisible(bool visible) {
    group->alpha = visible ? 1 : 0;
}

}  // namespace vantorel
