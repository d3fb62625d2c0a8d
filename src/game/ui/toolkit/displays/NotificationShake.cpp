/*
 * Offers the shake to other objects as a handler and plays it along x only.
 */
#include "game/ui/toolkit/displays/NotificationShake.h"

#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr float SHAKE_SECONDS = 0.5f;
constexpr float SHAKE_STRENGTH = 10;
constexpr float JOLTS_PER_SECOND = 25;

}  // namespace

REGISTER_COMPONENT(NotificationShake);

void NotificationShake::Describe(Fields& fields) {
    fields.AddHandler("Shake", [this] { Shake(); });
}

void NotificationShake::Shake() {
    // The running shake is completed first, so that two of them never move the object at once.
    shake.Complete();
    shake = TweenShake(object, {SHAKE_STRENGTH, 0}, SHAKE_SECONDS, JOLTS_PER_SECOND).Ease(Ease::InOutQuad);
}

}  // namespace vantorel
