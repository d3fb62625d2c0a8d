/*
 * Scrolls the faces of one reel and brings them to rest on a drawn course. Update moves the faces
 * down, and CheckAndResetPosition lifts a face that has left the bottom back above the top and
 * gives it a new course there, out of sight. After StopScroll two more wraps are needed: the first
 * puts on the final course, the second calls Settle. The state runs Off, On, StopPending, Stopping
 * and back to Off.
 */
#include "game/ui/menus/machine/LevelEntrySlot.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {
namespace {

constexpr float START_STAGGER_SECONDS = 0.5f;

}  // namespace

REGISTER_COMPONENT(LevelEntrySlot);

void LevelEntrySlot::Face::Describe(Fields& fields) {
    fields.Require("slot", slot);
    fields.Require("background", background);
    fields.Add("picture", picture);
    fields.Require("elementIcon", elementIcon);
    fields.Require("coinIcon", coinIcon);
    fields.Require("anim", anim);
    fields.Require("hint", hint);
}

void LevelEntrySlot::Describe(Fields& fields) {
    fields.Add("face", faces);
    fields.Add("index", index);
    fields.Add("scrollSpeed", scrollSpeed);
    fields.Add("decelerationSpeed", decelerationSpeed);
    fields.Add("spacing", spacing);
    fields.Require("coinIconSelector", coinIconSelector);
}

void LevelEntrySlot::Create() {
    // A single face would be its own successor: the first wrap of a stop would give it the final
    // course and the second would overwrite it. The list is only reported here, not mended.
    if (faces.size() < 2) {
        Log::Error("The reel {} needs two faces or more, and has {}", GetObject().name, faces.size());
    }
    for (int face = 0; face < FaceCount(); ++face) {
        SetRandomLevel(face);
    }
}

void LevelEntrySlot::StartScroll() {
    if (state != States::Off) {
        return;
    }
    ResetAllAnims();
    ResetAllSlots();
    state = States::On;
}

void LevelEntrySlot::StartScrollWithDelay(int order) {
    // Reel 0 starts at once, reel 1 after 0.5 seconds and reel 2 after 1. StartScroll ignores a
    // delayed start if a tap has already set the reel going.
    Delay(static_cast<float>(order) * START_STAGGER_SECONDS, [this] { StartScroll(); });
}

void LevelEntrySlot::StopScroll(std::function<void(bool)> done) {
    if (state != States::On) {
        return;
    }
    onStop = std::move(done);
    // Cleared for each stop, or the next one would settle at its first wrap without a final
    // course.
    scrollStopDelayed = false;
    state = States::StopPending;
}

void LevelEntrySlot::ResetAllAnims() {
    for (const Face& face : faces) {
        face.anim->Reset();
    }
}

void LevelEntrySlot::ResetAllSlots() {
    for (const Face& face : faces) {
        face.hint->SetInteractive(false);
    }
}

void LevelEntrySlot::SetGeneratedLevel(int face) {
    const bool coins = OnboardingController::I->Stage() == OnboardingStage::PowerupMagnet;
    const Level* level = coins ? nullptr : TemporaryStorage::I->GeneratedLevels.at(index);
    SetLevel(face, level);
    // Also true outside the lesson when the match has no course for this reel.
    isCoinLevel = level == nullptr;
}

Object& LevelEntrySlot::GetSlot(int face) const {
    return *faces.at(face).slot;
}

SequencePlayer& LevelEntrySlot::GetFinalAnim() const {
    return *faces.at(finalSlotIndex).anim;
}

HintTrigger& LevelEntrySlot::GetFinalHint() const {
    // The final index is set at the first wrap after StopScroll; until then this still means the
    // face of the last spin, or face 0.
    return *faces.at(finalSlotIndex).hint;
}

Image& LevelEntrySlot::GetFinalSlotElementIcon() const {
    return *faces.at(finalSlotIndex).elementIcon;
}

void LevelEntrySlot::SetRandomLevel(int face) {
    SetLevel(face, TemporaryStorage::I->GenerateLevels(true, 1).at(index));
}

void LevelEntrySlot::SetLevel(int face, const Level* level) {
    const Face& parts = faces.at(face);
    parts.elementIcon->GetObject().SetActive(level != nullptr);
    parts.coinIcon->GetObject().SetActive(level == nullptr);
    if (parts.picture) {
        parts.picture->GetObject().SetActive(level != nullptr);
    }
    // A coin face returns here, before anything is read from the course.
    if (!level) {
        parts.background->sprite = coinIconSelector;
        return;
    }
    parts.background->sprite = Helper::I->GetElementBackground(level->element);
    if (parts.picture) {
        parts.picture->sprite = Helper::I->GetLevelPicture(*level);
    }
    parts.elementIcon->sprite = Helper::I->GetElementIcon(level->element);
}

void LevelEntrySlot::Update() {
    if (state != States::On && state != States::StopPending) {
        return;
    }
    const float step = scrollSpeed * GameTime::I->Delta();
    // Every face moves in this frame, also those after one that begins the settle, so that they keep their pitch.
    for (int face = 0; face < FaceCount(); ++face) {
        faces[face].slot->position.y -= step;
        CheckAndResetPosition(face);
    }
}

void LevelEntrySlot::CheckAndResetPosition(int face) {
    Object& slot = *faces[face].slot;
    const float h = FaceHeight(face);
    // With positions counted from the middle, the face is wholly below the reel at this point. A
    // reel 421 high with faces of 200 wraps them below -310.5.
    if (slot.position.y >= -(Height() + h) / 2) {
        return;
    }
    // Adding the length of the whole strip, rather than setting a fixed top, keeps the overshoot
    // and so the pitch. Three faces of 200 with spacing 7 make 621, and -311 becomes 310.
    slot.position.y += (h + spacing) * static_cast<float>(FaceCount());
    switch (state) {
    case States::Off:
    case States::Stopping:
        return;
    case States::On:
        SetRandomLevel(face);
        return;
    case States::StopPending:
        // The final course goes on the first face to wrap. The next one to wrap then sits right
        // above it and starts the settle.
        if (!std::exchange(scrollStopDelayed, true)) {
            finalSlotIndex = face;
            SetGeneratedLevel(face);
            return;
        }
        SetRandomLevel(face);
        Settle(face);
        return;
    }
}

void LevelEntrySlot::Settle(int wrapped) {
    state = States::Stopping;
    const float top = (Height() + FaceHeight(wrapped)) / 2;
    // Takes out the frame's overshoot for all faces alike, so that the settle starts from the same
    // place at any frame rate.
    const float shift = top - faces[wrapped].slot->position.y;
    for (const Face& face : faces) {
        face.slot->position.y += shift;
    }
    for (int face = 0; face < FaceCount(); ++face) {
        if (onStop) {
            onStop(false);
        }
        // Each face goes down a third of `top`. For a reel of 421, faces of 200 and spacing 7,
        // `top` is 310.5: the wrapped face ends at 207, and the final one, a pitch of 207 below
        // it, in the middle at 0.
        Tween settle = TweenMoveY(faces[face].slot, -top / 3, decelerationSpeed)
                           .Relative()
                           .Ease(Ease::OutElastic)
                           .OnUpdate(this, [this, face] { CheckAndResetPosition(face); });
        // The tweens last equally long, so the last one speaks for them all.
        if (face == FaceCount() - 1) {
            settle.OnComplete(this, [this] {
                // Off comes before the callback, so that the callback may start the reel again.
                state = States::Off;
                if (onStop) {
                    onStop(true);
                }
            });
        }
    }
}

float LevelEntrySlot::Height() const {
    return GetObject().RectSize().y;
}

float LevelEntrySlot::FaceHeight(int face) const {
    return faces[face].slot->RectSize().y;
}

}  // namespace vantorel
