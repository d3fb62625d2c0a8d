/*
 * Fades a looping source in each frame toward a volume that depends on the ball's distance, and
 * stops it while it is silent. The wanted volume is zero whenever the course should not be heard,
 * so every cause of silence goes through the same fade.
 */
#include "game/course/elements/NearbySound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/course/ball/PlayerController.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

constexpr float FADE_SECONDS = 0.3f;

}  // namespace

REGISTER_COMPONENT(NearbySound);

void NearbySound::Describe(Fields& fields) {
    fields.Add("sounding", sounding);
    fields.Add("volume", volume);
    fields.Add("reach", reach);
}

void NearbySound::Create() {
    source = &object->GetOrAdd<AudioSource>();
    source->loop = true;
    source->volume = 0;
}

void NearbySound::Update() {
    // Unscaled time lets the fade finish while the game's scale is 0. Going from 0 to 1 takes 0.3
    // seconds.
    source->volume = MoveTowards(source->volume, WantedVolume(), GameTime::I->UnscaledDelta() / FADE_SECONDS);
    if (source->volume == 0) {
        source->Stop();
    } else if (!source->IsPlaying()) {
        source->Play();
    }
}

float NearbySound::WantedVolume() const {
    const bool isCourseHeard = SoundController::I && SoundController::I->PlayingInGameMusic && GameTime::I->scale > 0;
    if (!sounding || !isCourseHeard || !PlayerController::I || !TemporaryStorage::I->Sounds) {
        return 0;
    }
    const float distance = glm::distance(object->WorldPosition(), PlayerController::I->GetPlayerPosition());
    // With a reach of 14, a ball 7 units away gives half of the volume, and one 14 away gives
    // none.
    return volume * InverseLerp(reach, 0, distance);
}

}  // namespace vantorel
