#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class AudioSource;

/// Loops the audio source on its object, the louder the nearer the player's ball is.
class NearbySound final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fades in while this is set, and out when it is not.
    bool sounding = true;

private:
    void Create() override;
    void Update() override;

    float WantedVolume() const;

    float volume = 1;

    /// The distance at which it has died away.
    float reach = 14;
    Ref<AudioSource> source;
};

}  // namespace vantorel
