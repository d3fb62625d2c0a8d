#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vantorel {

class AudioSource;

/// Loops the audio source on its object, heard only while the course's music plays.
class InGameSound final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateSound(bool audible);

    /// Follows the music setting instead of the one for sounds.
    bool isMusic = false;

private:
    void Create() override;

    Ref<AudioSource> source;
    float maxVolume = 1;
    Tween tween;
};

}  // namespace vantorel
