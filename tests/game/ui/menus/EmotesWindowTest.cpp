/*
 * Drives the emotes window by taps in the running menu and compares three views of the result: the
 * emotes the player has selected, those the slots show, and the grid in which a button lies.
 * Opening the window enters the menu afresh, so a second opening within one test also shows
 * whether a choice was kept. The badge and the new mark are followed from an unlock to the closing
 * of the window.
 */
#include <nlohmann/json.hpp>

#include "game/data/definitions/Catalogue.h"
#include "game/onboarding/HintManager.h"
#include "game/ui/menus/emotes/EmoteButtonMenu.h"
#include "game/ui/menus/emotes/EmotesWindow.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "support/MenuTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EmotesWindowTest : public MenuTest {
protected:
    /// It opens at the foot of the list, with the locked emotes; `atHead` drags it to the unlocked ones.
    void Open(bool atHead = true, const std::function<void()>& prepare = {}) {
        EnterMenu(OnboardingStage::OnboardingFinished, [prepare] {
            Player().EmotesUnlocked = true;
            if (prepare) {
                prepare();
            }
        });
        driver->Wait(0.5);  // the button fades in once the menu ball has landed
        TapAndWait("EmotesButton");
        ASSERT_THAT(Windows(), ElementsAre("EmotesWindow"));
        if (!atHead) {
            return;
        }
        // Dragging 300 downwards pulls the list along and brings its head into view. The drag goes
        // in steps, and the second after the release lets the list settle.
        driver->Run("press 270 600");
        driver->Run("move 270 700");
        driver->Run("move 270 900");
        driver->Run("release");
        driver->Wait(1);
    }

    static Emote& EmoteAt(int index) { return *Player().GetEmote(index); }
    static std::vector<Emote*> Saved() {
        return {Player().GetSelectedEmote(0), Player().GetSelectedEmote(1), Player().GetSelectedEmote(2)};
    }
    // Needs the window to be open, since it goes through EmotesWindow::I. Saved() asks the player
    // instead, so a slot that shows one emote while another is stored makes the two differ.
    static std::vector<Emote*> Shown() {
        std::vector<Emote*> shown;
        for (const Ref<EmoteButtonMenu>& slot : EmotesWindow::I->Slots()) {
            shown.push_back(slot->GetEmote());
        }
        return shown;
    }
    static EmoteButtonMenu& ButtonOf(const Emote& emote) {
        return *Find("Windows/Emotes/Shelf/" + emote.name).Get<EmoteButtonMenu>();
    }
    static std::string GridOf(const Emote& emote) { return ButtonOf(emote).GetObject().Parent()->name; }
};

TEST_F(EmotesWindowTest, ChoosingTheEmoteOfAnotherSlotSwapsTheTwoAndBothOutliveTheGame) {
    Open();
    EXPECT_THAT(Shown(), ElementsAre(&EmoteAt(0), &EmoteAt(1), &EmoteAt(2)));
    // Slot 0 is the current one on opening. Emote 1 sits in slot 1, so it moves to slot 0 and
    // emote 0 takes its place: 0, 1, 2 becomes 1, 0, 2.
    TapAndWait("Unlocked/" + EmoteAt(1).name);
    EXPECT_THAT(Shown(), ElementsAre(&EmoteAt(1), &EmoteAt(0), &EmoteAt(2)));
    EXPECT_THAT(Saved(), ElementsAre(&EmoteAt(1), &EmoteAt(0), &EmoteAt(2)));
    EXPECT_TRUE(EmotesWindow::I->Slots()[0]->IsPlaying());
    EXPECT_FALSE(EmotesWindow::I->Slots()[1]->IsPlaying());

    // Emote 3 is in none of the slots, so there is nothing to swap and emote 2 just drops out.
    const int spare = 3;
    TapAndWait("Slot2");
    TapAndWait("Unlocked/" + EmoteAt(spare).name);
    EXPECT_THAT(Saved(), ElementsAre(&EmoteAt(1), &EmoteAt(0), &EmoteAt(spare)));

    Open();
    EXPECT_THAT(Shown(), ElementsAre(&EmoteAt(1), &EmoteAt(0), &EmoteAt(spare)));
}

TEST_F(EmotesWindowTest, ALockedEmoteOnlyPlaysAndAnExclusiveOneShowsOnceItIsUnlocked) {
    Open(false);
    const auto& emotes = Catalogue::I->emotes;
    // The result of find_if is dereferenced straight away, so the catalogue needs at least one
    // locked emote of either sort.
    const Emote& locked =
        **std::ranges::find_if(emotes, [](const Emote* e) { return !e->unlocked && !e->isExclusive; });
    Emote& exclusive = **std::ranges::find_if(emotes, [](const Emote* e) { return !e->unlocked && e->isExclusive; });
    EXPECT_EQ(GridOf(locked), "LockedEmotes");
    EXPECT_FALSE(ButtonOf(exclusive).GetObject().IsActive());

    TapAndWait("LockedEmotes/" + locked.name);
    EXPECT_TRUE(ButtonOf(locked).IsPlaying());
    EXPECT_THAT(Saved(), ElementsAre(&EmoteAt(0), &EmoteAt(1), &EmoteAt(2)));
    const auto nodes = InterfaceNode::List();
    EXPECT_TRUE(std::ranges::any_of(nodes, [](const auto& node) { return node.text == HintManager::GetHintText(91); }));
    driver->Tap(Vec2(270, 188));  // on the panel, where the tooltip goes

    Player().UnlockEmote(exclusive.name);
    driver->Wait(0.5);
    EXPECT_EQ(GridOf(exclusive), "Unlocked");
    EXPECT_TRUE(ButtonOf(exclusive).GetObject().IsActive());
    EXPECT_TRUE(exclusive.IsNew());
    TapAndWait("Unlocked/" + exclusive.name);
    // No slot was tapped in this test, so the choice goes to slot 0.
    EXPECT_EQ(Player().GetSelectedEmote(0), &exclusive);
}

TEST_F(EmotesWindowTest, TheBadgeClearsOnOpeningAndTheWindowStaysUntilItIsClosed) {
    EnterMenu(OnboardingStage::OnboardingFinished, [] { Player().EmotesUnlocked = true; });
    Emote& emote = EmoteAt(4);
    Player().UnlockEmote(emote.name);
    driver->Wait(0.5);
    // A function, so that each check reads the count anew.
    const auto badge = [] { return InGameNotifications::I->GetNotificationCount(InGameNotifications::IDs::Emotes); };
    EXPECT_GT(badge(), 0);

    TapAndWait("EmotesButton");
    EXPECT_EQ(badge(), 0);
    driver->Tap(Vec2(270, 40));
    driver->Wait(1);
    EXPECT_THAT(Windows(), ElementsAre("EmotesWindow"));
    TapAndWait("Emotes/Panel/Close");
    EXPECT_THAT(Windows(), IsEmpty());
    // The badge went when the window opened; the emote's own new mark is checked once it has
    // closed.
    EXPECT_FALSE(emote.IsNew());
}

}  // namespace
}  // namespace vantorel
