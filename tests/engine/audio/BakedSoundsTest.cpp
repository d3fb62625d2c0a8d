/*
 * Reads the shipped sounds sample by sample and checks what a listener would notice: silence, late
 * starts, clipping, and gaps or clicks in loops. Clips are decoded through AudioClip::Reader,
 * either once through or looping, into one buffer with the channels interleaved. Sample counts
 * therefore cover whole frames, and steps between neighbours skip a full frame to stay within one
 * channel.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Content.h"

namespace vantorel {
namespace {

// Rounds to whole frames before multiplying by the channels, so a count never splits a frame.
std::size_t SampleCount(double seconds) {
    return std::lround(seconds * AUDIO_FRAMES_PER_SECOND) * AUDIO_CHANNELS;
}

// Takes the larger distance from zero on either side: -0.7 and 0.2 give 0.7. The samples must not
// be empty.
float Peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(BakedSoundsTest, EachAnswersAtOnceIsAudibleAndDoesNotClip) {
    const Content content;
    const std::vector<std::string> addresses = content.List("audio");
    // Without this, an empty list would let the test pass with nothing checked.
    ASSERT_FALSE(addresses.empty());
    for (const std::filesystem::path address : addresses) {
        SCOPED_TRACE(address);
        const AudioClip clip({address.stem()});
        std::vector<float> samples(SampleCount(clip.Seconds()));
        ASSERT_EQ(AudioClip::Reader(clip).Read(samples, false), samples.size());
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.9f);
        // Something must be heard within the first 20 milliseconds, or the sound would lag behind
        // what it answers.
        EXPECT_GT(Peak(std::span(samples).first(SampleCount(0.02))), 0.001f);
    }
}

TEST(BakedSoundsTest, ALoopComesRoundWithoutAGapOrALostSample) {
    const Content content;
    const AudioClip clip({"game_river_swim"});
    const std::size_t period = SampleCount(4);
    std::vector<float> samples(2 * period);
    ASSERT_EQ(AudioClip::Reader(clip).Read(samples, true), samples.size());
    // Past the few milliseconds in which it fades from its overrun into its start, each time round is the same.
    const std::size_t fade = SampleCount(0.01);
    // Compares the first round with the second, each without its first 10 milliseconds. The two
    // checks after it make sure that there is sound on both sides of the join.
    EXPECT_TRUE(
        std::ranges::equal(std::span(samples).subspan(fade, period - fade), std::span(samples).last(period - fade)));
    EXPECT_GT(Peak(std::span(samples).subspan(period - SampleCount(0.01), SampleCount(0.01))), 0.01f);
    EXPECT_GT(Peak(std::span(samples).subspan(period, SampleCount(0.01))), 0.01f);
}

// The step from a loop's last sample to its first, heard as the mixer hears it, is smaller than the biggest step
// between neighbouring samples in the tenth of a second either side of it, above which a click would stand out.
TEST(BakedSoundsTest, NoLoopClicksWhereItComesRound) {
    const Content content;
    const std::size_t around = SampleCount(0.1);
    std::string worst;
    float worstShare = 0;
    for (const std::filesystem::path address : content.List("audio")) {
        const std::string name = address.stem();
        if (!name.starts_with("music_") && !name.starts_with("ambience_")) {
            continue;
        }
        SCOPED_TRACE(name);
        const AudioClip clip({name});
        const std::size_t period = SampleCount(clip.Seconds());
        std::vector<float> samples(period + around);
        // Without looping, the read stops at the clip's end although the buffer is longer, which
        // confirms the period. The looping reads below then overwrite the buffer.
        ASSERT_EQ(AudioClip::Reader(clip).Read(samples, false), period);
        AudioClip::Reader reader(clip);
        for (std::size_t read = 0; read < samples.size();) {
            // Reads in pieces of at most 20 milliseconds, so the seam is met in the middle of a
            // series of reads instead of one large one.
            read +=
                reader.Read(std::span(samples).subspan(read, std::min(samples.size() - read, SampleCount(0.02))), true);
        }
        for (std::size_t channel = 0; channel < AUDIO_CHANNELS; ++channel) {
            const auto step = [&](std::size_t sample) {
                return std::abs(samples[sample + AUDIO_CHANNELS] - samples[sample]);
            };
            // The channel's last sample in the round. With two channels and a period of 8 these
            // are 6 and 7, and their steps lead to 8 and 9, the start of the next round.
            const std::size_t seam = period - AUDIO_CHANNELS + channel;
            float biggest = 0;
            for (std::size_t sample = seam - around; sample < seam + around; sample += AUDIO_CHANNELS) {
                // The seam is left out, as it would otherwise be measured against itself.
                biggest = sample == seam ? biggest : std::max(biggest, step(sample));
            }
            EXPECT_LT(step(seam), biggest) << "channel " << channel;
            if (step(seam) / biggest > worstShare) {
                worst = name;
                worstShare = step(seam) / biggest;
            }
        }
    }
    fmt::print("The loop that comes round least smoothly is {}: its seam is {:.2f} of the biggest step near it.\n",
               worst, worstShare);
}

}  // namespace
}  // namespace vantorel
