#pragma once

#include <atomic>

#include "engine/audio/AudioClip.h"

namespace vantorel {

/// One playing of a clip as the device hears it. The device's thread calls Fill; the rest is for the main thread.
class AudioStream {
public:
    /// Keeps the clip for as long as the device's thread may read it.
    AudioStream(std::shared_ptr<const AudioClip> clip, float volume, bool loop);

    /// Gives the next samples, and silence after the end. A change of volume is spread over them, as a step would
    /// click.
    void Fill(std::span<float> samples);

    void SetVolume(float value) { volume = value; }

    /// Fades out within the next Fill.
    void Stop() { stopping = true; }
    bool HasEnded() const { return ended; }

private:
    std::shared_ptr<const AudioClip> clip;
    AudioClip::Reader reader;
    const bool loop;
    float heardVolume;
    std::atomic<float> volume;
    std::atomic<bool> stopping = false;
    std::atomic<bool> ended = false;
};

}  // namespace vantorel
