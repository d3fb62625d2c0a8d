/*
 * Checks which sounds begin, and how loud the music sources are, as the player's settings and the
 * requested music change. SetUp adds a course with its own music and ambience beside the menu's
 * controller. The tests then drive the controller and compare two records: heard, the names of
 * sounds as they begin, and Volumes, the levels once the fades have ended.
 */
#include "WidgetTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameTime.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class SoundTest : public WidgetTest {
protected:
    void SetUp() override {
        ShowPage("Buttons");
        Add(R"(<Object>
                 <Object name="Tune"><AudioSource clip="music_forest" volume="0.6"/><InGameSound isMusic="true"/></Object>
                 <Object name="Birds"><AudioSource clip="ambience_forest" volume="0.4"/><InGameSound/></Object>
               </Object>)");
        // Opening the page and adding the tree may already have started sounds; the tests count
        // from here.
        heard.clear();
    }

    /// Of the menu's music, the course's and its ambience, once the fades are over.
    std::vector<float> Volumes() {
        driver->Wait(1.2);
        std::vector<float> volumes;
        for (const char* name : {"SoundController", "Tune", "Birds"}) {
            const auto& source = Get<AudioSource>(name);
            // A stopped source keeps its volume value, so it is counted as 0 to tell silence from
            // a level that was merely left set.
            volumes.push_back(source.IsPlaying() ? source.volume : 0);
        }
        return volumes;
    }

    const Ref<SoundController>& sounds = SoundController::I;
};

TEST_F(SoundTest, EachSettingGatesItsOwnSounds) {
    // The first pass has sounds on and music off and yields the first three names; the second is
    // the reverse and yields just the welcome, which is played with the extra argument true.
    for (const bool soundsAreOn : {true, false}) {
        player->Sounds = soundsAreOn;
        player->Music = !soundsAreOn;
        sounds->PlaySound(Enums::Sounds::AddTrophies);
        sounds->PlayIngameSound(Enums::IngameSounds::GeyserBall);
        sounds->PlayLoopingSound(Enums::IngameSounds::RiverSwim);
        sounds->PlaySound(Enums::Sounds::MenuWelcome, true);
        EXPECT_EQ(Get<AudioSource>("SoundController/Effects").IsPlaying(), soundsAreOn);
    }
    EXPECT_THAT(heard, ElementsAre("ui_add_trophies", "game_geyser_ball", "game_river_swim", "ui_menu_welcome"));
}

TEST_F(SoundTest, TheMusicPassesToTheCourseAndBack) {
    sounds->UpdateMusic(Enums::Music::Loading, 0.25f);
    EXPECT_THAT(Volumes(), ElementsAre(0.25f, 0, 0));
    sounds->UpdateMusic(Enums::Music::Game);
    EXPECT_THAT(Volumes(), ElementsAre(0, FloatEq(0.6f), FloatEq(0.4f)));
    sounds->UpdateMusic(Enums::Music::Menu);
    EXPECT_THAT(Volumes(), ElementsAre(1, 0, 0));
    // The course's music came up in between without a new entry, so it is faded in and not begun
    // afresh.
    EXPECT_THAT(heard, ElementsAre("music_loading", "music_menu"));
}

TEST_F(SoundTest, ChangingTheSettingDuringAFadeKeepsTheRequestedMusic) {
    sounds->UpdateMusic(Enums::Music::Menu);
    driver->Wait(0.2);
    player->Music = false;
    EXPECT_THAT(Volumes(), ElementsAre(0, 0, 0));
    player->Music = true;
    EXPECT_THAT(Volumes(), ElementsAre(1, 0, 0));
    // One entry, although the music fell silent and returned: the request outlives the setting,
    // and no second start is noted.
    EXPECT_THAT(heard, ElementsAre("music_menu"));
}

TEST_F(SoundTest, InAPauseEachSettingIsObeyedAtOnceAndLeavesTheOtherAlone) {
    sounds->UpdateMusic(Enums::Music::Game);
    driver->Wait(1.2);
    GameTime::I->scale = 0;
    // The second round sets the value that is already there, which must change nothing.
    for (int repeat = 0; repeat < 2; ++repeat) {
        player->Music = false;
        EXPECT_THAT(Volumes(), ElementsAre(0, 0, 0.4f));
    }
    player->Sounds = false;
    player->Music = true;
    EXPECT_THAT(Volumes(), ElementsAre(0, 0.6f, 0));
}

}  // namespace
}  // namespace vantorel
