// A new player who taps anywhere, drags, presses back and only now and then does what the screen asks, from the
// first launch on. Whatever they do, the game must never hold them:
//   - no input changes anything for NO_EFFECT_SECONDS of simulated time;
//   - the screen stays dark for DARK_SECONDS with nothing on it that takes a tap;
//   - the back key changes the windows under the dark, or back cannot empty the windows in the menu;
//   - at the end, a player who does what the screen asks cannot reach a match.
// The short form plays SHORT_SEEDS seeds; VANTOREL_RANDOM_SEEDS=20 plays seeds 0 to 19, or 40 to 59 with
// VANTOREL_RANDOM_FIRST=40 as well, and VANTOREL_RANDOM_SEED=N replays seed N alone. A failure prints the seed and the
// last screens the player saw, and draws the last one to random-player-N.png in the working folder.

#include <cstdlib>
#include <deque>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/scene/GameTime.h"
#include "engine/ui/Canvas.h"
#include "game/course/ball/PlayerController.h"
#include "game/course/round/LevelController.h"
#include "game/course/round/SceneController.h"
#include "game/data/definitions/Avatar.h"
#include "game/data/definitions/Customization.h"
#include "game/data/definitions/Emote.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/startup/Loading.h"
#include "game/ui/hud/UIController.h"
#include "game/ui/menus/road/TrophyRoadItem.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "support/MenuTest.h"
#include "support/ViewTurning.h"

namespace vantorel {
namespace {

using Stages = OnboardingStage;
using SubStages = OnboardingController::SubStages;

constexpr int SHORT_SEEDS = 3;

/// Inputs of the short storm from each save.
constexpr int STORM_SHORT_INPUTS = 600;

/// Simulated seconds of random play before the player starts to follow the screen.
constexpr double FUMBLE_SECONDS = 600;

constexpr double NO_EFFECT_SECONDS = 60;
constexpr double DARK_SECONDS = 20;

/// Purposeful steps allowed to reach a match at the end.
constexpr int STEPS_TO_A_MATCH = 400;

constexpr std::size_t SCREENS_KEPT = 12;

/// In pixels: how far from the arrow's tip its target may lie; beyond it the arrow points at nothing to tap.
constexpr float REACH_PIXELS = 60;

/// Seeds to play, from the environment or the short form.
std::vector<unsigned> Seeds() {
    if (const char* one = std::getenv("VANTOREL_RANDOM_SEED")) {
        return {static_cast<unsigned>(std::strtoul(one, nullptr, 10))};
    }
    const char* count = std::getenv("VANTOREL_RANDOM_SEEDS");
    const unsigned seeds = count ? static_cast<unsigned>(std::strtoul(count, nullptr, 10)) : SHORT_SEEDS;
    const char* first = std::getenv("VANTOREL_RANDOM_FIRST");
    std::vector<unsigned> all(seeds);
    std::iota(all.begin(), all.end(), first ? static_cast<unsigned>(std::strtoul(first, nullptr, 10)) : 0u);
    return all;
}

class RandomPlayerTest : public MenuTest {
protected:
    static OnboardingController& Lessons() { return *OnboardingController::I; }
    static OnboardingOverlay& Overlay() { return *OnboardingOverlay::I; }
    static double Now() { return static_cast<double>(GameTime::I->Frame()) * FRAME_SECONDS; }

    static bool IsDark() { return OnboardingOverlay::I && Overlay().IsDarkening(); }

    static std::vector<InterfaceNode> Tappable() {
        std::vector<InterfaceNode> nodes = InterfaceNode::List();
        std::erase_if(nodes, [](const InterfaceNode& node) { return !node.tappable; });
        return nodes;
    }

    /// The shown arrow of the lessons, or none.
    static const Object* Arrow() {
        if (!OnboardingOverlay::I || !Overlay().IsActive()) {
            return nullptr;
        }
        for (const char* name : {"DownArrow", "UpArrow"}) {
            if (const Object* arrow = Overlay().GetObject().Find(name); arrow && arrow->IsActiveInHierarchy()) {
                return arrow;
            }
        }
        return nullptr;
    }

    /// What the arrow points at: the control in line with it just beyond its tip, in pixels y down.
    static std::optional<Vec2> PointedAt() {
        const Object* arrow = Arrow();
        if (!arrow) {
            return std::nullopt;
        }
        const bool down = arrow->name == "DownArrow";
        const Rect hand = ScreenBounds(*arrow);
        const float tip = down ? hand.min.y : hand.max.y;
        std::optional<Vec2> nearest;
        float best = REACH_PIXELS;
        for (const InterfaceNode& node : Tappable()) {
            const float x = hand.Center().x;
            const float gap = down ? tip - node.rect.max.y : node.rect.min.y - tip;
            if (node.rect.min.x <= x && x < node.rect.max.x && gap > -REACH_PIXELS && std::abs(gap) < best) {
                best = std::abs(gap);
                nearest = Driver::Flip(node.rect.Center());
            }
        }
        return nearest;
    }

    static bool IsShown(std::string_view ending) {
        return std::ranges::any_of(Tappable(),
                                   [ending](const InterfaceNode& node) { return node.path.ends_with(ending); });
    }

    /// All that a player can tell apart on the screen, and that an input of theirs would change.
    static std::string Screen() {
        std::string text =
            fmt::format("stage {} step {} state {}", static_cast<int>(Lessons().LastStage().value_or(Stages::Controls)),
                        static_cast<int>(Lessons().SubStage()), static_cast<int>(GameController::I->gameState));
        if (Lessons().Stage()) {
            text += fmt::format(" running {}", static_cast<int>(*Lessons().Stage()));
        }
        if (SceneController::I && !SceneController::I->activeLevelName.empty()) {
            text += fmt::format(" course {} shots {}", SceneController::I->activeLevelName,
                                GameController::I->gameState == GameController::GameState::Menu
                                    ? 0
                                    : GameController::I->GetRoundShots());
        }
        if (HomeScreen::I && HomeScreen::I->mainBar) {
            text += fmt::format(" tab {}", HomeScreen::I->mainBar->GetCurrentScreen());
        }
        text += fmt::format(" windows [{}]", fmt::join(Windows(), ","));
        text += fmt::format(" result {}", static_cast<int>(Loading::I->resultState));
        text += GameTime::I->scale == 0 ? " paused" : "";
        text += IsDark() ? " dark" : "";
        text += Arrow() ? " arrow" : "";
        text += Driver::CanShoot() ? " canShoot" : "";
        return text;
    }

    /// In a match, past the practice course.
    static bool InAMatch() {
        const auto state = GameController::I->gameState;
        const bool playing = state == GameController::GameState::PlayingFirst ||
                             state == GameController::GameState::PlayingSecond ||
                             state == GameController::GameState::PlayingThird;
        return playing && Driver::CanShoot() && Lessons().Stage() != Stages::Controls;
    }

    void ChooseName() {
        driver->Tap("OnboardingField");
        driver->Run("type Robin");
        driver->Tap("OnboardingDone");
        driver->Wait(0.5);
        if (IsShown("NamePlay")) {
            driver->Tap("NamePlay");
        }
    }

    /// One thing that a player does who follows the screen: the arrow first, else what leads on.
    /// Returns what was done.
    std::string FollowTheScreen(std::mt19937& random, bool anyButton) {
        const std::vector<std::string> windows = Windows();
        if (windows == std::vector<std::string>{"NameChangeWindow"} && IsShown("OnboardingField")) {
            ChooseName();
            return "name";
        }
        if (!anyButton && IsShown("SettingsPage/Resume")) {
            driver->Tap("SettingsPage/Resume");
            return "resume";
        }
        if (const std::optional<Vec2> target = PointedAt()) {
            driver->Tap(*target);
            return fmt::format("arrow {:.0f},{:.0f}", target->x, target->y);
        }
        if (Loading::I->resultState != Loading::ResultState::Off) {
            driver->Tap(Vec2(270, 860));
            return "results";
        }
        if (Driver::CanShoot()) {
            driver->Run("putt");
            return "putt";
        }
        if (IsTurnAsked()) {
            const float before = DegreesOffHole();
            TurnTowardHole();
            return fmt::format("turn toward the hole {:.0f} to {:.0f} degrees", before, DegreesOffHole());
        }
        const bool dealing = std::ranges::find(windows, "ChestClaimWindow") != windows.end() && !IsShown("Collect");
        if (IsDark() || dealing) {
            driver->Tap(Vec2(270, 480));  // a dialog that a tap reads on, or a chest that deals to taps anywhere
            return "tap on";
        }
        if (!anyButton && ClaimReachedRank()) {
            return "claim rank";
        }
        std::vector<InterfaceNode> nodes = Tappable();
        if (!anyButton) {
            // The way on that comes first in the list, as a player who knows the game picks it.
            for (const char* ending : WAYS_ON) {
                const auto way = std::ranges::find_if(
                    nodes, [ending](const InterfaceNode& node) { return node.path.ends_with(ending); });
                if (way != nodes.end()) {
                    driver->Tap(Driver::Flip(way->rect.Center()));
                    return "way on " + way->path;
                }
            }
        }
        if (nodes.empty()) {
            driver->Wait(0.5);
            return "wait";
        }
        const InterfaceNode& node = nodes[random() % nodes.size()];
        driver->Tap(Driver::Flip(node.rect.Center()));
        return "button " + node.path;
    }

    /// The lesson hides the ring and the hand asks to turn the view toward the hole first.
    static bool IsTurnAsked() {
        return LevelController::I && LevelController::I->playingRound && UIController::I->HideBallRing() &&
               PlayerController::I->IsIdle() && GameTime::I->scale > 0;
    }

    /// Drags over the course, halving the stroke and turning back whenever the view turns away.
    void TurnTowardHole() { vantorel::TurnTowardHole(*driver, 12, IsTurnAsked); }

    /// On the trophy road, where Play leads while a reached rank waits: its card, once the road has filled.
    bool ClaimReachedRank() {
        if (!HomeScreen::I || HomeScreen::I->mainBar->GetCurrentScreen() != HomeScreen::TROPHY_ROAD ||
            !HomeScreen::I->CanClaimTrophyRoadRank || !Windows().empty()) {
            return false;
        }
        driver->Wait(2);
        for (const TrophyRoadItem* card : Find("RoadView").GetAllInChildren<TrophyRoadItem>()) {
            if (card->GetState() == TrophyRoadItem::States::CanClaim && !card->IsLevelCard()) {
                driver->Tap(Driver::Flip(ScreenBounds(card->GetObject()).Center()));
                return true;
            }
        }
        return false;
    }

    /// A random input; returns what was done.
    std::string Fumble(std::mt19937& random) {
        const auto anywhere = [&random] {
            return Vec2(std::uniform_real_distribution<float>(0, 540)(random),
                        std::uniform_real_distribution<float>(0, 960)(random));
        };
        switch (random() % 8) {
        case 0:
        case 1: {
            const Vec2 point = anywhere();
            driver->Tap(point);
            return fmt::format("tap {:.0f},{:.0f}", point.x, point.y);
        }
        case 2: {
            const Vec2 from = anywhere();
            const Vec2 to = anywhere();
            driver->Drag(from, to, random() % 2 == 0);
            return fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
        }
        case 3:
            return Back();
        case 4: {
            const double seconds = std::uniform_real_distribution<double>(0.2, 3)(random);
            driver->Wait(seconds);
            return fmt::format("wait {:.1f}", seconds);
        }
        case 5:
            return FollowTheScreen(random, true);
        default:
            return FollowTheScreen(random, false);
        }
    }

    /// Presses back; under the dark it must not touch the windows that the lesson shows.
    std::string Back() {
        const bool dark = IsDark();
        const std::vector<std::string> before = Windows();
        driver->Run("key back");
        driver->RunFrames(2);
        if (dark && Windows() != before) {
            Fail("the back key closed a window under the dark");
        }
        return "back";
    }

    void Note(const std::string& action) {
        screens.push_back(fmt::format("{:7.1f}s {:<40} -> {}", Now(), action, Screen()));
        if (screens.size() > SCREENS_KEPT) {
            screens.pop_front();
        }
    }

    /// The reason, and the texts and controls of the screen as the player last saw it.
    void Fail(const std::string& why) {
        if (!stuck.empty()) {
            return;
        }
        stuck = why + "\nshown:";
        for (const InterfaceNode& node : InterfaceNode::List()) {
            if (node.text || node.tappable) {
                stuck += fmt::format("\n  {}{} {}", node.tappable ? "* " : "  ", node.path, node.text.value_or(""));
            }
        }
    }

    /// Sees whether the last input left the player held.
    void Watch() {
        const double now = Now();
        const std::string screen = Screen();
        if (screen != lastScreen) {
            lastScreen = screen;
            lastChange = now;
            // A player who mashes back on every dark lesson over a window.
            if (IsDark() && !Windows().empty()) {
                ++backsUnderDark;
                Note(Back());
            }
        } else if (now - lastChange > NO_EFFECT_SECONDS) {
            Fail(fmt::format("nothing changed for {:.0f} s", now - lastChange));
        }
        darkSeen += IsDark() ? 1 : 0;
        if (!IsDark() || !Tappable().empty() || Driver::CanShoot()) {
            lightOrUsable = now;
        } else if (now - lightOrUsable > DARK_SECONDS) {
            Fail(fmt::format("dark with nothing to tap for {:.0f} s", now - lightOrUsable));
        }
    }

    /// In the menu and light, back closes every window there is.
    void ExpectBackEmptiesTheWindows() {
        for (int press = 0; press < 10 && !Windows().empty() && !IsDark() && IsMenuIdle(); ++press) {
            Note(Back());
            driver->Wait(0.6);
        }
        if (IsMenuIdle() && !IsDark() && !Windows().empty() && Windows() != BACK_PROOF) {
            Fail("back cannot close the windows");
        }
    }

    static bool IsMenuIdle() {
        return GameController::I->gameState == GameController::GameState::Menu && HomeScreen::I &&
               HomeScreen::I->MenuLoaded && !Loading::I->IsLoadingActive() && !Loading::I->IsIntroShown();
    }

    /// Forgets the screens and the watch of the run before.
    void BeginWatching() {
        screens.clear();
        stuck.clear();
        lastScreen.clear();
        backsUnderDark = darkSeen = 0;
        lastChange = lightOrUsable = Now();
    }

    /// After the fumbling: back empties the windows, and a player who then follows the screen reaches a match.
    void ExpectToReachAMatch(std::mt19937& random) {
        if (stuck.empty()) {
            ExpectBackEmptiesTheWindows();
        }
        for (int step = 0; step < STEPS_TO_A_MATCH && stuck.empty() && !InAMatch(); ++step) {
            Note(FollowTheScreen(random, false));
            driver->Wait(0.3);
            Watch();
        }
        if (stuck.empty() && !InAMatch()) {
            Fail("a player who follows the screen reaches no match");
        }
    }

    /// Prints how the run went; a player held fails it with the last screens, and the last one drawn to `picture`.
    void ExpectNeverStuck(const std::string& run, const std::string& replay, const std::string& picture) {
        fmt::print("{}: {:.0f} s, dark after {} inputs, back under the dark {} times; {}\n", run, Now(), darkSeen,
                   backsUnderDark, Screen());
        if (!stuck.empty()) {
            driver->SavePicture(picture);
        }
        EXPECT_EQ(stuck, "") << run << " (replay with " << replay << "), last screens:\n"
                             << fmt::format("{}", fmt::join(screens, "\n"));
    }

    void PlaySeed(unsigned seed) {
        StartAfresh(seed);
        std::mt19937 random(seed);
        BeginWatching();
        while (Now() < FUMBLE_SECONDS && stuck.empty()) {
            Note(Fumble(random));
            Watch();
        }
        ExpectToReachAMatch(random);
        ExpectNeverStuck(fmt::format("seed {}", seed), fmt::format("VANTOREL_RANDOM_SEED={}", seed),
                         fmt::format("random-player-{}.png", seed));
    }

    /// A driver command that the game must take; one it refuses holds the player.
    void Command(const std::string& line) {
        if (const auto answer = driver->Run(line); !answer["ok"].get<bool>()) {
            Fail(fmt::format("\"{}\" failed: {}", line, answer["error"].get<std::string>()));
        }
    }

    /// An input of the storm: what a fumbling player does, and the keys, text and leaving the game that they leave
    /// out. Returns what was done.
    std::string Storm(std::mt19937& random) {
        switch (random() % 16) {
        case 0:
            Command("key enter");
            return "enter";
        case 1:
            Command("key space");
            return "space";
        case 2:
            Command("key backspace");
            return "backspace";
        case 3: {
            const std::string_view text = STORM_TEXTS[random() % STORM_TEXTS.size()];
            Command(fmt::format("type {}", text));
            return fmt::format("type {}", text);
        }
        case 4: {
            // Another app over the game for a while, or the focus told twice over.
            const double seconds = std::uniform_real_distribution<double>(0, 4)(random);
            Command("focus 0");
            if (random() % 4 == 0) {
                Command("focus 0");
            }
            driver->Wait(seconds);
            Command("focus 1");
            return fmt::format("away {:.1f}", seconds);
        }
        default:
            return Fumble(random);
        }
    }

    /// The saves the storm starts from, each written as its player left it.
    void NewPlayer() {
        launch.settings.clear();
        Start();
    }

    void MidOnboarding() { EnterMenu(Stages::Customization); }

    void ManyItems() {
        EnterMenu(Stages::OnboardingFinished, [] {
            Player().AddCoins(900000);
            Player().Gems = 90000;
            Player().Trophies = 4000;
            ClaimReachedRanks();
            for (const Enums::Rarity rarity :
                 {Enums::Rarity::Common, Enums::Rarity::Rare, Enums::Rarity::Epic, Enums::Rarity::Legendary}) {
                Player().AddChest(rarity);
            }
            for (const Enums::Powerup powerup :
                 {Enums::Powerup::Jump, Enums::Powerup::Ghost, Enums::Powerup::SuperAim}) {
                Player().AddPowerup(powerup, 99);
            }
            for (const Customization* item : Catalogue::I->allCustomizations) {
                Player().UnlockCustomization(item->name);
            }
            for (const Emote* emote : Catalogue::I->emotes) {
                Player().UnlockEmote(emote->name);
            }
            for (const Avatar* avatar : Catalogue::I->avatars) {
                Player().UnlockAvatar(avatar->name);
            }
        });
    }

    /// Killed after the first shot of a match.
    void MidMatch() {
        EnterMenu();
        std::mt19937 random(launch.seed);
        for (int step = 0; step < STEPS_TO_A_MATCH && !InAMatch(); ++step) {
            FollowTheScreen(random, false);
            driver->Wait(0.3);
        }
        ASSERT_TRUE(InAMatch());
        driver->Run("putt");
        driver->Wait(2);
        ASSERT_EQ(GameController::I->GetRoundShots(), 1);
        KillAndRelaunch();
    }

    /// Last played months before this launch, with a chest left unlocking.
    void OldDate() {
        const std::optional<DateTime> now = launch.simulatedTime;
        launch.simulatedTime = FromLocal(*ParseLocalTime("2025-06-02T09:30:00"));
        EnterMenu(Stages::OnboardingFinished,
                  [] { Player().StartChestUnlock(Player().AddChest(Enums::Rarity::Rare)); });
        driver.reset();
        launch.simulatedTime = now;
        Start();
    }

    struct StormSave {
        std::string_view name;
        void (RandomPlayerTest::*prepare)();
    };

    static constexpr std::array STORM_SAVES{
        StormSave{"new", &RandomPlayerTest::NewPlayer},   StormSave{"onboarding", &RandomPlayerTest::MidOnboarding},
        StormSave{"items", &RandomPlayerTest::ManyItems}, StormSave{"match", &RandomPlayerTest::MidMatch},
        StormSave{"old", &RandomPlayerTest::OldDate},
    };

    /// Names too long for any field, letters beyond the alphabet, and digits.
    static constexpr std::array<std::string_view, 5> STORM_TEXTS{"Robin", "x", "Wilhelmina Augusta von Ravensbrook",
                                                                 "\xc3\x85sa \xe7\x94\xb0\xe4\xb8\xad", "0042"};

    /// The storm of `inputs` inputs from one save, then the way back to a match.
    void StormFrom(const StormSave& save, unsigned seed, int inputs) {
        ForgetSave();
        launch.seed = seed;
        (this->*save.prepare)();
        if (HasFatalFailure()) {
            return;
        }
        std::mt19937 random(seed);
        BeginWatching();
        for (int input = 0; input < inputs && stuck.empty(); ++input) {
            Note(Storm(random));
            Watch();
        }
        ExpectToReachAMatch(random);
        ExpectNeverStuck(fmt::format("storm of {} inputs from the save {}, seed {}", inputs, save.name, seed),
                         fmt::format("VANTOREL_STORM_SAVE={} VANTOREL_STORM_INPUTS={} VANTOREL_STORM_SEED={}",
                                     save.name, inputs, seed),
                         fmt::format("storm-{}-{}.png", save.name, seed));
    }

    // What leads on when no lesson points, the first found first: Play leads to the road while a rank waits there,
    // whose claim leads home.
    static constexpr std::array WAYS_ON{"PlayPlace/Play",        "StartMatch",   "Body/Claim",      "Free/Badge/Count",
                                        "Exclusive/Badge/Count", "Buttons/Tab2", "Preview/Collect", "Continue"};

    /// The name a new player gives is the one window that back leaves open.
    inline static const std::vector<std::string> BACK_PROOF{"NameChangeWindow"};

    std::deque<std::string> screens;
    std::string stuck;
    std::string lastScreen;
    double lastChange = 0;
    double lightOrUsable = 0;
    int backsUnderDark = 0;
    int darkSeen = 0;
};

// Drags while the practice course opens turn the view off the hole; once the lesson asks for the first pull it hides
// the ring until the player turns back, and the turn must then be possible.
TEST_F(RandomPlayerTest, ThePracticeLetsTheViewTurnBackWhenTheLessonAsksForIt) {
    launch.settings.clear();
    Start();
    ASSERT_TRUE(driver->WaitUntil(
        [] { return GameController::I && GameController::I->gameState == GameController::GameState::PlayingCustom; },
        60));
    for (int drag = 0; drag < 8 && Lessons().SubStage() == SubStages::None; ++drag) {
        driver->Drag(Vec2(100, 500), Vec2(440, 500));
    }
    ASSERT_TRUE(driver->WaitUntil([] { return Lessons().SubStage() == SubStages::PullOrRotate; }, 20));
    driver->Wait(0.5);
    ASSERT_GT(DegreesOffHole(), 15) << "the drags turned the view away";
    ASSERT_TRUE(IsTurnAsked());
    TurnTowardHole();
    EXPECT_FALSE(IsTurnAsked());
    EXPECT_TRUE(driver->WaitUntil(Driver::CanShoot, 2));
}

TEST_F(RandomPlayerTest, APlayerWhoFumblesAtRandomIsNeverStuckAndCanStillReachAMatch) {
    for (const unsigned seed : Seeds()) {
        SCOPED_TRACE(seed);
        PlaySeed(seed);
    }
}

// A storm of taps, drags, keys, text and leaving the game, from the saves of players at each point of the game.
// The short form throws STORM_SHORT_INPUTS at each save; VANTOREL_STORM_INPUTS=20000 throws that many, and
// VANTOREL_STORM_SAVE=items and VANTOREL_STORM_SEED=N pick one save and seed.
TEST_F(RandomPlayerTest, AStormOfInputFromAnySaveNeitherCrashesNorKeepsThePlayerFromAMatch) {
    const char* inputs = std::getenv("VANTOREL_STORM_INPUTS");
    const char* only = std::getenv("VANTOREL_STORM_SAVE");
    const char* seed = std::getenv("VANTOREL_STORM_SEED");
    for (unsigned index = 0; index < STORM_SAVES.size(); ++index) {
        const StormSave& save = STORM_SAVES[index];
        if (only && save.name != only) {
            continue;
        }
        SCOPED_TRACE(save.name);
        // A seed of each save's own, or alike saves would see alike storms.
        StormFrom(save, seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : index,
                  inputs ? std::atoi(inputs) : STORM_SHORT_INPUTS);
    }
}

}  // namespace
}  // namespace vantorel
