#include "engine/audio/AudioClip.h"

#include <fmt/format.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/scene/Content.h"

namespace vantorel {
namespace {

stb_vorbis* OpenDecoder(const std::string& bytes) {
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                  nullptr, nullptr);
}

bool HasBakedFormat(stb_vorbis& decoder) {
    const stb_vorbis_info info = stb_vorbis_get_info(&decoder);
    return info.channels == AUDIO_CHANNELS && info.sample_rate == AUDIO_FRAMES_PER_SECOND;
}

std::size_t Decode(stb_vorbis& decoder, std::span<float> samples) {
    const int room = static_cast<int>(samples.size());
    return AUDIO_CHANNELS * stb_vorbis_get_samples_float_interleaved(&decoder, AUDIO_CHANNELS, samples.data(), room);
}

}  // namespace

AudioClip::AudioClip(const Sound& sound) : bytes(Content::I->Read(sound.Address())) {
    const Reader reader(*this);
    if (reader.decoder && HasBakedFormat(*reader.decoder)) {
        seconds = stb_vorbis_stream_length_in_seconds(reader.decoder.get());
    }
    if (seconds <= 0) {
        throw ContentError(fmt::format("{}: not a baked sound", sound.Address()));
    }
}

AudioClip::Reader::Reader(const AudioClip& clip) : decoder(OpenDecoder(clip.bytes), stb_vorbis_close) {}

std::size_t AudioClip::Reader::Read(std::span<float> samples, bool loop) {
    std::size_t filled = Decode(*decoder, samples);
    while (loop && filled < samples.size() && stb_vorbis_seek_start(decoder.get())) {
        const std::size_t more = Decode(*decoder, samples.subspan(filled));
        if (more == 0) {
            break;
        }
        filled += more;
    }
    return filled;
}

}  // namespace vantorel
