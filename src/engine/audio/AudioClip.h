#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/audio/Sound.h"

struct stb_vorbis;

namespace vantorel {

/// What the bake makes and the mixer plays. A frame is one sample of each channel.
inline constexpr int AUDIO_FRAMES_PER_SECOND = 32000;
inline constexpr int AUDIO_CHANNELS = 2;

/// A sound's file in memory. It stays compressed: each playing of it decodes as it goes.
class AudioClip {
public:
    /// One pass through a clip, which must outlive it.
    class Reader {
    public:
        explicit Reader(const AudioClip& clip);

        /// Fills `samples` with the next frames and says how many samples that was: fewer at the clip's end.
        std::size_t Read(std::span<float> samples, bool loop);

    private:
        friend class AudioClip;

        std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    };

    /// Throws a ContentError when the file is missing or damaged.
    explicit AudioClip(const Sound& sound);

    double Seconds() const { return seconds; }

private:
    std::string bytes;
    double seconds = 0;
};

}  // namespace vantorel
