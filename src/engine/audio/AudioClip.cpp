/*
 * Opens baked Ogg Vorbis sounds and decodes them piece by piece. The constructor checks the format
 * and separates the sound's own length from its overrun; each Reader then decodes the shared bytes
 * with a decoder of its own. When a loop reaches its end, Read has ComeRound decode the overrun
 * and rewind, after which FadeIn blends the overrun into the start.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#define STB_VORBIS_HEADER_ONLY
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include <stb_vorbis.h>

#include "engine/scene/Content.h"

namespace vantorel {
namespace {

constexpr std::string_view OVERRUN_COMMENT = "OVERRUN=";

stb_vorbis* OpenDecoder(const std::string& bytes) {
    // The decoder reads straight from these bytes without copying them, so they must stay in place
    // for as long as it is open.
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                  nullptr, nullptr);
}

bool HasBakedFormat(stb_vorbis& decoder) {
    const stb_vorbis_info info = stb_vorbis_get_info(&decoder);
    return info.channels == AUDIO_CHANNELS && info.sample_rate == AUDIO_FRAMES_PER_SECOND;
}

std::size_t OverrunFrames(stb_vorbis& decoder) {
    const stb_vorbis_comment comment = stb_vorbis_get_comment(&decoder);
    for (const char* entry : std::span(comment.comment_list, comment.comment_list_length)) {
        const std::string_view text(entry);
        if (text.starts_with(OVERRUN_COMMENT)) {
            std::size_t frames = 0;
            const std::string_view number = text.substr(OVERRUN_COMMENT.size());
            const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), frames);
            // Accepts the number only if all of the text was read: "12x", an empty or an
            // overflowing number counts as no overrun.
            return error == std::errc() && end == number.data() + number.size() ? frames : 0;
        }
    }
    return 0;
}

std::size_t Decode(stb_vorbis& decoder, std::span<float> samples) {
    const int room = static_cast<int>(samples.size());
    // The library is given the room in samples but returns frames, hence the multiplication.
    return AUDIO_CHANNELS * stb_vorbis_get_samples_float_interleaved(&decoder, AUDIO_CHANNELS, samples.data(), room);
}

}  // namespace

AudioClip::AudioClip(const Sound& sound) : bytes(Content::I->Read(sound.Address())) {
    if (stb_vorbis* decoder = OpenDecoder(bytes)) {
        const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> owner(decoder, stb_vorbis_close);
        const std::size_t length = stb_vorbis_stream_length_in_samples(decoder);
        overrunFrames = OverrunFrames(*decoder);
        // The comparison also keeps the unsigned subtraction from wrapping. A file of 100000
        // frames with an overrun of 4000 leaves 96000, which is 3 seconds. In a file that fails
        // the check, frames stays 0 and the constructor throws.
        if (HasBakedFormat(*decoder) && overrunFrames < length) {
            frames = length - overrunFrames;
        }
    }
    if (frames == 0) {
        throw ContentError(fmt::format("{}: not a baked sound", sound.Address()));
    }
}

AudioClip::Reader::Reader(const AudioClip& clip)
    : clip(clip), decoder(OpenDecoder(clip.bytes), stb_vorbis_close), overrun(clip.overrunFrames * AUDIO_CHANNELS) {}

std::size_t AudioClip::Reader::Read(std::span<float> samples, bool loop) {
    std::size_t filled = 0;
    while (filled < samples.size()) {
        // A pass without loop ends here, before the overrun, which is thus not heard as a tail.
        if (frame == clip.frames && !(loop && ComeRound())) {
            break;
        }
        // Stops at the clip's end even if more is wanted, so that the decoder then stands exactly
        // where the overrun begins.
        const std::size_t room = std::min(samples.size() - filled, (clip.frames - frame) * AUDIO_CHANNELS);
        const std::span<float> decoded = samples.subspan(filled, Decode(*decoder, samples.subspan(filled, room)));
        // The file gave less than its stated length; without this the loop would never end.
        if (decoded.empty()) {
            break;
        }
        // Must come before `frame` moves on, as the fade takes its place in the clip from it.
        FadeIn(decoded);
        frame += decoded.size() / AUDIO_CHANNELS;
        filled += decoded.size();
    }
    return filled;
}

bool AudioClip::Reader::ComeRound() {
    // Counts what is really decoded, so a short overrun only makes the fade shorter.
    overrunFrames = 0;
    while (overrunFrames * AUDIO_CHANNELS < overrun.size()) {
        const std::size_t more = Decode(*decoder, std::span(overrun).subspan(overrunFrames * AUDIO_CHANNELS));
        if (more == 0) {
            break;
        }
        overrunFrames += more / AUDIO_CHANNELS;
    }
    frame = 0;
    return stb_vorbis_seek_start(decoder.get()) != 0;
}

// Does nothing on the first pass, when overrunFrames is still 0, nor once `frame` is past the
// overrun. With 3 overrun frames the progress is 0.25, 0.5 and 0.75, and the start weighs about
// 0.16, 0.5 and 0.84; neither end is reached, so every frame is a true mix.
void AudioClip::Reader::FadeIn(std::span<float> samples) const {
    const std::size_t end = std::min(frame + samples.size() / AUDIO_CHANNELS, overrunFrames);
    const auto steps = static_cast<float>(overrunFrames + 1);
    for (std::size_t at = frame; at < end; ++at) {
        // Smooth at both ends, so that not even the sound's slope bends where the fade begins and ends.
        const float progress = static_cast<float>(at + 1) / steps;
        const float weight = progress * progress * (3 - 2 * progress);
        for (std::size_t channel = 0; channel < AUDIO_CHANNELS; ++channel) {
            float& sample = samples[(at - frame) * AUDIO_CHANNELS + channel];
            sample = std::lerp(overrun[at * AUDIO_CHANNELS + channel], sample, weight);
        }
    }
}

}  // namespace vantorel
