#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioStream.h"

struct Mix_Chunk;

namespace vantorel {

/// The sound device: adds up any number of streams on a thread of its own, and rounds off peaks that would clip.
class Mixer {
public:
    /// Throws a std::runtime_error that says why there is no device.
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Play(std::shared_ptr<AudioStream> stream);
    void SetPaused(bool value);

    /// Frees the channels of the streams that have ended.
    void Sweep();

private:
    int FreeChannel();

    /// Every channel loops this silence, and its stream writes over it.
    std::vector<float> silence;
    Mix_Chunk* carrier = nullptr;

    /// By channel; null where one is free.
    std::vector<std::shared_ptr<AudioStream>> streams;
    bool paused = false;
};

}  // namespace vantorel
