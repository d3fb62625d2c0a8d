/*
 * Starts the loop silent and from then on only moves its volume, whenever SoundController
 * announces a music change or the sounds setting changes. A change of the music setting arrives
 * through OnMusicUpdate as well.
 */
#include "game/ui/toolkit/sound/InGameSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {

REGISTER_COMPONENT(InGameSound);

void InGameSound::Describe(Fields& fields) {
    fields.Add("isMusic", isMusic);
}

void InGameSound::UpdateSound(bool audible) {
    const bool isWanted = isMusic ? TemporaryStorage::I->Music : TemporaryStorage::I->Sounds;
    const float volume = audible && isWanted ? maxVolume : 0;
    // A fade still under way would go on pulling the volume towards its old goal.
    tween.Kill();
    // Game time stands still at scale 0, so a fade would not advance.
    if (GameTime::I->scale == 0) {
        source->volume = volume;
    } else {
        tween = TweenTo(source, &AudioSource::volume, volume, SoundController::MUSIC_FADE_SPEED).Ease(Ease::Linear);
    }
}

void InGameSound::Create() {
    source = &object->GetOrAdd<AudioSource>();
    // The volume set on the source becomes the goal of later fades, and the source is silenced
    // before Play().
    maxVolume = std::exchange(source->volume, 0);
    source->loop = true;
    source->Play();
    SoundController::I->OnMusicUpdate.Subscribe(this, &InGameSound::UpdateSound);
    TemporaryStorage::I->SoundsSettingChanged.Subscribe(
        this, [this] { UpdateSound(SoundController::I->PlayingInGameMusic); });
}

}  // namespace vantorel
