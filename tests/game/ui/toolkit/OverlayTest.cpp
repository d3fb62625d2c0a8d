/*
 * Checks the onboarding overlay, which darkens the screen, lifts chosen targets above the dark and
 * points at them with an arrow and a dialog. SetUp puts the overlay and a window manager on the
 * "Buttons" page and records taps on three buttons, so a test can tell which ones the dark lets
 * through. Lifting works by giving a target's canvas a sort order just above the overlay's;
 * Deactivate must put the earlier settings back. Other tests cover hidden targets, moving targets
 * and the back key.
 */
#include <nlohmann/json.hpp>

#include "WidgetTest.h"
#include "engine/ui/Canvas.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"
#include "support/LogCapture.h"

namespace vantorel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlainWindow final : public Window<PlainWindow> {};

// Registration lets the markup in SetUp create the window by its tag, and the manager then opens
// it by its type.
REGISTER_COMPONENT(PlainWindow);

class OverlayTest : public WidgetTest {
protected:
    void SetUp() override {
        ShowPage("Buttons");
        Add(R"(<Object anchor="Fill">
                 <SharedWindowManager windowContainer="#" sharedWindowContainer="#"/>
                 <Object name="Plain" template="ui/popup" active="false"><PlainWindow closeButton="#Close"/></Object>
               </Object>)");
        // On the page it is a nested canvas; in the game it is a root one of its own order.
        Add(R"(<Object template="ui/onboarding" anchor="Fill"/>)").Get<Canvas>()->overrideSorting = true;
        for (const char* name : {"Play", "Buy", "Pause"}) {
            // Capturing name by value copies a pointer to a string literal, which outlives the
            // loop.
            Get<CustomButton>(name).OnTap.Subscribe(this, [this, name] { taps.emplace_back(name); });
        }
    }

    static OnboardingOverlay& Overlay() { return *OnboardingOverlay::I; }
    // Looked up on each call, so it gives the overlay's order at that moment; targets and dialog
    // are compared with it.
    static int Order() { return Find("Onboarding").Get<Canvas>()->sortOrder; }

    std::vector<std::string> taps;
};

TEST_F(OverlayTest, TheDarkLetsOnlyTheLiftedTargetsTakeATap) {
    Overlay().ShowArrow({&Find("Play")}, true, true);
    driver->Wait(0.5);
    // "Play" comes last, so the two blocked buttons have had their chance to report before the one
    // that may.
    for (const char* name : {"Buy", "Pause", "Play"}) {
        driver->Tap(name);
    }
    EXPECT_THAT(taps, ElementsAre("Play"));
    EXPECT_TRUE(Find("DownArrow").IsActiveInHierarchy());
    EXPECT_FALSE(Find("UpArrow").IsActiveInHierarchy());

    // With true the dark is gone at once, without any wait, and "Buy" is usable again straight
    // away.
    Overlay().Deactivate(true);
    EXPECT_FALSE(Find("Dark").IsActive());
    driver->Tap("Buy");
    EXPECT_THAT(taps, ElementsAre("Play", "Buy"));
}

TEST_F(OverlayTest, AnArrowWithoutTheDarkLeavesEverythingUsable) {
    Overlay().ShowArrow({&Find("Play")}, false, false);
    driver->Tap("Buy");
    driver->Tap("Play");
    EXPECT_THAT(taps, ElementsAre("Buy", "Play"));
    EXPECT_TRUE(Overlay().IsActive());
}

TEST_F(OverlayTest, AHiddenTargetNeverDarkensTheScreen) {
    // Has to exist before the calls below, since it collects the errors they log.
    const LogCapture log;
    Find("Pause").SetActive(false);
    Overlay().ShowArrowAndWindow({&Find("Pause")}, "TurnOnAutoselect", true, true, true);
    // An empty target list is refused with an error as well and changes nothing, so "Buy" can
    // still be tapped.
    Overlay().ShowArrow({}, true, true);
    driver->Wait(0.5);
    driver->Tap("Buy");
    EXPECT_THAT(taps, ElementsAre("Buy"));
    EXPECT_FALSE(Overlay().IsDarkening());
    EXPECT_THAT(log.errors, ElementsAre("TRYING TO ACTIVATE CANVAS OVERRIDE OF INACTIVE OBJECT Pause",
                                        "The lesson's target Pause is hidden; the screen stays light",
                                        "The lesson's arrow has no target; the overlay stays as it was"));
}

TEST_F(OverlayTest, TheTargetsSitInListOrderUnderTheDialogAndGoBackAsTheyWere) {
    // "Buy" gets a canvas with settings of its own, so the test can tell restoring from merely
    // switching the override off.
    Canvas& kept = Find("Buy").GetOrAdd<Canvas>();
    kept.overrideSorting = true;
    kept.sortOrder = 7;
    const int base = Order();
    Overlay().ShowArrowAndWindow({&Find("Play"), &Find("Buy")}, "TurnOnAutoselect", true, false, true);
    Overlay().ShowWindow("TurnOnAutoselect", true, {&Find("Pause")});
    // A canvas lifted twice keeps the settings it had before the first lift.
    Overlay().ShowArrow({&Find("Buy")}, false, true);
    // All targets share one layer directly above the overlay, whichever call lifted them, and the
    // dialog sits one higher so that no target covers it.
    EXPECT_EQ(Find("Play").Get<Canvas>()->sortOrder, base + 1);
    EXPECT_EQ(Find("Pause").Get<Canvas>()->sortOrder, base + 1);
    EXPECT_EQ(kept.sortOrder, base + 1);
    EXPECT_EQ(Find("Dialog").Get<Canvas>()->sortOrder, base + 2);

    Overlay().Deactivate(false);
    // "Play" had no override before, so its canvas may stay but must no longer sort by itself;
    // "Buy" goes back to exactly 7.
    EXPECT_FALSE(Find("Play").Get<Canvas>()->overrideSorting);
    EXPECT_TRUE(kept.overrideSorting);
    EXPECT_EQ(kept.sortOrder, 7);
    EXPECT_FALSE(Find("Dialog").IsActive());
    // With false the dialog goes at once, but the dark stays active while it fades and is off
    // within half a second.
    EXPECT_TRUE(Find("Dark").IsActive());
    driver->Wait(0.5);
    EXPECT_FALSE(Find("Dark").IsActive());
}

TEST_F(OverlayTest, TheArrowStaysOnItsTargetAndTheDialogByItsArrow) {
    Overlay().ShowArrowAndWindow({&Find("Buy")}, "TurnOnAutoselect", true, true, true);
    driver->Wait(0.5);
    const Rect target = ScreenBounds(Find("Buy"));
    const Rect arrow = ScreenBounds(Find("DownArrow"));
    const Rect dialog = ScreenBounds(Find("Dialog"));
    // The arrow's own position serves as its tip: centred on the target and above its top edge,
    // with the dialog above the arrow in turn.
    const Vec2 fingertip = Find("DownArrow").WorldPosition();
    EXPECT_NEAR(fingertip.x, target.Center().x, 1);
    EXPECT_GT(fingertip.y, target.max.y);
    EXPECT_LT(arrow.min.y, target.max.y + 100);
    EXPECT_GT(dialog.min.y, arrow.max.y);
    EXPECT_EQ(TextOf("Dialog/Text"), Helper::Translate("TurnOnAutoselect"));

    // The arrow follows a target that moves, as in a scrolling list.
    Find("Buy").Parent()->Parent()->position.y -= 200;
    driver->Wait(0.1);
    const Rect moved = ScreenBounds(Find("Buy"));
    // Makes sure that the target really moved; if it had not, the comparison below would hold even
    // for an arrow that never follows.
    ASSERT_LT(moved.max.y, target.max.y - 50);
    // Compares the gap between tip and target before and after the move, not the positions, since
    // both must have shifted equally.
    EXPECT_NEAR(Find("DownArrow").WorldPosition().y - moved.max.y, fingertip.y - target.max.y, 1);
}

TEST_F(OverlayTest, TheBackKeyLeavesTheWindowUnderTheDark) {
    SharedWindowManager::Open<PlainWindow>();
    driver->Wait(0.5);
    // The lifted target is the window's own close button, yet the back key must not close the
    // window while the overlay is up.
    Overlay().ShowArrow({&Find("Plain/Panel/Close")}, true, true);
    driver->Run("key back");
    driver->Wait(0.5);
    EXPECT_TRUE(SharedWindowManager::IsOpened<PlainWindow>());

    Overlay().Deactivate(true);
    // The same key now closes the window, so it was the overlay that held it back.
    driver->Run("key back");
    driver->Wait(0.5);
    EXPECT_THAT(SharedWindowManager::OpenedWindowNames(), IsEmpty());
}

}  // namespace
}  // namespace vantorel
