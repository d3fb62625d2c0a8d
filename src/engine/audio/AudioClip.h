#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

struct stb_vorbis;

namespace vantorel {

/// What the bake makes and the mixer plays. A frame is one sample of each channel.
inline constexpr int AUDIO_FRAMES_PER_SECOND = 32000;
inline constexpr int AUDIO_CHANNELS = 2;

/// A sound's file in memory. It stays compressed: each playing of it decodes as it goes.
///
/// A loop's file goes on past its end with an overrun, its start once more, which its comment "OVERRUN=<frames>"
/// marks. The encoder errs differently there than at the start itself, so the loop fades from the one into the other
/// as it comes round, and never steps.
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

        // Reads the overrun and goes back to the start; false if the file will not.
        bool ComeRound();
        // Fades the decoded start from the overrun.
        void FadeIn(std::span<float> samples) const;

        const AudioClip& clip;
        std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
        std::size_t frame = 0;
        // The overrun as it was heard on coming round, and how many frames of it there were.
        std::vector<float> overrun;
        std::size_t overrunFrames = 0;
    };

    /// Throws a ContentError when the file is missing or damaged.
    explicit AudioClip(const Sound& sound);

    double Seconds() const { return static_cast<double>(frames) / AUDIO_FRAMES_PER_SECOND; }

private:
    std::string bytes;
    // Without the overrun.
    std::size_t frames = 0;
    std::size_t overrunFrames = 0;
};

}  // namespace vantorel
