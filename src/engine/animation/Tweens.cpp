/*
 * Owns the running playbacks and advances them whenever World raises Animate. Killed, finished and
 * nested ones are removed only after the loop, so indices stay valid while callbacks run.
 */
#include "engine/animation/Tweens.h"

#include "engine/scene/World.h"

namespace vantorel {

Tweens::Tweens() : Service(this) {
    World::I->Animate.Subscribe(this, &Tweens::Advance);
}

void Tweens::Kill(const Tracked* target) {
    for (const auto& playback : running) {
        playback->KillOwnedBy(target);
    }
}

void Tweens::Advance() {
    // By index: callbacks start further tweens.
    for (std::size_t index = 0, count = running.size(); index < count; ++index) {
        // Refers to the playback, not to its shared_ptr, which moves when a callback's Add makes
        // the vector grow.
        Playback& playback = *running[index];
        const float seconds = playback.unscaled ? GameTime::I->UnscaledDelta() : GameTime::I->Delta();
        if (seconds > 0 && !playback.IsNested()) {
            playback.Advance(seconds);
        }
    }
    std::erase_if(running, [](const auto& playback) { return playback->IsNested() || !playback->IsAlive(); });
}

}  // namespace vantorel
