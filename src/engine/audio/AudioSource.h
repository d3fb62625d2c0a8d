#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Plays one clip at a volume that may change meanwhile. The clip stops when the source is switched off.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the clip from its beginning. Does nothing while the object is inactive or the source disabled.
    void Play();

    /// Stops the clip; one-shots ring out.
    void Stop();
    bool IsPlaying() const { return voice && voice->IsPlaying(); }

    /// Plays another sound once, beside the clip, at a share of the source's volume.
    void PlayOneShot(const Sound& sound, float share = 1);

    /// From 0 to 1.
    float volume = 1;

    // These take effect at the next Play.
    Sound clip;
    bool loop = false;

    /// Plays each time the source is switched on.
    bool playOnStart = false;

private:
    void SwitchedOn() override;
    void SwitchedOff() override;
    void LateUpdate() override;

    /// Unlike IsOn, this already holds during the creation steps of the object's components.
    bool CanPlay() const;
    float ClampedVolume() const;

    Ref<Voice> voice;
};

}  // namespace vantorel
