/*
 * Follows sounds from XML or direct calls to the clock that ends them, the files they are read
 * from and the samples that come out. The AudioTest fixture records the name and volume of each
 * sound that begins, so its tests compare a list instead of listening. The failure and content
 * tests build their own Audio, to control the device or the folder it reads from. MixerTest lets
 * SDL write its output to disk and measures that recording, which makes its tests wait in real
 * time.
 */
#include <cstring>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class AudioTest : public WorldTest {
protected:
    AudioTest() {
        audio.SoundBegan.Subscribe(
            this, [this](const Sound& sound, float volume) { begun.emplace_back(sound.name, volume); });
    }

    AudioSource& BuildSource(std::string_view attributes) {
        return *Build(fmt::format("<Object><AudioSource {}/></Object>", attributes)).Get<AudioSource>();
    }

    Audio audio;
    std::vector<std::pair<std::string, float>> begun;
};

TEST_F(AudioTest, AnUnknownSoundInXmlIsAnErrorWithFileAndLine) {
    EXPECT_THAT([this] { Build("<Object>\n<AudioSource clip='ui_clack'/></Object>"); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("test.xml:2"), HasSubstr("no such sound"))));
}

TEST_F(AudioTest, AClipLastsItsLengthInRealTimeAndAPauseHoldsIt) {
    AudioSource& source = BuildSource("clip='ui_slot_machine'");
    // With the game's time stopped, the clip must still run out, since sounds keep real time.
    GameTime::I->scale = 0;
    source.Play();
    RunSeconds(AudioClip(source.clip).Seconds() - 0.1);

    audio.SetPaused(true);
    audio.PlayOneShot({"ui_click"});
    // Five seconds pass on hold with 0.1 seconds left to play. The 0.2 that follow the pause are
    // then enough to end it. The click asked for meanwhile never begins, so it is missing from the
    // list.
    RunSeconds(5);
    EXPECT_TRUE(source.IsPlaying());

    audio.SetPaused(false);
    RunSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(begun, ElementsAre(Pair("ui_slot_machine", 1)));
}

TEST_F(AudioTest, ALoopOutlastsOneShotsAndFollowsItsObject) {
    AudioSource& source = BuildSource("clip='game_river_swim' volume='0.5' loop='true' playOnStart='true'");
    // The volume of a one-shot is multiplied by that of its source: 0.5 * 0.5 = 0.25.
    source.PlayOneShot({"game_gem"}, 0.5f);
    RunSeconds(30);
    EXPECT_TRUE(source.IsPlaying());

    source.GetObject().SetActive(false);
    // Neither call may start anything on an inactive object. Switching it on again plays the loop
    // by itself, through playOnStart, which gives the third entry in the list.
    source.Play();
    source.PlayOneShot({"game_gem"});
    EXPECT_FALSE(source.IsPlaying());

    source.GetObject().SetActive(true);
    EXPECT_THAT(begun,
                ElementsAre(Pair("game_river_swim", 0.5f), Pair("game_gem", 0.25f), Pair("game_river_swim", 0.5f)));
}

using AudioFailureTest = WorldTest;

TEST_F(AudioFailureTest, WithoutADeviceOneLineIsLoggedAndSoundsKeepTheirTime) {
    const LogCapture log;
    // Has to be set before Audio is constructed below, so that opening the device fails.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Audio audio(Audio::Output::Device);
    const Ref<Voice> voice = audio.Play({"game_gem"}, 1, false);
    RunFrames(2);
    EXPECT_TRUE(voice->IsPlaying());
    RunSeconds(2);
    // The handle reads as null once the voice has ended, so a sound runs its length even without a
    // device.
    EXPECT_FALSE(voice);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("No sound device")));
}

TEST(AudioContentTest, AMissingOrDamagedFileIsLoggedOnce) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder.path / "audio/damaged.ogg", "OggS and then nonsense"));
    const LogCapture log;
    Content content(folder.path);
    World world;
    Audio audio;
    // The repeated names show that a failure is remembered and not logged again. The empty name
    // yields no voice and no error either.
    for (const char* name : {"damaged", "missing", "", "damaged", "missing"}) {
        EXPECT_FALSE(audio.Play({name}, 1, false));
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("audio/damaged.ogg"), HasSubstr("audio/missing.ogg")));
}

TEST(AudioContentTest, AClipUnheardForAMinuteIsReadAgainWhenNextPlayed) {
    const TempFolder folder;
    const std::filesystem::path file = folder.path / "audio/chime.ogg";
    {
        // Scoped so that this Content is gone before the one for the temporary folder is built.
        const Content baked;
        ASSERT_TRUE(WriteFile(file, baked.Read("audio/ui_click.ogg")));
    }
    const LogCapture log;
    Content content(folder.path);
    World world;
    Audio audio;
    const auto runSeconds = [&world](double seconds) {
        // Rounds to the nearest whole number of frames, as the division may land just under one.
        for (int frame = RoundToEven(seconds / FRAME_SECONDS); frame > 0; --frame) {
            world.RunFrame(FRAME_SECONDS);
        }
    };
    ASSERT_TRUE(audio.Play({"chime"}, 1, false));
    // Damaging the file reveals whether a later play reads it again or uses what is still in
    // memory.
    ASSERT_TRUE(WriteFile(file, "OggS and then nonsense"));
    runSeconds(30);
    EXPECT_TRUE(audio.Play({"chime"}, 1, false)) << "read again while still kept";
    EXPECT_TRUE(log.errors.empty());
    // The minute counts from the last play, which was at 30 seconds; had it counted from the
    // first, the play at 30 would have made no difference. After 61 more seconds the clip is read
    // afresh and the damage is found.
    runSeconds(61);
    EXPECT_FALSE(audio.Play({"chime"}, 1, false));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("audio/chime.ogg")));
}

/// Plays through the real mixer into a file.
class MixerTest : public WorldTest {
protected:
    MixerTest() {
        // SDL looks at these when the device is opened, so both come before the audio is built.
        // That is why audio is an optional, filled in here.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        audio.emplace(Audio::Output::Device);
    }

    /// The peak of a quarter of a second of output, once earlier changes have come through.
    float Listen() {
        constexpr std::size_t COUNT = AUDIO_FRAMES_PER_SECOND * AUDIO_CHANNELS / 4;
        constexpr std::size_t BYTES = COUNT * sizeof(float);
        // Starts an eighth of a second beyond what has been written, to leave out sound mixed
        // before the latest change. The division and multiplication round down to a whole float:
        // 1003 bytes become 1000.
        const std::size_t from = (std::filesystem::file_size(recording) + BYTES / 2) / sizeof(float) * sizeof(float);
        while (std::filesystem::file_size(recording) < from + BYTES) {
            // The world has to run for changes to reach the mixer, and the sleep gives the device
            // real time in which to write.
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::duration<double>(FRAME_SECONDS));
        }
        std::vector<float> samples(COUNT);
        std::memcpy(samples.data(), ReadFile(recording)->data() + from, BYTES);
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }

    TempFolder folder;
    std::filesystem::path recording = folder.path / "output.raw";
    // Declared last and so destroyed first, while the recording's folder still exists.
    std::optional<Audio> audio;
};

TEST_F(MixerTest, TheDeviceFollowsVolumePauseAndDestruction) {
    constexpr float AUDIBLE = 0.02f;
    Object& object =
        Build("<Object><AudioSource clip='music_menu' volume='0' loop='true' playOnStart='true'/></Object>");
    // The loop is already playing at volume 0, so the next step tests a change to a running voice
    // and not a fresh start.
    EXPECT_EQ(Listen(), 0);
    object.Get<AudioSource>()->volume = 1;
    EXPECT_GT(Listen(), AUDIBLE);
    audio->SetPaused(true);
    EXPECT_EQ(Listen(), 0);
    audio->SetPaused(false);
    EXPECT_GT(Listen(), AUDIBLE);
    object.Destroy();
    RunFrames(1);
    EXPECT_EQ(Listen(), 0);
    audio->PlayOneShot({"praise_great"});
    EXPECT_GT(Listen(), AUDIBLE);
}

TEST_F(MixerTest, ManySoundsAtOnceDoNotClip) {
    for (int copy = 0; copy < 40; ++copy) {
        audio->Play({"music_pass"}, 1, true);
    }
    // The lower bound shows that the copies do add up to something loud, the upper one that their
    // sum stays below full scale.
    EXPECT_THAT(Listen(), testing::AllOf(testing::Gt(0.8f), testing::Lt(1.0f)));
}

}  // namespace
}  // namespace vantorel
