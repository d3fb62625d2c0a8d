/*
 * Sends presses, moves and releases to objects with witness components and compares the order in
 * which these hear of them. The witnesses append to one static text, which Heard returns and
 * empties, so a comparison covers only what happened since the last one.
 */
#include "StandIns.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

class PointerTest : public InterfaceTest {
protected:
    static std::string Heard() { return std::exchange(Witness::heard, {}); }
    // Throws away what an earlier test may have left in the shared text.
    void SetUp() override { Heard(); }

    const Vec2 middle{540, 960};
};

TEST_F(PointerTest, ADragBeginsAtAThresholdInCanvasUnitsAndEndsTheClick) {
    input.SetScreenSize({540, 960});
    Show(R"(<Object name="B"><PressWitness/><ClickWitness/><DragWitness/><HitArea size="400"/></Object>)");
    Press(middle / 2.0f);
    MoveBy({9, 0});
    Release();
    // At half scale 9 pixels are 18 canvas units, still a click, while the 11 below are 22 and
    // begin a drag. Once a drag has begun, the release brings no click.
    EXPECT_EQ(Heard(), "B.down B.potential B.up B.click");

    Press(middle / 2.0f);
    MoveBy({11, 0});
    MoveBy({-2000, 0});
    Release();
    EXPECT_EQ(Heard(), "B.down B.potential B.begin B.drag B.drag B.end B.up");
}

TEST_F(PointerTest, AClickBubblesButNeverPastAButton) {
    Show(R"(
        <HitArea name="Window" anchor="Fill">
          <ClickWitness/>
          <HitArea size="600"><HitArea name="B" size="100"><PressWitness/></HitArea></HitArea>
        </HitArea>)");
    Tap(middle);
    // B hears presses but no clicks, yet it still keeps the click from reaching Window.
    EXPECT_EQ(Heard(), "B.down B.up");
    Tap(middle + 200.0f);
    // 200 from the middle is outside B but within the area of 600, which has no witness, so the
    // click goes up to Window.
    EXPECT_EQ(Heard(), "Window.click");
    Drag(middle + 200.0f, Vec2(-200));
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, APressPassesToThePagerThatTakesTheDrag) {
    Show(
        R"(<Object name="P"><PressWitness/><DragWitness/><HitArea name="B" size="99"><PressWitness/></HitArea></Object>)");
    Press(middle);
    MoveBy({30, 0});
    Release();
    // B has the press until the drag begins. Then it gets its up, and P gets a down of its own
    // before the drag.
    EXPECT_EQ(Heard(), "B.down P.potential B.up P.down P.begin P.drag P.end P.up");
}

TEST_F(PointerTest, AGestureOutlivesHidingDestructionAndLostFocus) {
    Object& button = Show(R"(<HitArea name="B" size="99"><PressWitness/><ClickWitness/></HitArea>)").Child(0);
    Press(middle);
    button.SetActive(false);
    Release();
    Tap(middle);
    // The press that began before hiding runs to its end, click included. The tap after it finds
    // no button.
    EXPECT_EQ(Heard(), "B.down B.up B.click");

    button.SetActive(true);
    Press(middle);
    input.PushFocus(false);
    RunFrames(1);
    // Losing the focus ends the press with "lost", without an up or a click.
    EXPECT_EQ(Heard(), "B.down B.lost");

    input.PushFocus(true);
    button.Add<DragWitness>();
    Press(middle);
    button.Destroy();
    RunFrames(1);
    MoveBy({100, 0});
    Release();
    // The move is long enough to begin a drag, but after the destruction neither it nor the
    // release has anyone to reach.
    EXPECT_EQ(Heard(), "B.down B.potential");
}

}  // namespace
}  // namespace vantorel
