/*
 * Copies a clip into the device's buffers, gliding from the volume last heard to the one now
 * wanted; the two threads share state only through atomics.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cmath>

namespace vantorel {

AudioStream::AudioStream(std::shared_ptr<const AudioClip> clip, float volume, bool loop)
    : clip(std::move(clip)), reader(*this->clip), loop(loop), heardVolume(volume), volume(volume) {}

void AudioStream::Fill(std::span<float> samples) {
    // Read once, so a Stop that arrives midway waits for the next call and still gets its fade.
    const bool isLast = stopping;
    const float target = isLast ? 0 : volume.load();
    const std::size_t filled = ended ? 0 : reader.Read(samples, loop);
    for (std::size_t index = 0; index < filled; ++index) {
        samples[index] *= std::lerp(heardVolume, target, static_cast<float>(index + 1) / static_cast<float>(filled));
    }
    std::ranges::fill(samples.subspan(filled), 0.0f);
    heardVolume = target;
    ended = isLast || filled < samples.size();
}

}  // namespace vantorel
