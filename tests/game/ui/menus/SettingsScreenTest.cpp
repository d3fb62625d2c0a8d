/*
 * Drives the settings tab through taps and compares what a switch shows, what it saves and what
 * the game then does. One table pairs a row's name with its saved field and a probe, and the
 * switch tests loop over it. The other tests change a setting from outside the screen, by writing
 * the field or through a match's pause page, or follow the buttons for account, name and support
 * mail.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Settings.h"
#include "game/Version.h"
#include "game/startup/PFManager.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "support/MatchTest.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class SettingsScreenTest : public MenuTest {
protected:
    // Waited out before the music probe looks, because a source that is still fading has a volume
    // above zero and would pass for playing.
    static constexpr double MUSIC_FADE_SECONDS = 1;

    struct Switch {
        const char* row;
        // A pointer to the member, not to a value: it is applied to whatever storage Player()
        // returns at that moment, so no entry holds on to one storage.
        Saved<bool> TemporaryStorage::*setting;
        /// Whether the game still does what the setting allows.
        std::function<bool()> obeyed;
    };

    void EnterSettings() {
        EnterMenu();
        TapAndWait("Buttons/Tab4");
        ASSERT_EQ(HomeScreen::I->mainBar->GetCurrentScreen(), HomeScreen::SETTINGS);
    }

    static std::string Shown(const Switch& entry) { return TextOf(fmt::format("{}/Toggle/Track/State", entry.row)); }

    // A running source at volume zero counts as silent, so muting reads as off just as stopping
    // does.
    static bool IsPlaying(const char* source) {
        const AudioSource& audio = *Ref<AudioSource>(Find(source).Get<AudioSource>());
        return audio.IsPlaying() && audio.volume > 0;
    }

    std::vector<Switch> Switches() {
        return {
            {"Music", &TemporaryStorage::Music,
             [this] {
                 driver->Wait(MUSIC_FADE_SECONDS);
                 return IsPlaying("SoundController");
             }},
            // A tap's click.
            {"Sounds", &TemporaryStorage::Sounds,
             [this] {
                 int clicks = 0;
                 // The handler writes to a local by reference, so it has to be unsubscribed before
                 // the probe returns.
                 Audio::I->SoundBegan.Subscribe(this, [&clicks](const Sound&, float) { ++clicks; });
                 TapAndWait("Buttons/Tab4");
                 Audio::I->SoundBegan.Unsubscribe(this);
                 return clicks > 0;
             }},
            {"Vibrations", &TemporaryStorage::Vibrations,
             [this] {
                 int shakes = 0;
                 Device::I->Vibrated.Subscribe(this, [&shakes] { ++shakes; });
                 Helper::Vibrate();
                 Device::I->Vibrated.Unsubscribe(this);
                 return shakes == 1;
             }},
            {"Notifications", &TemporaryStorage::Notifications, [] { return !Notifications::I->Scheduled().empty(); }},
        };
    }
};

TEST_F(SettingsScreenTest, EachSwitchIsObeyedAtOnceAndTheChoiceSurvivesARelaunch) {
    EnterSettings();
    for (const Switch& entry : Switches()) {
        SCOPED_TRACE(entry.row);
        EXPECT_EQ(Shown(entry), "On");
        EXPECT_TRUE(entry.obeyed());
        TapAndWait(fmt::format("{}/Toggle", entry.row));
        EXPECT_FALSE(Player().*entry.setting);
        EXPECT_EQ(Shown(entry), "Off");
        EXPECT_FALSE(entry.obeyed());
    }
    // The first pass left all four switches off. Entering again must find them so, and this pass
    // turns them back on to cover the other direction.
    EnterSettings();
    for (const Switch& entry : Switches()) {
        SCOPED_TRACE(entry.row);
        EXPECT_EQ(Shown(entry), "Off");
        EXPECT_FALSE(entry.obeyed());
        TapAndWait(fmt::format("{}/Toggle", entry.row));
        EXPECT_TRUE(Player().*entry.setting);
        EXPECT_EQ(Shown(entry), "On");
        EXPECT_TRUE(entry.obeyed());
    }
}

TEST_F(SettingsScreenTest, ASwitchFollowsAChangeMadeElsewhere) {
    EnterSettings();
    for (const Switch& entry : Switches()) {
        Player().*entry.setting = false;
        // Nothing waits between the write and this read, so the label has to follow the saved
        // field without a tap or a reopened screen.
        EXPECT_EQ(Shown(entry), "Off") << entry.row;
    }
}

TEST_F(SettingsScreenTest, TheButtonsLeadToTheNameAndTheAccount) {
    EnterSettings();
    for (const auto& [button, window] :
         {std::pair("Connect", "ConnectAccountWindow"), {"ChangeName", "NameChangeWindow"}}) {
        TapAndWait(button);
        EXPECT_THAT(Windows(), testing::ElementsAre(window));
        driver->Run("key back");
        driver->Wait(1);
        EXPECT_THAT(Windows(), testing::IsEmpty());
    }
    EXPECT_EQ(TextOf("Version"), fmt::format("v{}", GAME_VERSION));
}

class SettingsAfterAMatchTest : public MatchTest {};

TEST_F(SettingsAfterAMatchTest, TheSwitchesShowWhatWasChangedOnTheMatchPausePage) {
    Launch();
    StartMatch();
    AwaitRound(GameState::PlayingFirst);
    for (const char* step : {"OpenSettings", "SettingsPage/Music", "SettingsPage/Vibrations", "SettingsPage/Exit"}) {
        driver->Tap(step);
        driver->Wait(0.6);
    }
    TapWhenShown("Leave");
    AwaitHome();
    driver->Tap("Buttons/Tab4");
    driver->Wait(1);
    // Sounds is not tapped on the pause page, so it is the control that must still read On.
    for (const auto& [row, shown] : {std::pair("Music", "Off"), {"Sounds", "On"}, {"Vibrations", "Off"}}) {
        EXPECT_EQ(TextOf(fmt::format("{}/Toggle/Track/State", row)), shown) << row;
    }
}

/// Undoes the escaping of a mail link's part.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t place = 0; place < text.size(); ++place) {
        // An escape needs two characters after the percent sign; a cut-off one such as "%2" at the
        // end is copied as it stands. In "a%20b" the sign is at place 1, "20" read as hexadecimal
        // gives 32, a space, and place moves to 3, so that the loop's own step lands on "b".
        if (text[place] == '%' && place + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(std::string(text.substr(place + 1, 2)), nullptr, 16));
            place += 2;
        } else {
            plain += text[place];
        }
    }
    return plain;
}

TEST_F(SettingsScreenTest, TheSupportMailGoesToTheSetAddressAndIsEscapedForEveryMailProgram) {
    EnterSettings();
    Settings::I->Set("supportEmail", "help@example.org");
    std::vector<std::string> opened;
    Device::I->UrlOpened.Subscribe(this, [&opened](std::string_view link) { opened.emplace_back(link); });
    TapAndWait("WriteToUs");
    ASSERT_EQ(opened.size(), 1);
    const std::string& link = opened[0];

    const std::string start = fmt::format("mailto:help@example.org?subject={}&body=", GAME_NAME);
    // Must hold before going on, since the body is cut out by the length of this start.
    ASSERT_THAT(link, StartsWith(start));
    const std::string body = link.substr(start.size());
    EXPECT_THAT(body, HasSubstr("%20"));
    // A plus sign stands for a space only in form encoding; a mail program may show it literally,
    // so spaces have to arrive as "%20".
    EXPECT_THAT(body, Not(HasSubstr("+")));
    EXPECT_THAT(body, Not(HasSubstr(" ")));
    const Device& device = *Device::I;
    EXPECT_EQ(Unescape(body),
              fmt::format("*** information for the developer ***\nDevice ID: {}\nDevice model: {}\n"
                          "System memory: {}\nGame version: {}\nPlayer ID: {}\n"
                          "*** information for the developer ***\n\n",
                          device.Id(), device.Model(), device.MemoryMegabytes(), GAME_VERSION, PFManager::PlayerID()));
}

}  // namespace
}  // namespace vantorel
