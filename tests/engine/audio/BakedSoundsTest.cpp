#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Content.h"

namespace vantorel {
namespace {

std::size_t SampleCount(double seconds) {
    return std::lround(seconds * AUDIO_FRAMES_PER_SECOND) * AUDIO_CHANNELS;
}

float Peak(std::span<const float> samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(BakedSoundsTest, EachAnswersAtOnceIsAudibleAndDoesNotClip) {
    const Content content;
    const std::vector<std::string> addresses = content.List("audio");
    ASSERT_FALSE(addresses.empty());
    for (const std::filesystem::path address : addresses) {
        SCOPED_TRACE(address);
        const AudioClip clip({address.stem()});
        std::vector<float> samples(SampleCount(clip.Seconds()));
        ASSERT_EQ(AudioClip::Reader(clip).Read(samples, false), samples.size());
        EXPECT_GT(Peak(samples), 0.05f);
        EXPECT_LT(Peak(samples), 0.9f);
        EXPECT_GT(Peak(std::span(samples).first(SampleCount(0.02))), 0.001f);
    }
}

TEST(BakedSoundsTest, ALoopComesRoundWithoutAGapOrALostSample) {
    const Content content;
    const AudioClip clip({"game_river_swim"});
    const std::size_t period = SampleCount(4);
    std::vector<float> samples(2 * period);
    ASSERT_EQ(AudioClip::Reader(clip).Read(samples, true), samples.size());
    EXPECT_TRUE(std::ranges::equal(std::span(samples).first(period), std::span(samples).last(period)));
    EXPECT_GT(Peak(std::span(samples).subspan(period - SampleCount(0.01), SampleCount(0.01))), 0.01f);
    EXPECT_GT(Peak(std::span(samples).subspan(period, SampleCount(0.01))), 0.01f);
}

}  // namespace
}  // namespace vantorel
