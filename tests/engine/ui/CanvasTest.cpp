/*
 * Checks how canvases fit the screen and decide what is drawn, in which order, and what the
 * pointer hits. Tests build XML, change live components and then ask the interface again, through
 * VisibleGraphics for drawing and ObjectAt for hits, since the two can disagree: an invisible area
 * may still take the pointer. The last test covers InterfaceNode, which lists what is readable on
 * the screen and whether it can be tapped.
 */
#include "StandIns.h"
#include "engine/ui/CanvasGroup.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

class CanvasTest : public InterfaceTest {
protected:
    // Joins the names from the first drawn to the last, so the last letter is the graphic on top.
    // What is hidden or masked away is missing from it.
    std::string DrawingOrder() {
        std::string names;
        for (const PlacedGraphic& placed : interface.VisibleGraphics()) {
            names += placed.graphic->GetObject().name;
        }
        return names;
    }

    std::string NameAt(Vec2 point) {
        const Object* hit = interface.ObjectAt(point);
        return hit ? hit->name : "";
    }

    // The centre of a 1080 by 1920 screen, where canvas units and pixels are the same size.
    const Vec2 middle{540, 960};
};

TEST_F(CanvasTest, FitsEveryScreenFromItsCreationOn) {
    const Object& canvas = Build("<Canvas/>");
    EXPECT_EQ(canvas.RectSize(), Vec2(1080, 1920));

    // Screen size, expected canvas height, expected bounds in pixels. The canvas stays 1080 wide
    // and grows in height on a tall screen: 540 by 1260 is half scale, so the height is 1260 / 0.5
    // = 2520. On a wide one it becomes a centred column: 1600 by 960 is also half scale, the
    // column is 540 pixels wide and starts at (1600 - 540) / 2 = 530.
    const std::tuple<Vec2, float, Rect> screens[] = {
        {{540, 960}, 1920, {{0, 0}, {540, 960}}},
        {{540, 1260}, 2520, {{0, 0}, {540, 1260}}},
        {{1600, 960}, 1920, {{530, 0}, {1070, 960}}},
    };
    for (const auto& [screen, height, bounds] : screens) {
        input.SetScreenSize(screen);
        RunFrames(1);
        EXPECT_EQ(canvas.RectSize(), Vec2(1080, height));
        EXPECT_EQ(ScreenBounds(canvas), bounds);
        // Local coordinates start at the centre of the canvas, so its top right corner is half its
        // size.
        EXPECT_EQ(ScreenToLocal(canvas, bounds.max), Vec2(540, height / 2));
    }
}

TEST_F(CanvasTest, OnlyBackdropsReachBesideTheColumnOfAWideWindow) {
    input.SetScreenSize({1600, 960});
    Show(R"(<HitArea name="Backdrop" anchor="Fill" coversScreen="true"/><HitArea name="Wide" size="9000 100"/>)");
    EXPECT_EQ(NameAt({800, 480}), "Wide");
    // At half scale Wide would span 4500 pixels and cover the window, but it is cut to the column
    // from 530 to 1070. Only the area with coversScreen is hit beyond that.
    EXPECT_EQ(NameAt({1, 480}), "Backdrop");
    EXPECT_EQ(NameAt({1599, 480}), "Backdrop");
}

TEST_F(CanvasTest, PlacesGraphicsWhereTheirObjectsAre) {
    const Object& canvas = Show(R"(
        <Object anchor="FillTop" size="-100 600" rotation="30" scale="0.5 0.8">
          <BlockText name="Text" anchor="BottomRight" position="-40 25" size="200 80" rotation="45"/>
        </Object>)");
    const Object& text = *canvas.Find("Text");
    const PlacedGraphic& placed = interface.VisibleGraphics().front();
    EXPECT_LT(glm::distance(placed.pose.position, text.WorldPosition()), 0.01f);
    EXPECT_EQ(placed.rect, text.LocalRect());
    // The rect reaches from -200 to 0 across and from 0 to 80 up. The two points lie one unit
    // inside and one unit outside its top edge, so a small error in rotation or scale would show.
    EXPECT_TRUE(placed.Contains(LocalToScreen(text, {-199, 79})));
    EXPECT_FALSE(placed.Contains(LocalToScreen(text, {-199, 81})));
}

TEST_F(CanvasTest, ASubtreeIsLiftedOutOfItsMaskAndOverAnOverlay) {
    Build(R"(<Canvas sortOrder="5"><HitArea name="O" anchor="Fill"/></Canvas>)");
    Object& menu = Show(R"(
        <Canvas size="100" takesPointer="false">
          <RectMask/>
          <HitArea name="A" size="400"/>
          <HitArea name="B" size="400"/>
          <HitArea name="Far" size="10" position="0 500"/>
        </Canvas>)");
    // Far lies outside the mask, which reaches 50 from the centre, so it isn't drawn. O comes last
    // because its canvas has sort order 5.
    EXPECT_EQ(DrawingOrder(), "ABO");

    Canvas& lift = menu.Find("A")->Add<Canvas>();
    lift.overrideSorting = true;
    lift.sortOrder = 6;
    EXPECT_EQ(DrawingOrder(), "BOA");
    // This point is 150 from the centre on both axes: within A, which reaches 200, but outside the
    // mask. A hit proves that the lifted canvas escapes the mask, and also the
    // takesPointer="false" of the canvas around it.
    EXPECT_EQ(NameAt(middle + 150.0f), "A");

    lift.overrideSorting = false;
    EXPECT_EQ(NameAt(middle), "O");
    world.Root().Child(0).SetActive(false);
    // With O gone, A and B are still drawn here, but their canvas takes no pointer.
    EXPECT_EQ(NameAt(middle), "");
    menu.Child(0).Get<Canvas>()->takesPointer = true;
    EXPECT_EQ(NameAt(middle), "B");
    EXPECT_EQ(NameAt(middle + 150.0f), "");
}

TEST_F(CanvasTest, GroupsCombineUnlessTheyIgnoreTheirParents) {
    const Object& canvas = Show(R"(
        <Object name="Outer">
          <CanvasGroup alpha="0.5" interactable="false"/>
          <HitArea name="A" size="100"><CanvasGroup alpha="0.5"/></HitArea>
        </Object>)");
    CanvasGroup& outer = *canvas.Find("Outer")->Get<CanvasGroup>();
    const Object& inner = *canvas.Find("A");
    // Nested groups multiply: 0.5 * 0.5.
    EXPECT_EQ(interface.VisibleGraphics().front().alpha, 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner));

    outer.alpha = 0;
    EXPECT_EQ(DrawingOrder(), "");
    // Alpha 0 stops the drawing but not the hits; for that blocksPointer has to be cleared as
    // well.
    EXPECT_EQ(NameAt(middle), "A");
    outer.blocksPointer = false;
    EXPECT_EQ(NameAt(middle), "");

    // The outer group still has alpha 0 and blocks both pointer and interaction, so what follows
    // rests on the inner group alone.
    inner.Get<CanvasGroup>()->ignoreParents = true;
    EXPECT_EQ(DrawingOrder(), "A");
    EXPECT_EQ(NameAt(middle), "A");
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner));
}

TEST_F(CanvasTest, ListsWhatAPlayerCanReadAndTap) {
    Show(R"(
        <HitArea name="Card" repeat="2" size="200" position="0 {index}000">
          <PressWitness/>
          <BlockText name="Price" text="{index}5" size="50"/>
        </HitArea>
        <HitArea name="Quit" size="100" position="300 0"><ClickWitness/></HitArea>
        <HitArea name="Cover" size="100" position="300 0"/>
        <BlockText text="Faded"><CanvasGroup alpha="0"/></BlockText>
        <BlockText text="Away" size="50" position="600 0"/>)");
    std::vector<std::string> lines;
    for (const InterfaceNode& node : InterfaceNode::List()) {
        lines.push_back(fmt::format("{} {} {}", node.path, node.text.value_or("-"), node.tappable));
    }
    // The second card is centred at 1000, above the screen edge at 960, so its lower part is
    // listed but its centre can't be tapped, and its price is wholly off the screen. Quit lies
    // under Cover, which is itself left out, having neither text nor a witness. Faded is invisible
    // and Away begins at 575, past the edge at 540.
    EXPECT_THAT(lines, testing::ElementsAre("Canvas/Card[0] - true", "Canvas/Card[0]/Price 05 true",
                                            "Canvas/Card[1] - false", "Canvas/Quit - false"));
    EXPECT_EQ(InterfaceNode::Find("Price").rect, (Rect{middle - 25.0f, middle + 25.0f}));
    // A name has to match whole; a part of it finds nothing.
    EXPECT_THROW(InterfaceNode::Find("rice"), std::runtime_error);

    Show(R"(<BlockText name="Price" text="9"/>)");
    // Two canvases now hold a Price, and an ambiguous name throws instead of picking one. A longer
    // path with an index settles it.
    EXPECT_THROW(InterfaceNode::Find("Price"), std::runtime_error);
    EXPECT_EQ(InterfaceNode::Find("Canvas[1]/Price").text, "9");
}

}  // namespace
}  // namespace vantorel
