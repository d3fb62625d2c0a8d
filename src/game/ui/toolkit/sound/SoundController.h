#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/audio/Sound.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

class AudioSource;

/// Plays every sound and the music by their enumeration values, as far as the player's settings allow.
class SoundController final : public Component {
public:
    /// The volume that one kind of music fades in to.
    struct VolumeOverride {
        /// 1 for a kind without an entry.
        static float GetVolume(std::optional<Enums::Music> kind);

        void Describe(Fields& fields);

        Enums::Music music = Enums::Music::Loading;
        float volume = 1;
    };

    /// In seconds.
    static constexpr float MUSIC_FADE_SPEED = 0.5f;

    static inline Ref<SoundController> I;

    void Describe(Fields& fields) override;

    /// One that is for music follows the music setting.
    void PlaySound(Enums::Sounds sound, bool isForMusic = false, float volume = 1);
    void PlaySound(Enums::SoundsRandom sound);
    void StopSound(Enums::Sounds sound);

    void PlayIngameSound(Enums::IngameSounds sound);
    void PlayPraise(Enums::Praises praise);
    void PlayRandomPraise();

    /// For a clip that has no enumeration value.
    void PlayEffect(const Sound& clip, float volume = 1);

    /// One loops at a time.
    void PlayLoopingSound(Enums::IngameSounds sound);
    void StopLoopingSound();

    /// Fades the music out and `kind` in, to `volume` if that is above 0. Without a kind the same music comes back as
    /// the setting now asks. While the game is paused the change is made at once.
    void UpdateMusic(std::optional<Enums::Music> kind = std::nullopt, float volume = 0);

    const auto& GetIngameSounds() const { return ingameSounds; }

    /// The course's own sources are the music.
    bool PlayingInGameMusic = false;

    /// Tells the course's sources to fade in or out.
    Event<bool> OnMusicUpdate;

private:
    template <auto LAST>
    using ClipsUpTo = std::array<Sound, static_cast<std::size_t>(LAST) + 1>;

    void Create() override;
    void Start() override;

    void StartRequestedMusic();
    void SilenceIfUnwanted(bool soundsAreOn);

    ClipsUpTo<Enums::Sounds::AddTrophies> sounds;
    ClipsUpTo<Enums::IngameSounds::GeyserBall> ingameSounds;
    ClipsUpTo<Enums::Praises::Nice2> praises;

    /// The season brings the pass's music, and the course the game's.
    ClipsUpTo<Enums::Music::Pass> music;
    std::vector<VolumeOverride> volumeOverride;
    Ref<AudioSource> loopingEffectSource;
    Ref<AudioSource> slotmachineSource;

    Ref<AudioSource> musicSource;
    Sequence musicFadeSequence;

    /// Waits for the old music to fade out.
    std::optional<Enums::Music> requestedMusic;
};

}  // namespace vantorel
