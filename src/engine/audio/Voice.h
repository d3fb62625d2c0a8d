#pragma once

#include <memory>

#include "engine/audio/Sound.h"
#include "engine/core/Ref.h"

namespace vantorel {

class AudioStream;

/// One playing of a sound. It keeps its own time, so it ends in the same frame with or without a device.
class Voice final : public Tracked {
public:
    /// `stream` is null when there is no device.
    Voice(Sound sound, double seconds, std::shared_ptr<AudioStream> stream);

    const Sound& GetSound() const { return sound; }
    bool IsPlaying() const { return secondsLeft > 0; }
    void SetVolume(float volume);
    void Stop();

private:
    friend class Audio;

    Sound sound;
    double secondsLeft;
    std::shared_ptr<AudioStream> stream;
};

}  // namespace vantorel
