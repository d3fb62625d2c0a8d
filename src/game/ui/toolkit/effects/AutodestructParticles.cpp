/*
 * Polls the emitters of an effect every half second from the moment it is switched on, and
 * switches the object off or destroys it once none is alive.
 */
#include "game/ui/toolkit/effects/AutodestructParticles.h"

#include "engine/render/effects/Particles.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/InterfaceParticles.h"

namespace vantorel {
namespace {

constexpr float CHECK_SECONDS = 0.5f;

template <class Emitter>
bool AnyAlive(const Object& effect) {
    return std::ranges::any_of(effect.GetAllInChildren<Emitter>(), &Emitter::IsAlive);
}

}  // namespace

REGISTER_COMPONENT(AutodestructParticles);

void AutodestructParticles::Describe(Fields& fields) {
    fields.Add("onlyDeactivate", OnlyDeactivate);
}

Routine AutodestructParticles::CheckIfAlive() {
    // The object itself needs an emitter; without one the routine ends here and the object stays.
    if (!object->Get<Particles>() && !object->Get<InterfaceParticles>()) {
        co_return;
    }
    do {
        co_await Seconds(CHECK_SECONDS);
    } while (AnyAlive<Particles>(*object) || AnyAlive<InterfaceParticles>(*object));
    if (OnlyDeactivate) {
        object->SetActive(false);
    } else {
        object->Destroy();
    }
}

}  // namespace vantorel
