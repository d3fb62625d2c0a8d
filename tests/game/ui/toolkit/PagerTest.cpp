/*
 * Drives the pager, whose screens slide sideways under a tab bar, along with the nested lists,
 * drop-down and badges on the "Pagers" page. Stroke presses and moves without letting go, so a
 * test can look at the state in mid-swipe or disturb it; LetGo then releases and waits for the
 * slide to end. Arrivals come from the bar's OnButtonPressed, and ExpectAtRestOn checks that bar,
 * screens and highlight agree on one screen. Finger positions are in pixels while sizes are in
 * canvas units, hence the factor of two in many numbers.
 */
#include "WidgetTest.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Label.h"
#include "game/onboarding/OnboardingOverlay.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/buttons/DropDownMenu.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/scrolling/CustomScrollRect.h"
#include "game/ui/toolkit/scrolling/TabBar.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

// These are positions in the bar and must match the order of NAMES in ExpectAtRestOn; index 0 is
// the road.
constexpr int BAG = 1;
constexpr int HOME = 2;
constexpr int PROFILE = 3;
constexpr int SETTINGS = 4;
const Vec2 MIDDLE{270, 480};

/// On a screen of 540 x 960, where a pixel is two canvas units.
class PagerTest : public WidgetTest {
protected:
    void SetUp() override {
        ShowPage("Pagers");
        bar = &Get<TabBar>("TabBar");
        bar->OnButtonPressed.Subscribe(this, [this](int screen) { arrivals.push_back(screen); });
    }

    /// Leaves the finger down.
    void Stroke(Vec2 from, const std::vector<Vec2>& moves) {
        driver->Press(from);
        for (const Vec2& move : moves) {
            // The moves are relative and add up in the local copy of from, so {-40, 0} twice ends
            // 80 pixels to the left.
            driver->Move(from += move);
        }
    }

    void LetGo() {
        driver->Release();
        driver->Wait(1);
    }

    // Call it only when the slide has had time to end, because positions must match within 0.01
    // pixel. Exactly one screen may be visible and take the pointer; the other four need alpha 0,
    // so a half-finished slide fails here.
    void ExpectAtRestOn(int screen) {
        constexpr std::array NAMES{"Road", "Bag", "Home", "Profile", "Settings"};
        EXPECT_EQ(bar->GetCurrentScreen(), screen);
        EXPECT_NEAR(ScreenBounds(Find(NAMES[screen])).min.x, ScreenBounds(Find("Menu")).min.x, 0.01);
        EXPECT_NEAR(ScreenBounds(Find("TabBar/Highlight")).min.x, ScreenBounds(bar->GetButton(screen)).min.x, 0.01);
        for (int index = 0; index < std::ssize(NAMES); ++index) {
            EXPECT_EQ(Get<Canvas>(NAMES[index]).takesPointer, index == screen);
            EXPECT_EQ(Get<CanvasGroup>(NAMES[index]).alpha, index == screen ? 1 : 0);
            // One wide tab and four narrow ones fill the width: 312 + 4 * 192 = 1080 units, or 540
            // pixels.
            EXPECT_FLOAT_EQ(bar->GetButton(index).size.x, index == screen ? 312 : 192);
        }
    }

    Ref<TabBar> bar;
    std::vector<int> arrivals;
};

TEST_F(PagerTest, ASwipeSnapsToTheScreenItWasHeadingFor) {
    // The last direction decides, not the distance from the start: "turning back" ends 190 pixels
    // to the left but last moved right, so it returns to the home screen. "Too short" totals 14
    // pixels and doesn't count as a swipe, and beyond the last screen there is nowhere to go.
    const struct {
        const char* what;
        int from;
        std::vector<Vec2> moves;
        int to;
    } swipes[] = {
        {"to the left", HOME, {{-40, 0}, {-40, 0}}, PROFILE},
        {"to the right, in one movement", HOME, {{80, 0}}, BAG},
        {"too short", HOME, {{-12, 0}, {-2, 0}}, HOME},
        {"turning back", HOME, {{-100, 0}, {-100, 0}, {10, 0}}, HOME},
        {"across the start", HOME, {{-100, 0}, {200, 0}}, BAG},
        {"past the end", SETTINGS, {{-100, 0}, {-100, 0}}, SETTINGS},
    };
    for (const auto& swipe : swipes) {
        SCOPED_TRACE(swipe.what);
        bar->SwitchScreen(swipe.from, true);
        // Drops whatever the jump to the starting screen reported, so that only the swipe's own
        // arrivals are counted.
        arrivals.clear();
        Stroke(MIDDLE, swipe.moves);
        LetGo();
        ExpectAtRestOn(swipe.to);
        // One arrival is reported per swipe, even when it ends on the screen where it began.
        EXPECT_THAT(arrivals, ElementsAre(swipe.to));
    }
}

TEST_F(PagerTest, TheBarFollowsTheFinger) {
    // The first 10 pixels are the drag threshold.
    Stroke({500, 480}, {{-20, 0}, {-260, 0}});
    // The finger moved 280 pixels; less the threshold of 10 that is 270, half a screen. So the
    // highlight stands midway between tabs 2 and 3, and both tabs are (312 + 192) / 2 = 252 wide.
    EXPECT_FLOAT_EQ(Find("TabBar/Highlight").position.x, 2.5f * 192);
    EXPECT_FLOAT_EQ(bar->GetButton(HOME).size.x, 252);
    EXPECT_FLOAT_EQ(bar->GetButton(PROFILE).size.x, 252);
    EXPECT_FLOAT_EQ(Get<Label>("ProfileTab/Text").color.a, 0.5f);
    // The finger is still down here; while the screens are being dragged, their buttons can't be
    // tapped.
    EXPECT_FALSE(InterfaceNode::Find("Play").tappable);
}

TEST_F(PagerTest, TabsLeadToAllowedScreensAndAPressCutsTheSlideShort) {
    EXPECT_TRUE(TabBar::AllBarsInitialized);
    driver->Tap("Tab2");
    driver->Tap("Tab4");
    // This press meets the slide to tab 4 in progress and ends it, so the arrival is already
    // reported before any waiting. The tap on "Tab2" reported nothing, as the pager was there
    // already.
    driver->Tap(MIDDLE);
    EXPECT_THAT(arrivals, ElementsAre(SETTINGS));
    driver->Wait(1);
    ExpectAtRestOn(SETTINGS);

    bar->SetAllowedScreens({BAG, PROFILE, SETTINGS});
    driver->Tap("Tab2");
    Stroke(MIDDLE, {{100, 0}, {100, 0}});
    LetGo();
    ExpectAtRestOn(SETTINGS);
    driver->Tap("Tab1");
    driver->Wait(1);
    ExpectAtRestOn(BAG);
    // A tab jumps directly, so the previous screen is the one left behind, not those passed on the
    // way.
    EXPECT_EQ(bar->GetPreviousScreen(), SETTINGS);
}

TEST_F(PagerTest, ATabAnticipatesTheScreensThatItsSlideShows) {
    // Looks for three of the five screens only, so the road and the settings never show up in the
    // result. The set sorts the names, which makes the comparison independent of drawing order.
    const auto anticipated = [] {
        std::set<std::string> screens;
        for (const PlacedGraphic& placed : Interface::I->AnticipatedGraphics()) {
            for (const char* screen : {"Bag", "Home", "Profile"}) {
                if (placed.graphic->GetObject().IsWithin(Find(screen))) {
                    screens.insert(screen);
                }
            }
        }
        return screens;
    };
    bar->SwitchScreen(SETTINGS);
    // Sliding from the home screen to the settings brings the profile into view on the way; the
    // home screen is visible already and isn't announced.
    EXPECT_THAT(anticipated(), ElementsAre("Profile"));
    driver->Wait(1);
    // Beyond the bag, the road's edge shows at the end.
    bar->SwitchScreen(BAG);
    EXPECT_THAT(anticipated(), ElementsAre("Bag", "Home", "Profile"));
    driver->Wait(1);
    ExpectAtRestOn(BAG);
    // At rest nothing is left to anticipate.
    EXPECT_THAT(anticipated(), ElementsAre());
}

TEST_F(PagerTest, ASwipeAlwaysFinishes) {
    Add(R"(<Object template="ui/onboarding"/>)");
    // Each upset strikes while the finger is down. The one that destroys "Play" has to stay last,
    // because every round starts its stroke on that button.
    const std::pair<std::function<void()>, int> upsets[] = {
        {[this] { bar->SetAllowedScreens({HOME}); }, HOME},
        {[] { OnboardingOverlay::I->ShowWindow("", false); }, PROFILE},
        {[] { Find("Play").Destroy(); }, PROFILE},
    };
    for (const auto& [upset, screen] : upsets) {
        // Undoes what the previous round left, a narrowed list or an open overlay, before jumping
        // back to the home screen.
        bar->SetAllowedScreens({0, 1, 2, 3, 4});
        OnboardingOverlay::I->Deactivate();
        bar->SwitchScreen(HOME, true);
        Stroke(Driver::CenterOf("Play"), {{-50, 0}, {-50, 0}});
        upset();
        driver->Move({100, 700});
        LetGo();
        ExpectAtRestOn(screen);
    }
}

TEST_F(PagerTest, AListenerMayLockThePagerOnArrival) {
    // This listener changes the bar from inside its own report, so the bar must cope with a new
    // list of allowed screens while it is still announcing the arrival.
    bar->OnButtonPressed.Subscribe(this, [this](int screen) { bar->SetAllowedScreens({screen}); });
    Stroke(MIDDLE, {{-40, 0}, {-40, 0}});
    LetGo();
    ExpectAtRestOn(PROFILE);

    bar->SetAllowedScreens({0, 1, 2, 3, 4});
    driver->Tap("Tab4");
    // Cuts the slide short, so the locking listener is also run on the way through a press and not
    // only at the end of a swipe.
    driver->Tap(MIDDLE);
    driver->Wait(1);
    ExpectAtRestOn(SETTINGS);
    EXPECT_THAT(arrivals, ElementsAre(PROFILE, SETTINGS));
}

TEST_F(PagerTest, NestedViewsEachTakeTheirDirectionAndADragIsNoTap) {
    bar->SwitchScreen(BAG, true);
    int taps = 0;
    for (CustomButton* row : Find("ClubList").GetAllInChildren<CustomButton>()) {
        row->OnTap.Subscribe(this, [&taps] { ++taps; });
    }
    const Object& rows = Find("ClubList/Rows");

    // Mostly vertical, so the list takes the drag and the pager stays put in spite of the 60
    // pixels sideways.
    driver->Drag(Driver::CenterOf("Club5"), Driver::CenterOf("Club5") + Vec2(60, -200));
    driver->Wait(1);
    const float scrolled = rows.position.y;
    // 200 pixels less the threshold of 10 are 190, which make 380 canvas units.
    EXPECT_NEAR(scrolled, 380, 5);
    ExpectAtRestOn(BAG);

    // The first movement is mostly sideways and settles who owns the drag; the 200 pixels
    // downwards that follow must not scroll the list.
    Stroke(Driver::CenterOf("Club5"), {{-40, 5}, {-40, -200}});
    LetGo();
    EXPECT_EQ(rows.position.y, scrolled);
    EXPECT_EQ(Get<TabBar>("TabStrip").GetCurrentScreen(), 0);
    ExpectAtRestOn(HOME);
    EXPECT_EQ(taps, 0);

    bar->SwitchScreen(BAG, true);
    driver->Tap("Club5");
    // Without a drag the same row does report, so the zero above wasn't due to a missing
    // subscription.
    EXPECT_EQ(taps, 1);
    driver->Tap("Page1");
    driver->Wait(1);
    EXPECT_TRUE(InterfaceNode::Find("Ball0").tappable);
}

TEST_F(PagerTest, ScreensFollowAResizedWindow) {
    // One tall and one wide screen; the pager must stay on its screen and give it the new size
    // without another switch.
    for (const glm::ivec2& size : {glm::ivec2(1080, 2340), glm::ivec2(1400, 800)}) {
        Input::I->SetScreenSize(size);
        driver->RunFrames(2);
        ExpectAtRestOn(HOME);
        EXPECT_EQ(Find("Home").RectSize(), Find("Pager").RectSize());
    }
    // Changes the pager alone, with the window size untouched, so the screens must follow their
    // container too.
    Find("Pager").size.x = -200;
    driver->RunFrames(2);
    EXPECT_NEAR(ScreenBounds(Find("Home")).max.x, ScreenBounds(Find("Pager")).max.x, 0.01);
}

TEST_F(PagerTest, ADropDownClosesAtTheNextReleaseAnywhere) {
    std::vector<int> chosen;
    Get<DropDownMenu>("DropDown").ItemSelected.Subscribe(this, [&chosen](int index) { chosen.push_back(index); });
    // The next tap closes the menu whether it lands on an item, on the menu's own button, which
    // must not open it again, or on something else.
    for (const char* target : {"Newest", "DropDown", "Play"}) {
        driver->Tap("DropDown");
        driver->Wait(1);
        EXPECT_EQ(Find("Items").size.y, 360);
        driver->Tap(target);
        driver->Wait(1);
        EXPECT_EQ(Find("Items").size.y, 0) << target;
    }
    // Three rounds give a single choice: only the tap on an item selects, and its index is 2.
    EXPECT_THAT(chosen, ElementsAre(2));
    EXPECT_EQ(TextOf("DropDown/Face/Content/Text"), "Newest first");
}

TEST_F(PagerTest, ABadgeFlashesOnlyWhenItAppearsAndTheProfilesIsMirrored) {
    using enum InGameNotifications::IDs;
    InGameNotifications& badges = *InGameNotifications::I;
    // A reference to the live field, so each later read sees the current alpha.
    const float& alpha = Get<CanvasGroup>("TopBadge").alpha;
    badges.RegisterNotification(Profile, 3);
    badges.RegisterNotification(EqHat);
    driver->Wait(0.5);
    EXPECT_LT(alpha, 0.2);
    driver->Wait(1);
    badges.RegisterNotification(Profile);
    // The badge is visible already, so for a whole second its alpha must not dip below 1; a dip
    // would be a second flash.
    EXPECT_FALSE(driver->WaitUntil([&] { return alpha < 1; }, 1));
    EXPECT_EQ(TextOf("ProfileTab/Icon/Badge/Count"), "4");
    badges.ClearNotifications(Profile, 4);
    driver->Wait(0.5);
    EXPECT_EQ(alpha, 0);
}

}  // namespace
}  // namespace vantorel
