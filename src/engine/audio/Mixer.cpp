/*
 * Plays streams through SDL_mixer by looping a silent chunk on one channel per stream, with an
 * effect that writes the stream's samples over the silence. Play stores the stream before it hands
 * a raw pointer to the effect, and Sweep halts a channel before it lets the stream go. Limit then
 * runs over the finished mix.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

namespace vantorel {
namespace {

constexpr int BUFFER_FRAMES = 512;
constexpr int ALL_CHANNELS = -1;
constexpr int FOREVER = -1;

/// The mix is untouched up to this amplitude, and bends toward 1 above it.
constexpr float LIMITER_KNEE = 0.75f;

/// Keeps the system's sound libraries from filling the terminal while they look for a device.
class MutedStandardError {
public:
    // `original` is set by its member initializer before this body runs, so it still refers to the
    // real standard error.
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    ~MutedStandardError() {
        dup2(original, STDERR_FILENO);
        close(original);
    }

private:
    int original = dup(STDERR_FILENO);
};

void OpenDevice() {
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    // No change of format is allowed, so SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(AUDIO_FRAMES_PER_SECOND, AUDIO_F32SYS, AUDIO_CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        // Copied first, because SDL owns the text and the shutdown may change it.
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
}

std::span<float> Samples(void* buffer, int bytes) {
    return {static_cast<float*>(buffer), bytes / sizeof(float)};
}

void FillFromStream(int, void* buffer, int bytes, void* stream) {
    static_cast<AudioStream*>(stream)->Fill(Samples(buffer, bytes));
}

void Limit(void*, Uint8* buffer, int bytes) {
    constexpr float ROOM = 1 - LIMITER_KNEE;
    for (float& sample : Samples(buffer, bytes)) {
        if (const float excess = std::abs(sample) - LIMITER_KNEE; excess > 0) {
            // A sample of 1 has an excess of 0.25 and becomes 0.75 + 0.25 * 0.25 / 0.5 = 0.875.
            // The fraction stays below 1, so larger peaks only creep toward 1, and the sign is
            // kept.
            sample = std::copysign(LIMITER_KNEE + ROOM * excess / (excess + ROOM), sample);
        }
    }
}

}  // namespace

Mixer::Mixer() : silence(BUFFER_FRAMES * AUDIO_CHANNELS) {
    OpenDevice();
    // The chunk points into `silence` without copying it, so the vector must not be resized while
    // the chunk is in use.
    carrier = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(silence.data()), silence.size() * sizeof(float));
    Mix_SetPostMix(Limit, nullptr);
}

Mixer::~Mixer() {
    // Comes first: it takes the effects off, so the device's thread holds no pointer to a stream
    // or to the chunk when they are freed.
    Mix_HaltChannel(ALL_CHANNELS);
    Mix_FreeChunk(carrier);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(std::shared_ptr<AudioStream> stream) {
    const int channel = FreeChannel();
    streams[channel] = std::move(stream);
    Mix_RegisterEffect(channel, FillFromStream, nullptr, streams[channel].get());
    Mix_PlayChannel(channel, carrier, FOREVER);
    // Pausing all channels reaches only those playing at that moment, so one started later has to
    // be paused itself.
    if (paused) {
        Mix_Pause(channel);
    }
}

void Mixer::SetPaused(bool value) {
    paused = value;
    if (paused) {
        Mix_Pause(ALL_CHANNELS);
    } else {
        Mix_Resume(ALL_CHANNELS);
    }
}

void Mixer::Sweep() {
    for (int channel = 0; channel < std::ssize(streams); ++channel) {
        if (streams[channel] && streams[channel]->HasEnded()) {
            // Halting waits for the device's thread and takes the stream off the channel.
            Mix_HaltChannel(channel);
            streams[channel] = nullptr;
        }
    }
}

int Mixer::FreeChannel() {
    const int channel = static_cast<int>(std::ranges::find(streams, nullptr) - streams.begin());
    // Without a null entry the search gives the end: with three busy channels that is 3, the
    // number of the channel to add.
    if (channel == std::ssize(streams)) {
        streams.emplace_back();
        Mix_AllocateChannels(channel + 1);
    }
    return channel;
}

}  // namespace vantorel
