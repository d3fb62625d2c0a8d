/*
 * Renders small XML interfaces through a hidden window and checks the pixels, batches and loaded
 * atlas bytes that result. Paint rebuilds the world on a black backdrop and calls Repaint, which
 * collects the draw list, paints it and reads the picture back into a bitmap; At then looks up a
 * pixel by canvas position. Tests change objects between repaints to see what the next frame makes
 * of them. The atlas tests depend on the exact order of repaints, clock steps and page releases,
 * since recent frames decide what is decoded or freed.
 */
#include "engine/platform/AppWindow.h"
#include "engine/platform/Clock.h"
#include "engine/render/flat/Atlas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/InterfacePainter.h"
#include "engine/ui/graphics/Shine.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

// At half a pixel a unit the canvas is 1080 by 1920 units, so its edges lie 540 and 960 units from
// the centre.
const glm::ivec2 SCREEN{540, 960};
constexpr Pixel WHITE_PIXEL{255, 255, 255, 255};
constexpr Pixel BLACK_PIXEL{0, 0, 0, 255};

// Lets red, green and blue each differ by up to 3, so 127 and 128 both pass for half of 255. Alpha
// is not compared, which is why some wanted pixels give none.
MATCHER_P(IsNear, wanted, testing::PrintToString(wanted)) {
    return std::max({std::abs(arg.r - wanted.r), std::abs(arg.g - wanted.g), std::abs(arg.b - wanted.b)}) <= 3;
}

/// Real frames at half a pixel a canvas unit.
class PaintingTest : public InterfaceTest {
protected:
    /// Shows only `xml`, on black.
    Object& Paint(std::string_view xml) {
        world.Clear();
        // The backdrop is the canvas's Child(0), so tests reach the first element of their own XML
        // as Child(1).
        Object& canvas = Show(fmt::format(R"(<Image anchor="Fill" color="#000000"/>{})", xml));
        Repaint();
        return canvas;
    }

    void Repaint() {
        // Painting draws what was last collected, so a change to the scene shows only after
        // collecting again. The frame is read last and replaces the one before; a test that
        // compares two frames must copy the first.
        painter.Collect();
        painter.Paint();
        frame = Gpu::ReadFrame(SCREEN);
    }

    /// Until a size that has just been drawn is decoded and loaded.
    void Settle() {
        // Runs one frame more than SETTLING_FRAMES, because the sharper level lands in the frame
        // after the size has held that long.
        for (std::uint64_t frame = 0; frame <= Atlas::SETTLING_FRAMES; ++frame) {
            Repaint();
        }
    }

    /// What the sprite's page takes, drawn alone at its size; the atlas is empty again after.
    std::size_t BytesOf(std::string_view sprite) {
        Paint(fmt::format(R"(<Image sprite="{}"/>)", sprite));
        // This is the atlas's total, so it is the sprite's own page only if nothing was loaded
        // before the call.
        const std::size_t bytes = Atlas::I->LoadedBytes();
        // An empty canvas has to be drawn first: a page that the last frame used would not be idle
        // and would survive the release.
        Paint("");
        Atlas::I->ReleaseIdlePages(0);
        EXPECT_EQ(Atlas::I->LoadedBytes(), 0u);
        return bytes;
    }

    /// In canvas units from the centre, y up.
    Pixel At(Vec2 point) const {
        // The point (120, 0) lands on pixel ((540 + 120) / 2, 960 / 2) = (330, 480). The y is
        // negated because the frame's rows run downwards.
        const glm::ivec2 pixel = (Vec2(SCREEN) + Vec2(point.x, -point.y)) / 2.0f;
        return frame.At(pixel.x, pixel.y);
    }

    // Members are built in this order and destroyed in reverse, so the window is there before the
    // Gpu and the painter and outlives both.
    AppWindow window{"Test", SCREEN, AppWindow::Mode::Hidden};
    Gpu gpu;
    InterfacePainter painter;
    Bitmap frame;
};

TEST_F(PaintingTest, ShapesCoverWhatTheyShould) {
    // The tiled circles are 256 wide and start at -320, so x = -64 is the seam between two, where
    // nothing is drawn at a height of 100. An offset of 128, half a tile, brings a circle's middle
    // there instead.
    const struct {
        const char* xml;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {R"(<Image sprite="circle"/>)", {120, 0}, {120, 120}},
        {R"(<Image sprite="rounded" size="800 400"/>)", {370, 190}, {398, 198}},
        {R"(<Image sprite="rounded" size="20 400"/>)", {0, 180}, {14, 0}},
        {R"(<Image sprite="circle" size="800 200" fit="Contain"/>)", {90, 0}, {110, 0}},
        {R"(<Image sprite="circle" size="800 200" fit="Cover"/>)", {370, 90}, {0, 110}},
        {R"(<Image sprite="circle" size="640 256" fit="Tile"/>)", {310, 0}, {-64, 100}},
        {R"(<Image sprite="circle" size="640 256" fit="Tile" tileOffset="128 0"/>)", {-64, 100}, {330, 0}},
        {R"(<Image size="400" fillAmount="0.25"/>)", {-110, 0}, {-90, 0}},
        {R"(<Image size="400" fillAmount="0.25" fillMethod="Vertical" fillReversed="true"/>)", {0, 110}, {0, 90}},
        {R"(<Image size="400" fillAmount="0.125" fillMethod="Radial"/>)", {90, 110}, {110, 90}},
        {R"(<Image size="400" fillAmount="0.625" fillMethod="Radial"/>)", {-90, -110}, {-110, -90}},
        {R"(<Image size="400" fillAmount="0.25" fillMethod="Radial" fillReversed="true"/>)", {-90, 90}, {90, 90}},
        {R"(<Image size="400"><Taper bottomFactor="0 1"/></Image>)", {90, 0}, {110, 0}},
        {R"(<Image size="400 20" rotation="45"/>)", {100, 100}, {100, -100}},
        {R"(<Object size="200" position="0 300"><RectMask/><Image size="900"/></Object>)", {0, 210}, {0, 190}},
    };
    for (const auto& [xml, inside, outside] : cases) {
        Paint(xml);
        EXPECT_THAT(At(inside), IsNear(WHITE_PIXEL)) << xml;
        EXPECT_THAT(At(outside), IsNear(BLACK_PIXEL)) << xml;
    }
}

// Over black, half of #FF8000 gives (128, 64, 0), and white in a group of alpha 0.25 gives 64. The
// centre of a gradient from red to blue is half of both, and additive green over red adds up to
// yellow.
TEST_F(PaintingTest, ColorsBlend) {
    const std::pair<const char*, Pixel> cases[] = {
        {R"(<Image sprite="circle" color="#FF8000 0.5"/>)", {128, 64, 0}},
        {R"(<Image sprite="white" size="200"><CanvasGroup alpha="0.25"/></Image>)", {64, 64, 64}},
        {R"(<Image size="800" color="#FF0000" bottomColor="#0000FF"/>)", {128, 0, 128}},
        {R"(<Image size="90" color="#FF0000"/><Image size="90" color="#00FF00" additive="true"/>)", {255, 255, 0}},
    };
    for (const auto& [xml, wanted] : cases) {
        Paint(xml);
        EXPECT_THAT(At({0, 0}), IsNear(wanted)) << xml;
    }
    Paint(R"(<Image sprite="button_green" size="400" grey="true"/>)");
    const Pixel grey = At({0, 0});
    EXPECT_GT(grey.r, 100);
    // The exact brightness is left open: the pixel is compared with its own red channel, so only
    // equal channels pass.
    EXPECT_THAT(grey, IsNear(Pixel{grey.r, grey.r, grey.r}));
}

TEST_F(PaintingTest, SpritesHaveNoFringeAtAnyScale) {
    for (const int size : {20, 50, 100, 250, 900}) {
        // White on white must stay white, so a darker rim from filtering a sprite's transparent
        // border would show anywhere in the frame. The odd position puts the circle's edges
        // between pixels.
        Paint(fmt::format(R"(<Image anchor="Fill"/><Image sprite="circle" size="{0}" position="0.7 0.3"/>
                             <Image sprite="white" size="{0}" position="0 500"/>)",
                          size));
        const auto isWhite = testing::Matches(IsNear(WHITE_PIXEL));
        EXPECT_TRUE(std::ranges::all_of(frame.pixels, isWhite)) << size;
    }
}

TEST_F(PaintingTest, LettersHaveAFaceAnOutlineAndADrop) {
    Paint(R"(<Label text="I" fontSize="400" color="#00FF00" style="#FF0000 0.1 0.1"/>)");
    // Counts in canvas units how far a colour occurs along a ray from the centre. Only exact
    // matches count, so the blended pixels at the edges are lost, which the tolerances below allow
    // for.
    const auto run = [this](Vec2 step, Pixel color) {
        float length = 0;
        for (int count = 0; count < 400; ++count) {
            length += At(step * static_cast<float>(count)) == color;
        }
        return length;
    };
    const Pixel face{0, 255, 0, 255};
    const Pixel ink{255, 0, 0, 255};
    EXPECT_NEAR(run({0, 1}, face) + run({0, -1}, face), Font::I->CapHeight() * 400, 8);
    // The outline is 0.1 of the font size, 40 units at 400. Below the letter the drop adds another
    // 40, hence 80.
    EXPECT_NEAR(run({1, 0}, ink), 40, 6);
    EXPECT_NEAR(run({0, 1}, ink), 40, 6);
    EXPECT_NEAR(run({0, -1}, ink), 80, 6);
}

TEST_F(PaintingTest, ShineStaysWithinThePictureAndStops) {
    Object& canvas = Paint(R"(<Image sprite="circle" color="#000000"><Shine angle="45" sweepSeconds="1"/></Image>)");
    RunFrames(29);
    Repaint();
    // The picture itself is black, so any brightness here comes from the shine.
    EXPECT_GT(At({0, 0}).r, 150);
    // This corner is 156 from the centre, outside the circle's radius of about 128, so light must
    // not show there. The next point is 113 away, inside the circle but off the band of light.
    EXPECT_EQ(At({-110, 110}), BLACK_PIXEL);
    EXPECT_EQ(At({80, 80}), BLACK_PIXEL);

    canvas.GetInChildren<Shine>()->Stop();
    Repaint();
    EXPECT_EQ(At({0, 0}), BLACK_PIXEL);
}

TEST_F(PaintingTest, ParticlesFlyInCanvasUnitsAndOnlyLocalOnesFollowTheirEmitter) {
    for (const bool local : {true, false}) {
        Object& canvas = Paint(fmt::format(R"(<InterfaceParticles sprite="circle" burst="1" shape="Fan" angle="0"
                                                  speed="400" startSize="100" local="{}"/>)",
                                           local));
        RunSeconds(0.5);
        // The emitter moves after the particle has left it: a local particle is carried along to x
        // = 300, while the other stays at x = 0.
        canvas.Child(1).position.x = 300;
        Repaint();
        const float x = local ? 300 : 0;
        // After half a second at 400 units a second the particle is 200 up. It is 100 wide, so its
        // edge lies 50 from its middle, between the two points.
        EXPECT_EQ(At({x + 40, 205}), WHITE_PIXEL) << local;
        EXPECT_EQ(At({x + 60, 205}), BLACK_PIXEL) << local;

        RunSeconds(0.6);
        Repaint();
        // By 1.1 seconds the particle is gone, and the backdrop's batch is the only one left.
        EXPECT_EQ(painter.Collected().Batches().size(), 1u);
    }
}

TEST_F(PaintingTest, TurnedEdgesAreSmooth) {
    Paint(R"(<Image size="400" rotation="10"/>)");
    // Pixels between black and white exist only where an edge is blended, so hard, stepped edges
    // would leave the count near zero.
    EXPECT_GT(std::ranges::count_if(frame.pixels, [](Pixel pixel) { return pixel.r > 50 && pixel.r < 200; }), 300);
}

// Covering needs the whole screen, hiding only the label's area. A margin of 4 leaves a strip of
// the world in view, so that image hides the label without covering, and so does the masked image,
// which is cut to 500 units.
TEST_F(PaintingTest, OnlyAnOpaqueFullScreenImageCoversTheWorldAndAnOpaqueRectangleHidesWhatIsUnder) {
    const struct {
        const char* xml;
        bool covers;
        bool hides;
    } cases[] = {
        {R"(<Image anchor="Fill" bottomColor="#102030"/>)", true, true},
        {R"(<Image anchor="Fill" sprite="white" fit="Cover"/>)", true, true},
        {R"(<Image anchor="Fill" margin="4"/>)", false, true},
        {R"(<Image sprite="panel" size="600 400"/>)", false, true},
        {R"(<Image sprite="panel" size="600 400" color="#FFFFFF 0.9"/>)", false, false},
        {R"(<Image anchor="Fill" color="#FFFFFF 0.9"/>)", false, false},
        {R"(<Image anchor="Fill" sprite="circle"/>)", false, false},
        {R"(<Image anchor="Fill" rotation="10"/>)", false, false},
        {R"(<Image anchor="Fill" additive="true"/>)", false, false},
        {R"(<Image anchor="Fill" fillMethod="Radial" fillAmount="0.9"/>)", false, false},
        {R"(<Image size="60"/>)", false, false},
        {R"(<Object size="500"><RectMask/><Image size="3000"/></Object>)", false, true},
    };
    for (const auto& [xml, covers, hides] : cases) {
        world.Clear();
        Show(fmt::format(R"(<Label text="Behind"/>{})", xml));
        painter.Collect();
        EXPECT_EQ(painter.CoversScreen(), covers) << xml;
        // The label comes first in the scene, so its letters form the first batch unless they were
        // dropped as hidden.
        EXPECT_EQ(painter.Collected().Batches().front().state.shading != Shading::Letters, hides) << xml;
    }
}

TEST_F(PaintingTest, WhatAnOpaqueRectangleHidesIsCutAwayAndTheRestLooksTheSame) {
    // A gradient under a panel, and a sprite half under it. A panel a shade short of opaque hides nothing.
    const auto paintUnder = [this](std::string_view panelAlpha) {
        Paint(fmt::format(R"(<Image anchor="Fill" color="#FF0000" bottomColor="#0000FF"/>
                             <Image sprite="circle" size="300" position="300 0"/>
                             <Image sprite="panel" size="600 800" position="-60 0" color="#FFFFFF {}"/>)",
                          panelAlpha));
        std::size_t vertices = 0;
        for (const DrawList::Batch& batch : painter.Collected().Batches()) {
            vertices += batch.count;
        }
        return vertices;
    };
    // One quad for the gradient, one for the circle and nine for the panel's slices, at six
    // vertices a quad: 66. Cutting the gradient into four below makes it 84.
    EXPECT_EQ(paintUnder("0.997"), (1 + 1 + 9) * 6u);
    // Copied now, because the next call paints over the frame.
    const Bitmap drawnWhole = frame;
    // The gradient is cut to four quads round the panel's middle, and the circle to the part beside it.
    EXPECT_EQ(paintUnder("1"), (4 + 1 + 9) * 6u);
    for (int y = 0; y < SCREEN.y; ++y) {
        for (int x = 0; x < SCREEN.x; ++x) {
            ASSERT_THAT(frame.At(x, y), IsNear(drawnWhole.At(x, y))) << x << ", " << y;
        }
    }
}

TEST_F(PaintingTest, LikeGraphicsShareABatchAndHiddenOnesCostNothing) {
    Paint(R"(<Image repeat="20" sprite="coin"/><Image sprite="hills" color="#FFFFFF 0"/>
             <Image sprite="rays" position="0 1230"/>)");
    // One batch is the backdrop, the other the twenty coins. The hills are wholly transparent, and
    // the rays lie above the canvas's top edge at 960, so neither adds a batch.
    ASSERT_EQ(painter.Collected().Batches().size(), 2u);
    EXPECT_EQ(painter.Collected().Batches()[1].count, 20u * 6);
}

TEST_F(PaintingTest, PagesLoadWhenDrawnAndIdleOnesAreFreed) {
    Paint("");
    EXPECT_EQ(Atlas::I->LoadedBytes(), 0u);
    Paint(R"(<Image sprite="circle"/>)");
    const std::size_t halfSize = Atlas::I->LoadedBytes();
    Object& canvas = Paint(R"(<Image sprite="circle" scale="2"/>)");
    Settle();
    // Twice the scale needs a level twice as wide and high, so four times the bytes. The smaller
    // level is still loaded, which makes five times in all.
    EXPECT_EQ(Atlas::I->LoadedBytes(), halfSize + 4 * halfSize);

    // The argument is how many bytes may stay. The budget has room for the large level only, so
    // the small one, no longer drawn, goes.
    Atlas::I->ReleaseIdlePages(4 * halfSize);
    EXPECT_EQ(Atlas::I->LoadedBytes(), 4 * halfSize);

    // The level that fits this size was just freed, so the circle has to show from the larger one
    // still loaded.
    canvas.Child(1).scale = Vec3(1);
    Repaint();
    EXPECT_EQ(At({0, 0}), WHITE_PIXEL);
}

TEST_F(PaintingTest, ASoftSpriteShownLargeLoadsNoFullSizeOfItsPage) {
    ASSERT_TRUE(Atlas::I->Find("rays")->isSoft);
    Object& canvas = Paint(R"(<Image sprite="rays"/>)");
    const std::size_t halfSize = Atlas::I->LoadedBytes();
    ASSERT_GT(halfSize, 0u);
    // At this scale a page that is not soft would get its sharper level once settled; here the
    // bytes must not grow.
    canvas.Child(1).scale = Vec3(3);
    Settle();
    EXPECT_EQ(Atlas::I->LoadedBytes(), halfSize);
    EXPECT_NE(At({0, 0}), BLACK_PIXEL);
}

TEST_F(PaintingTest, HiddenPagesAreDecodedAheadWithinTheBudget) {
    Paint(R"(<Image sprite="circle" color="#FFFFFF 0"/>)");
    const std::size_t halfSize = Atlas::I->LoadedBytes();
    ASSERT_GT(halfSize, 0u);

    // The large circle lies under an opaque backdrop and is never seen, yet its level is decoded.
    // The small one on top keeps the other level in use.
    Paint(R"(<Image sprite="circle" scale="2"/><Image anchor="Fill" color="#000000"/><Image sprite="circle"/>)");
    Settle();
    EXPECT_EQ(Atlas::I->LoadedBytes(), halfSize + 4 * halfSize);
    EXPECT_EQ(At({0, 0}), WHITE_PIXEL);

    Paint(R"(<Image sprite="circle"/>)");
    Atlas::I->ReleaseIdlePages(halfSize);
    EXPECT_EQ(Atlas::I->LoadedBytes(), halfSize);
}

TEST_F(PaintingTest, ASizeThatIsOnlyPassedIsDrawnFromTheLevelLoadedAndOneThatStaysIsDecoded) {
    Object& canvas = Paint(R"(<Image sprite="circle"/>)");
    const std::size_t halfSize = Atlas::I->LoadedBytes();
    const int page = Atlas::I->Find("circle")->page;
    // Level 1 is the half-size one, drawn at scale 1. It is kept to tell later whether level 0 has
    // a texture of its own.
    const Texture& small = Atlas::I->TextureOf(page, 1);
    Image& circle = *canvas.Child(1).Get<Image>();

    // A pop that passes the sharper level, twice, and a frame at rest in between.
    for (const float scale : {1.5f, 2.0f, 1.0f, 2.0f}) {
        circle.GetObject().scale = Vec3(scale);
        Repaint();
        EXPECT_EQ(At({0, 0}), WHITE_PIXEL) << scale;
    }
    // With the last frame above, this makes SETTLING_FRAMES frames at the same size, still one
    // short of the frame in which the level lands.
    for (std::uint64_t frame = 1; frame < Atlas::SETTLING_FRAMES; ++frame) {
        Repaint();
    }
    EXPECT_EQ(Atlas::I->LoadedBytes(), halfSize);

    // Staying at that size, it is decoded, and lands in the next frame.
    Repaint();
    EXPECT_EQ(Atlas::I->LoadedBytes(), halfSize + 4 * halfSize);
    EXPECT_NE(&Atlas::I->TextureOf(page, 0), &small);

    // A frame drawn after a pause, as the driver draws its pictures, has seen nothing pass.
    circle.GetObject().scale = Vec3(0.5f);
    Clock::I->Advance(1);
    Repaint();
    // Half the scale takes a level of a quarter of the bytes. It is loaded at once, without
    // settling, so three levels add up to 5.25 times the half size.
    EXPECT_EQ(Atlas::I->LoadedBytes(), halfSize + 4 * halfSize + halfSize / 4);

    // A page with no level loaded has nothing to stand in, so its first frame waits for it.
    const int other = Atlas::I->Find("rays")->page;
    ASSERT_NE(other, page);
    EXPECT_TRUE(Atlas::I->TextureOf(other, 0).IsLive());
}

TEST_F(PaintingTest, APageLandsTheSameInTheRoomMadeForItWhileItWasDecoded) {
    // Shown small, then grown: its sharper level is decoded while the smaller stands in.
    const auto grow = [this](bool makesRoom) {
        Object& canvas = Paint(R"(<Image sprite="circle"/>)");
        canvas.Child(1).scale = Vec3(2);
        int made = 0;
        // Twice the settling time leaves frames for the decoding to end and the page to land after
        // the size has settled.
        for (std::uint64_t frame = 0; frame <= 2 * Atlas::SETTLING_FRAMES; ++frame) {
            Repaint();
            // Without makesRoom the atlas is not asked at all, so the first run lands the page
            // with no room made ahead. The count shows how many frames found room to make.
            made += makesRoom && Atlas::I->MakeRoom();
        }
        EXPECT_FALSE(Atlas::I->MakeRoom());
        // Outside the loop, frame is the fixture's bitmap again, not the counter. The pair copies
        // it before the empty canvas is painted over it.
        std::pair grown(made, frame);
        Paint("");
        // Empties the atlas, so the second run decodes the same page from nothing and the two
        // pictures can be compared.
        Atlas::I->ReleaseIdlePages(0);
        return grown;
    };
    const auto [none, drawn] = grow(false);
    const auto [made, drawnInRoom] = grow(true);
    EXPECT_EQ(made, 1);
    EXPECT_NE(drawn.At(SCREEN.x / 2, SCREEN.y / 2), BLACK_PIXEL);
    EXPECT_EQ(drawnInRoom.pixels, drawn.pixels);
}

TEST_F(PaintingTest, PagesThatShowWithNoLevelLoadedAreDecodedSideBySide) {
    // The sum is right only if the sprites lie on different pages, which the next line makes sure
    // of. It also leaves the atlas empty, so both pages have to be decoded anew.
    const std::size_t circleAndRays = BytesOf("circle") + BytesOf("rays");
    ASSERT_NE(Atlas::I->Find("circle")->page, Atlas::I->Find("rays")->page);

    // Laying the frame out has both decoding before either is drawn.
    world.Clear();
    Show(R"(<Image anchor="Fill" color="#000000"/><Image sprite="circle"/><Image sprite="rays"/>)");
    painter.Collect();
    EXPECT_EQ(Atlas::I->LoadedBytes(), circleAndRays);
    painter.Paint();
}

TEST_F(PaintingTest, AnAnticipatedScreenIsDecodedAtOnceAndKeptForAWhileUndrawn) {
    const std::size_t circleAndRays = BytesOf("circle") + BytesOf("rays");

    // Faded and off the screen, the next screen is not drawn, and neither is the coin beside it.
    const Object& canvas = Paint(R"(
        <Object name="Next" position="2000 0"><CanvasGroup alpha="0"/><Image sprite="circle"/><Image sprite="rays"/></Object>
        <Object position="2000 0"><CanvasGroup alpha="0"/><Image sprite="coin"/></Object>)");
    EXPECT_EQ(Atlas::I->LoadedBytes(), 0u);

    // Must come before the repaint, in which the pages are decoded although the group stays
    // transparent and off the screen. The coin was not anticipated, so its page adds no bytes.
    interface.Anticipate(*canvas.Find("Next"));
    Repaint();
    EXPECT_EQ(Atlas::I->LoadedBytes(), circleAndRays);
    // Makes one release fewer than ANTICIPATED_FRAMES, each with a budget of zero, and the pages
    // outlast them. The next release reaches the limit and frees them.
    for (std::uint64_t frame = 1; frame < Atlas::ANTICIPATED_FRAMES; ++frame) {
        Atlas::I->ReleaseIdlePages(0);
    }
    EXPECT_EQ(Atlas::I->LoadedBytes(), circleAndRays);
    Atlas::I->ReleaseIdlePages(0);
    EXPECT_EQ(Atlas::I->LoadedBytes(), 0u);
}

TEST_F(PaintingTest, AHeldLevelIsLoadedAheadAndKeptUntilReleased) {
    const std::vector<int> pages = Atlas::I->PagesOf("circle");
    ASSERT_EQ(pages, std::vector{Atlas::I->Find("circle")->page});
    EXPECT_TRUE(Atlas::I->PagesOf("no such sprite").empty());
    const int page = pages.front();
    // Levels get smaller as their number rises, so the last one costs the fewest bytes.
    const int smallest = Atlas::I->Levels(page) - 1;

    Atlas::I->Hold(page, smallest);
    Paint("");
    Repaint();
    const std::size_t smallSize = Atlas::I->LoadedBytes();
    EXPECT_GT(smallSize, 0u);
    // The level is not drawn and the budget is zero, so only the hold can keep it.
    Atlas::I->ReleaseIdlePages(0);
    Repaint();
    EXPECT_EQ(Atlas::I->LoadedBytes(), smallSize);

    // The page shows for the first time, and need not wait for its own size.
    Paint(R"(<Image sprite="circle"/>)");
    EXPECT_EQ(At({0, 0}), WHITE_PIXEL);
    EXPECT_EQ(Atlas::I->LoadedBytes(), smallSize);

    // After a pause, as the driver draws its pictures, it waits for its own size instead.
    Clock::I->Advance(1);
    Repaint();
    const Bitmap afterPause = frame;
    Settle();
    // Had the small level stood in after the pause, the picture would differ from the settled one.
    EXPECT_TRUE(afterPause.pixels == frame.pixels);

    Atlas::I->Release(page, smallest);
    // Giving up the hold frees nothing by itself: the circle must also be out of the last frame
    // before the page is idle.
    Paint("");
    Atlas::I->ReleaseIdlePages(0);
    EXPECT_EQ(Atlas::I->LoadedBytes(), 0u);
}

TEST_F(PaintingTest, WhatLiesBehindAFadingGroupThatHoldsItStillIsDrawnOnce) {
    // A white square behind, and a white one in a half-faded group below it.
    Object& canvas = Paint(R"(
        <Image size="200" position="-200 200" color="#FFFFFF"/>
        <Object name="Window"><CanvasGroup alpha="0.5" stillBehind="true"/><Image size="200" position="300 0"/></Object>)");
    const Vec2 square{-200, 200};
    Image& behind = *canvas.Child(1).Get<Image>();
    CanvasGroup& group = *canvas.Find("Window")->Get<CanvasGroup>();
    const Pixel grey = At({300, 0});
    EXPECT_THAT(grey, IsNear(Pixel{128, 128, 128, 255}));

    // While the group is see-through, what lies behind it stands still and what is in it does not.
    behind.color = BLACK;
    RunFrames(1);
    Repaint();
    EXPECT_EQ(At(square), WHITE_PIXEL);
    group.alpha = 0.25f;
    RunFrames(1);
    Repaint();
    EXPECT_EQ(At(square), WHITE_PIXEL);
    // White at 0.25 over black is 64, which shows that the group follows its new alpha while the
    // square behind keeps the old colour.
    EXPECT_THAT(At({300, 0}), IsNear(Pixel{64, 64, 64, 255}));

    // Opaque, it holds nothing; nor does it once told not to, and the next hold draws what is behind afresh.
    group.alpha = 1;
    Repaint();
    EXPECT_EQ(At(square), BLACK_PIXEL);
    group.alpha = 0.5f;
    group.stillBehind = false;
    behind.color = WHITE;
    Repaint();
    EXPECT_EQ(At(square), WHITE_PIXEL);
    group.stillBehind = true;
    // This frame takes the picture of what is behind, with the square white, so the change to
    // black after it must not show.
    Repaint();
    behind.color = BLACK;
    Repaint();
    EXPECT_EQ(At(square), WHITE_PIXEL);

    // Nor does a picture outlast frames that were not drawn: the hold may have ended and begun again in them.
    RunFrames(2);
    Repaint();
    EXPECT_EQ(At(square), BLACK_PIXEL);
    behind.color = WHITE;
    RunFrames(1);
    Repaint();
    EXPECT_EQ(At(square), BLACK_PIXEL);

    // Where the 3D world might show, nothing holds; where it shows only a colour, that colour is held with the rest.
    canvas.Child(0).SetActive(false);
    Repaint();
    EXPECT_EQ(At(square), WHITE_PIXEL);
    const Color emptyWorld{0, 0, 1, 1};
    // Repaint collects without a world colour, so the steps are written out here to pass one.
    painter.Collect(emptyWorld);
    EXPECT_TRUE(painter.CoversScreen());
    painter.Paint();
    behind.color = BLACK;
    painter.Collect(emptyWorld);
    painter.Paint();
    frame = Gpu::ReadFrame(SCREEN);
    EXPECT_EQ(At(square), WHITE_PIXEL);
    // The point (200, -200) lies clear of both squares, so it shows the world's colour alone.
    EXPECT_EQ(At(-square), (Pixel{0, 0, 255, 255}));
}

TEST_F(PaintingTest, ACachedGroupLooksTheSameFromItsPictureAndIsDrawnAgainWhenItChanges) {
    // Two see-through squares over each other and a white one, and a plain strip across the bottom; and a badge.
    const std::string bar = R"(
        <Image size="400" color="#FFFFFF"/>
        <Object name="Bar" anchor="Fill"><CanvasGroup cached="{0}"/>
          <Image anchor="FillBottom" size="0 100" color="#205EBA"/>
          <Image size="200" position="-100 0" color="#FF0000 0.5"/>
          <Image size="200" position="50 0" color="#0000FF 0.5"/>
        </Object>
        <Object position="300 500"><CanvasGroup cached="{0}"/><Image sprite="circle" size="150"/></Object>)";
    // The text is put together at run time, so fmt needs to be told. The same placeholder sets
    // both groups, first uncached to get the picture and the covered rows to compare with.
    Paint(fmt::format(fmt::runtime(bar), "false"));
    const Bitmap direct = frame;
    const int hiddenRows = painter.Collected().CoveredRows();
    ASSERT_GT(hiddenRows, 0);

    Object& canvas = Paint(fmt::format(fmt::runtime(bar), "true"));
    const auto& batches = painter.Collected().Batches();
    EXPECT_TRUE(std::ranges::any_of(batches, [](const auto& batch) { return DrawList::PictureOf(batch.state) == 1; }));
    // The strip across the bottom is opaque and as wide as the screen. Its rows must still count
    // as covered when it is drawn as part of a picture.
    EXPECT_EQ(painter.Collected().CoveredRows(), hiddenRows);
    for (std::size_t index = 0; index < frame.pixels.size(); ++index) {
        ASSERT_THAT(frame.pixels[index], IsNear(direct.pixels[index])) << "pixel " << index;
    }

    // The strip is the bar's Child(0), so the red square is Child(1).
    Image& red = *canvas.Find("Bar")->Child(1).Get<Image>();
    red.color = Color{0, 1, 0, 0.5f};
    Repaint();
    // Only this square and the white one below it reach this point, and half green over white
    // gives (128, 255, 128). The check is repeated on the next frame, where nothing has changed
    // and the group's picture may be used again.
    EXPECT_THAT(At({-150, 0}), IsNear(Pixel{128, 255, 128, 255}));
    Repaint();
    EXPECT_THAT(At({-150, 0}), IsNear(Pixel{128, 255, 128, 255}));
}

TEST(FlatMeshTest, SubdividesQuadsColumnByColumn) {
    Triangles triangles;
    AddQuad(triangles, {{0, 0}, {200, 40}}, {{0, 0}, {1, 1}}, WHITE);
    AddQuad(triangles, {{0, 0}, {10, 10}}, {}, WHITE);
    SubdivideQuads(triangles, 20);
    // Pieces are at most 20 wide and high, so 200 by 40 becomes 10 columns of 2 rows, 20 quads.
    // The quad of 10 by 10 stays whole, which makes 21.
    ASSERT_EQ(triangles.size(), 21u * 6);
    // Quads go up a column before the next one starts, so the second covers x 0 to 20 and y 20 to
    // 40. Its third vertex is the top right corner.
    const FlatVertex& topRightOfSecond = triangles[6 + 2];
    EXPECT_EQ(topRightOfSecond.position, Vec2(20, 40));
    // The texture is split in step with the position: 20 / 200 = 0.1 across and 40 / 40 = 1 up.
    EXPECT_EQ(topRightOfSecond.uv, Vec2(0.1f, 1));
}

}  // namespace
}  // namespace vantorel
