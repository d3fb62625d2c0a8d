/*
 * Plays pointer input into a scroll view and a slider and checks where they come to rest and what
 * they report. The scroll tests watch one number, the vertical offset of the content, which grows
 * as the list moves up, while the normalized position runs the other way, from 1 at the top to 0
 * at the bottom. Gestures only queue or play input; coasting and springing back need the frames
 * run after them.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

/// A view 1000 high on a list 5000 high.
class ScrollViewTest : public InterfaceTest {
protected:
    // Ten rows of 500 in a view of 1000 leave offsets from 0 to 4000. The members below are
    // references into this tree and must be declared after it, in this order.
    Object& canvas = Build(R"(
        <Canvas><ScrollView size="600 1000">
          <Column anchor="FillTop" fit="Height"><HitArea size="600 500" repeat="10"/></Column>
        </ScrollView></Canvas>)");
    ScrollView& view = *canvas.Child(0).Get<ScrollView>();
    // A live reference: reading it gives the current scroll offset, and writing it moves the
    // content without going through the view.
    float& offset = view.content->position.y;
    const Vec2 middle{540, 960};

    void SetUp() override { RunFrames(1); }

    void Wheel(float notches) {
        // The wheel acts on whatever lies under the pointer, so the pointer has to be over the
        // list first.
        input.PushMove(middle);
        input.PushWheel(notches);
        RunSeconds(1);
    }
};

TEST_F(ScrollViewTest, FollowsTheFingerOnItsOwnAxisAndStaysWhereItRested) {
    input.SetScreenSize({540, 960});
    RunFrames(1);
    Drag(middle / 2.0f, {0, 210});
    Drag(middle / 2.0f, {200, 0});
    RunSeconds(1);
    // On this half-size screen 210 pixels are 420 units, of which the first 20 go into the drag
    // threshold. The sideways drag adds nothing.
    EXPECT_EQ(view.content->position, Vec3(0, 400, 0));
    EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0.9f);
}

TEST_F(ScrollViewTest, AFlingCoastsEvenWhilePausedUntilItIsCaughtOrSpent) {
    GameTime::I->scale = 0;
    Fling(middle, {0, 300});
    EXPECT_NEAR(view.velocity.y, 1800, 100);
    RunFrames(10);
    Tap(middle);
    const float caught = offset;
    // The finger moved only 300, so the rest was coasting, with the time scale at 0.
    EXPECT_GT(caught, 500);
    RunSeconds(1);
    EXPECT_EQ(offset, caught);

    Fling(middle, {0, 300});
    RunSeconds(3);
    // The distance is that of the drag and the coasting together.
    EXPECT_NEAR(offset - caught, 1080, 50);
    EXPECT_EQ(view.velocity, Vec2(0));
}

TEST_F(ScrollViewTest, ElasticEndsResistAndSpringBackWhileClampedOnesHold) {
    Press(middle);
    MoveBy({0, -420}, 5);
    // Past the top end the content gives way only in part: without resistance the drag of 420
    // would bring it to about -400.
    EXPECT_THAT(offset, testing::AllOf(testing::Lt(-100), testing::Gt(-250)));
    Release();

    Press(middle);
    const float regrabbed = offset;
    MoveBy({0, -21});
    // The move barely passes the drag threshold, so content caught while stretched must stay where
    // it was and not jump.
    EXPECT_NEAR(offset, regrabbed, 1);
    Release();
    RunSeconds(1);
    EXPECT_EQ(offset, 0);

    // 0.1 is offset 3600, close enough to the lower end for the fling to pass 4000 and spring
    // back.
    view.SetVerticalPosition(0.1f);
    Fling(middle, {0, 400});
    RunSeconds(1.5);
    EXPECT_EQ(offset, 4000);

    view.movement = ScrollView::Movement::Clamped;
    Fling(middle, {0, 400});
    EXPECT_EQ(offset, 4000);
}

TEST_F(ScrollViewTest, ReportsEveryMovementOnceWhoeverMadeIt) {
    std::vector<float> reports;
    view.Moved.Subscribe(this, [&reports](Vec2 position) { reports.push_back(position.y); });
    offset = 1000;
    RunFrames(3);
    view.content->AddChild("Late").size = Vec2(1000);
    view.SetVerticalPosition(0);
    // The added child makes the content 6000 high and the range 5000, and the position set in the
    // same frame already counts it.
    EXPECT_EQ(offset, 5000);
    RunFrames(3);
    // Offset 1000 of 4000 is 1 - 0.25 = 0.75. The quiet frames after a movement add no further
    // reports.
    EXPECT_THAT(reports, testing::ElementsAre(0.75f, 0));
}

TEST_F(ScrollViewTest, AShortListRestsAtItsPivot) {
    // Leaves one row of 500 active, less than the height of the view, so there is nothing to
    // scroll.
    for (int row = 1; row < view.content->ChildCount(); ++row) {
        view.content->Child(row).SetActive(false);
    }
    Fling(middle, {0, 300});
    RunSeconds(1);
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0));
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEndsButNotThroughALiftedRow) {
    Wheel(3);
    EXPECT_EQ(offset, 0);
    Wheel(-1);
    EXPECT_NEAR(offset, 220, 0.01f);
    // At offset 220 the middle of the view shows the list at 500 + 220 = 720, which is in this
    // row, from 500 to 1000. Its own sorting canvas lifts it out of the view, so the wheel over it
    // no longer scrolls.
    view.content->Child(1).Add<Canvas>().overrideSorting = true;
    Wheel(-1);
    EXPECT_NEAR(offset, 220, 0.01f);
}

using SliderTest = InterfaceTest;

TEST_F(SliderTest, PicksValuesInItsRange) {
    Object& object = Show(R"(
        <Slider size="400 80" minValue="-10" maxValue="10" wholeNumbers="true" fill="#Fill" handle="#Handle">
          <Object name="Fill" anchor="Fill"/><Object name="Handle"/>
        </Slider>)")
                         .Child(0);
    std::vector<float> values;
    object.Get<Slider>()->Changed.Subscribe(this, [&values](float value) { values.push_back(value); });
    // The slider has 20 steps on 400 units. 104 right of the centre is 304 / 20 - 10 = 5.2,
    // rounded to 5, and the fill and the handle snap to that step: 300 wide and 100 from the
    // centre.
    Press(CenterOf(object) + Vec2(104, 0));
    EXPECT_EQ(object.Find("Fill")->RectSize().x, 300);
    EXPECT_EQ(object.Find("Handle")->LocalPosition().x, 100);
    MoveBy({2, 0});
    MoveBy({8, 0});
    MoveBy({-900, 0});
    Release();
    object.Add<CanvasGroup>().interactable = false;
    Tap(CenterOf(object));
    // The move to 106 gives 5.3, still 5, and reports nothing; 114 gives 5.7 and so 6; the long
    // move left stops at the minimum. The tap at the centre would give 0, but the group has
    // switched the slider off.
    EXPECT_THAT(values, testing::ElementsAre(5, 6, -10));
}

}  // namespace
}  // namespace vantorel
