/*
 * Looks clips up by enumeration value, checks the matching setting and hands them to one of
 * several sources. Music goes through one sequence: the course's sources are told to fade out, the
 * old music fades, StartRequestedMusic() swaps the clip or hands over to the course, and the new
 * volume fades in. A new request kills the running sequence, and what it had still to start waits
 * in requestedMusic.
 */
#include "game/ui/toolkit/sound/SoundController.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

constexpr std::array GRASS_HITS{Enums::Sounds::BallHitGrass1, Enums::Sounds::BallHitGrass2};

// The enumeration value is the index, so the clips must be listed in enumeration order. A value
// past the end throws.
const Sound& ClipOf(const auto& clips, auto value) {
    return clips.at(static_cast<std::size_t>(value));
}

bool SoundsAreOn() {
    return TemporaryStorage::I->Sounds;
}

}  // namespace

REGISTER_COMPONENT(SoundController);

// The first matching entry wins, and an empty `kind` matches none.
float SoundController::VolumeOverride::GetVolume(std::optional<Enums::Music> kind) {
    for (const VolumeOverride& entry : I->volumeOverride) {
        if (entry.music == kind) {
            return entry.volume;
        }
    }
    return 1;
}

void SoundController::VolumeOverride::Describe(Fields& fields) {
    fields.Require("music", music);
    fields.Require("volume", volume);
}

void SoundController::Describe(Fields& fields) {
    fields.Require("sounds", sounds);
    fields.Require("ingameSounds", ingameSounds);
    fields.Require("praises", praises);
    fields.Require("music", music);
    fields.Add("volumeOverride", volumeOverride);
    fields.Require("loopingEffectSource", loopingEffectSource);
    fields.Require("slotmachineSource", slotmachineSource);
}

void SoundController::PlaySound(Enums::Sounds sound, bool isForMusic, float volume) {
    if (isForMusic ? !TemporaryStorage::I->Music : !SoundsAreOn()) {
        return;
    }
    const PassSO* season = TemporaryStorage::I->CurrentPass;
    // The slot machine has a source of its own so that StopSound() can end it. `volume` has no
    // effect on it.
    if (sound == Enums::Sounds::SlotMachine) {
        slotmachineSource->Play();
    } else if (sound == Enums::Sounds::PassWelcome && season) {
        Audio::I->PlayOneShot({season->openSound}, volume);
    } else {
        Audio::I->PlayOneShot(ClipOf(sounds, sound), volume);
    }
}

void SoundController::PlaySound(Enums::SoundsRandom sound) {
    if (sound == Enums::SoundsRandom::BallHitGrass) {
        PlaySound(Random::I->Pick(GRASS_HITS));
    }
}

void SoundController::StopSound(Enums::Sounds sound) {
    if (sound == Enums::Sounds::SlotMachine) {
        slotmachineSource->Stop();
    }
}

void SoundController::PlayIngameSound(Enums::IngameSounds sound) {
    PlayEffect(ClipOf(ingameSounds, sound));
}

void SoundController::PlayPraise(Enums::Praises praise) {
    PlayEffect(ClipOf(praises, praise));
}

void SoundController::PlayRandomPraise() {
    PlayEffect(Random::I->Pick(praises));
}

void SoundController::PlayEffect(const Sound& clip, float volume) {
    if (SoundsAreOn()) {
        loopingEffectSource->PlayOneShot(clip, volume);
    }
}

// Replaces the clip that was looping. The loop flag is not set here, so the source has to bring it
// along.
void SoundController::PlayLoopingSound(Enums::IngameSounds sound) {
    if (SoundsAreOn()) {
        loopingEffectSource->clip = ClipOf(ingameSounds, sound);
        loopingEffectSource->Play();
    }
}

void SoundController::StopLoopingSound() {
    loopingEffectSource->Stop();
}

void SoundController::UpdateMusic(std::optional<Enums::Music> kind, float volume) {
    // Without a kind, a request that is still waiting for its fade-out stays in place and is
    // started by the new sequence.
    if (kind) {
        requestedMusic = kind;
        PlayingInGameMusic = kind == Enums::Music::Game;
    }
    const auto fadeTo = [this](float goal) {
        return TweenTo(musicSource, &AudioSource::volume, goal, MUSIC_FADE_SPEED).Ease(Ease::Linear);
    };
    musicFadeSequence.Kill();
    musicFadeSequence = Sequence(this).Call([this] { OnMusicUpdate.Raise(false); });
    // Audible music takes 0.5 s to fade out, so the swap comes after 0.5 s and full volume after 1
    // s. Silent music is swapped without that wait. During a course this source is stopped but its
    // volume still fades up, which gives the course's sources the same 0.5 s to fade out at the
    // next change.
    if (musicSource->volume > 0) {
        musicFadeSequence.Append(fadeTo(0));
    }
    musicFadeSequence.Call([this] { StartRequestedMusic(); });
    if (TemporaryStorage::I->Music) {
        musicFadeSequence.Append(fadeTo(volume > 0 ? volume : VolumeOverride::GetVolume(kind)));
    }
    // The sequence follows game time, which stands still at scale 0, so it is taken to its end
    // with all its calls.
    if (GameTime::I->scale == 0) {
        musicFadeSequence.Complete();
    }
}

void SoundController::Create() {
    I = this;
    musicSource = &object->GetOrAdd<AudioSource>();
}

void SoundController::Start() {
    TemporaryStorage::I->MusicSettingChanged.Subscribe(this, [this] { UpdateMusic(); });
    TemporaryStorage::I->SoundsSettingChanged.Subscribe(this, &SoundController::SilenceIfUnwanted);
    // A request made before this step already has its sequence, and a second one would cut it
    // short.
    if (!musicFadeSequence.IsActive()) {
        UpdateMusic();
    }
}

void SoundController::StartRequestedMusic() {
    // Taking the request out makes sure that a later call without a kind leaves the current clip
    // playing instead of starting it afresh.
    const std::optional<Enums::Music> kind = std::exchange(requestedMusic, std::nullopt);
    if (PlayingInGameMusic) {
        musicSource->Stop();
        OnMusicUpdate.Raise(true);
    } else if (kind) {
        const PassSO* season = TemporaryStorage::I->CurrentPass;
        // Without a current season the pass falls back on its entry in the table.
        musicSource->clip = kind == Enums::Music::Pass && season ? Sound{season->music} : ClipOf(music, *kind);
        musicSource->Play();
    }
}

// Turning the sounds on again restarts nothing; a loop has to be asked for anew.
void SoundController::SilenceIfUnwanted(bool soundsAreOn) {
    if (!soundsAreOn) {
        loopingEffectSource->Stop();
        slotmachineSource->Stop();
    }
}

}  // namespace vantorel
