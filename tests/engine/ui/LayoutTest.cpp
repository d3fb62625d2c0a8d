#include "StandIns.h"
#include "engine/ui/layout/LineLayout.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

using LayoutTest = InterfaceTest;

/// "left,top widthxheight" from the top left of `frame`.
std::string BoxIn(const Object& frame, const Object& object) {
    const Rect outer = ScreenBounds(frame);
    const Rect box = ScreenBounds(object);
    // Screen y grows upward, so the distance from the top is the difference of the two upper
    // edges.
    return fmt::format("{},{} {}x{}", box.min.x - outer.min.x, outer.max.y - box.max.y, box.Size().x, box.Size().y);
}

/// The object's size, then each of its active children.
std::string Boxes(const Object& object) {
    // This is the object's own unscaled size, while the children are measured by their bounds on
    // the screen, scale included.
    std::string text = fmt::format("{}x{}", object.RectSize().x, object.RectSize().y);
    for (const auto& child : object.Children()) {
        text += child->IsActive() ? " | " + BoxIn(object, *child) : "";
    }
    return text;
}

TEST_F(LayoutTest, SettlesInOneFrameAndStaysSo) {
    // In the first case the children need 40 + 10 + 50 = 100 of 300, so they start at 100. In the
    // second, padding is left, top, right, bottom: the first child ends 3 from the right and 4
    // from the bottom, at 57,256, and reverse stacks the next one above it. Flexible widths share
    // what is left: 300 splits 1 to 2. Twelve characters in a width of 50 make three lines, 60
    // high, so that column is 5 + 60 + 30 + 5 = 100.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"(<Row size="300 100" spacing="10"><Object size="40"/><Object size="50 20" pivot="0 1"/></Row>)",
         "300x100 | 100,30 40x40 | 150,40 50x20"},
        {R"(<Column size="100 300" padding="1 2 3 4" align="BottomRight" reverse="true">
              <Object size="40"/><Object size="9" active="false"/><Object size="20"/></Column>)",
         "100x300 | 57,256 40x40 | 77,236 20x20"},
        {R"(<Row size="400 100" stretch="true"><Object size="100"/>
              <Object><LayoutItem flexible="1"/></Object><Object><LayoutItem flexible="2"/></Object>
              <Object anchor="Fill"><LayoutItem ignoreLayout="true"/></Object></Row>)",
         "400x100 | 0,0 100x100 | 100,0 100x100 | 200,0 200x100 | 0,0 400x100"},
        {R"(<Row size="210 50" share="true" spacing="10"><Object anchor="FillHeight" repeat="2"/></Row>)",
         "210x50 | 0,0 100x50 | 110,0 100x50"},
        {R"(<Row size="200 40" spacing="10" fitChildren="Both"><HitArea size="40"/><BlockText text="12345"/></Row>)",
         "200x40 | 50,0 40x40 | 100,10 50x20"},
        {R"(<Column size="60 0" padding="5" fit="Height" stretch="true" fitChildren="Height">
              <BlockText text="123456789012"/><Row fit="Height"><Object size="30"/></Row></Column>)",
         "60x100 | 5,5 50x60 | 5,65 50x30"},
        {R"(<Grid size="320 0" cellSize="100 50" spacing="10" fit="Height"><Object repeat="4"/></Grid>)",
         "320x110 | 0,0 100x50 | 110,0 100x50 | 220,0 100x50 | 0,60 100x50"},
        {R"(<Grid columns="2" cellSize="100" fit="Both" alignLastLine="true"><Object repeat="3"/></Grid>)",
         "200x200 | 0,0 100x100 | 100,0 100x100 | 50,100 100x100"},
        {R"(<Grid size="10" padding="4" fit="Height"/>)", "10x8"},
        {R"(<BlockText text="123"><Fitter/></BlockText>)", "30x20"},
        {R"(<Object><Fitter around="#Text" padding="10" maxSize="120 999"/>
              <BlockText name="Text" text="123456789012345" anchor="Fill"/></Object>)",
         "120x60 | 10,10 100x40"},
    };
    for (const auto& [xml, expected] : cases) {
        const Object& layout = Show(xml).Child(0);
        EXPECT_EQ(Boxes(layout), expected) << xml;
        RunFrames(2);
        // The same result after two more frames shows that the layout doesn't creep or swing
        // between two answers.
        EXPECT_EQ(Boxes(layout), expected) << xml;
    }
}

TEST_F(LayoutTest, FollowsChangesButNotScaleAndOnlyWhileEnabled) {
    Object& row = Show(R"(<Row fit="Both"><Object size="40" repeat="3"/></Row>)").Child(0);
    row.Child(0).SetActive(false);
    row.Child(1).scale = Vec3(2);
    row.SetActive(false);
    // Lays out at once, without a frame, and even though the row is switched off.
    Interface::LayOutNow(row);
    // The two active children give 80. The doubled one spreads 20 beyond its 40 by 40 place on all
    // sides, but its neighbour stays at 40, as if it weren't scaled.
    EXPECT_EQ(Boxes(row), "80x40 | -20,-20 80x80 | 40,0 40x40");

    row.SetActive(true);
    row.Get<Row>()->SetEnabled(false);
    row.Child(1).Destroy();
    RunFrames(1);
    // With the Row component disabled the gap left by the destroyed child isn't closed, and the
    // size stays as it was.
    EXPECT_EQ(Boxes(row), "80x40 | 40,0 40x40");
}

}  // namespace
}  // namespace vantorel
