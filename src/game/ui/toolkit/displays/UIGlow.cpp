/*
 * Turns each child at a steady speed and pulses it at random, and can grow the whole glow in from
 * nothing. Update does the turning, while SwitchedOn starts one Pulse routine for each child.
 * ShowGlow scales the parent and Pulse the children, so the two do not disturb each other.
 */
#include "game/ui/toolkit/displays/UIGlow.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"

namespace vantorel {
namespace {

// In degrees a second.
constexpr float FIRST_TURN_SPEED = 7.5f;
// Added for each further child, so the first three turn at 7.5, 9.5 and 11.5 degrees a second.
constexpr float TURN_SPEED_STEP = 2;

constexpr float SMALLEST_PULSE = 0.9f;
constexpr float LARGEST_PULSE = 1.1f;
constexpr float SHORTEST_PULSE_SECONDS = 0.25f;
constexpr float LONGEST_PULSE_SECONDS = 0.75f;

}  // namespace

REGISTER_COMPONENT(UIGlow);

void UIGlow::Describe(Fields& fields) {
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("startDisabled", startDisabled);
    fields.AddHandler("ShowGlow", [this] { ShowGlow(); });
}

void UIGlow::ShowGlow() {
    // Cleared before switching on, so that Create would not hide the glow again if it ran after
    // this.
    startDisabled = false;
    object->SetActive(true);
    object->scale = Vec3(0);
    TweenScale(object, fullScale, fadeInDuration).Ease(Ease::OutBack);
}

void UIGlow::Create() {
    fullScale = object->scale;
    if (startDisabled) {
        object->SetActive(false);
    }
}

void UIGlow::SwitchedOn() {
    for (const auto& part : object->Children()) {
        StartRoutine(Pulse(part.get()));
    }
}

void UIGlow::Update() {
    float speed = FIRST_TURN_SPEED;
    for (const auto& part : object->Children()) {
        // Normalizing each frame keeps rounding errors from building up in the quaternion.
        part->rotation = glm::normalize(part->rotation * AngleAxis(speed * GameTime::I->Delta(), FORWARD));
        speed += TURN_SPEED_STEP;
    }
}

Routine UIGlow::Pulse(Ref<Object> part) {
    // Ends the routine once the child is gone. Each round goes from the size last reached to a new
    // random one, without returning to 1 between.
    while (part) {
        const float size = random.Float(SMALLEST_PULSE, LARGEST_PULSE);
        const float seconds = random.Float(SHORTEST_PULSE_SECONDS, LONGEST_PULSE_SECONDS);
        const Tween pulse = TweenScale(part, Vec3(size, size, 1), seconds).Ease(Ease::Linear);
        co_await pulse;
    }
}

}  // namespace vantorel
