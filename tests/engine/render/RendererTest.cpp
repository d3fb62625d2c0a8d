/*
 * Draws small scenes into a hidden window and checks the pixels that come out. Stage builds a
 * scene under a camera that looks straight down, and SeenAt draws a frame and reads the pixel
 * where a point of the world lands. Other tests compare whole frames, or count how often pictures
 * and meshes are made. The fixture owns window, graphics context and renderer, and can replace the
 * first two while the renderer lives on.
 */
#include "engine/platform/AppWindow.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/effects/Ribbon.h"
#include "engine/render/flat/Atlas.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

const glm::ivec2 SIZE{180, 320};
constexpr Pixel RED{255, 0, 0, 255};
constexpr Pixel BLUE{0, 0, 255, 255};

constexpr std::string_view LAWN = R"(
    <Model name="Lawn" static="true" ground="true"><part shape="Plane" size="12"/></Model>)";

/// Half white over all that comes before it.
struct HalfWhiteVeil final : Effect {
    // Order 1 puts the veil between things on top that have no order of their own and those with
    // order 2, which the veil test relies on.
    HalfWhiteVeil() {
        onTop = true;
        order = 1;
    }
    void Emit(EffectBatch&, const View&) const override {}
    std::optional<Color> Veil() const override { return Color{1, 1, 1, 0.5f}; }
};

class RendererTest : public WorldTest {
protected:
    // With hard edges a pixel belongs to one surface, so tests can compare colours exactly.
    RendererTest() {
        OpenWindow();
        renderer.edges = Renderer::Edges::Hard;
    }

    // The context goes before its window and comes after it, since it needs the window while it
    // lives. The renderer and the scene are left alone, so a second call puts them before a new
    // context.
    void OpenWindow() {
        gpu.reset();
        window.reset();
        window.emplace("Test", SIZE, AppWindow::Mode::Hidden);
        gpu.emplace();
    }

    /// Seen from above, in white light from the left.
    Object& Stage(std::string_view things, std::string_view ground = LAWN) {
        return Build(fmt::format(R"(<Scene><Environment sunHeight="45" sunYaw="-90" sunColor="#FFFFFF"/>
            <Object name="Eye" position="0 16 0" rotation="90 0 0"><Camera/></Object>{}{}</Scene>)",
                                 ground, things));
    }

    Bitmap Frame() {
        renderer.Draw(SIZE);
        return Gpu::ReadFrame(SIZE);
    }

    Pixel SeenAt(Vec3 point) {
        // Screen places count rows from the bottom and the bitmap from the top: place.y 0 is row
        // 319. The point has to be in the camera's view, or the place lies outside the bitmap.
        const glm::ivec2 place = Camera::Newest()->WorldToScreen(point);
        return Frame().At(place.x, SIZE.y - 1 - place.y);
    }

    Input input;
    // Declared before gpu, so that it is destroyed after it.
    std::optional<AppWindow> window;
    std::optional<Gpu> gpu;
    Atlas atlas;
    Renderer renderer;
};

TEST_F(RendererTest, ShadowsFallAwayFromTheSunAndGoWithTheirCaster) {
    Object& scene =
        Stage(R"(<Model name="Tower" static="true" position="0 1.5 2"><part shape="Box" size="1 3 1"/></Model>)");
    // The sun stands at 45 degrees on the left, so the tower, 3 high with its right wall at x 0.5,
    // throws its shadow as far as x 3.5. The next two points lie on the sunny side and well off to
    // the side.
    EXPECT_LT(SeenAt({2.5f, 0, 2}).r, 200);
    EXPECT_EQ(SeenAt({-2.5f, 0, 2}), Pixel::Of(WHITE));
    EXPECT_EQ(SeenAt({2.5f, 0, -2}), Pixel::Of(WHITE));
    // Just 0.2 in front of the wall at z 1.5 and beside the sun's shadow, the ground must still be
    // a little darker.
    EXPECT_LT(SeenAt({0, 0, 1.3f}).r, 250);

    scene.Find("Tower")->SetActive(false);
    EXPECT_EQ(SeenAt({2.5f, 0, 2}), Pixel::Of(WHITE));
}

TEST_F(RendererTest, StripesTakeTurnsOnSceneryThatReachesOutOfSight) {
    Object& scene = Stage(R"(<Model name="Lawn" static="true" shading="Unlit" tiling="1 25">
        <part shape="Plane" size="200 0 200"/></Model>)",
                          "");
    // 25 repeats over a depth of 200 are 8 each, one of them from z -4 to 4. Its two stripes meet
    // at 0, so the points at 2 and -2 lie in the middle of one each.
    scene.Find("Lawn")->Get<Model>()->material.stripes = {.first = BLACK, .second = WHITE};
    EXPECT_EQ(SeenAt({0, 0, 2}), Pixel::Of(WHITE));
    EXPECT_EQ(SeenAt({0, 0, -2}), Pixel::Of(BLACK));
}

TEST_F(RendererTest, AModelLooksTheSameStaticOrNotFromEverySide) {
    Object& scene = Stage(R"(<Model name="Rock" color="#C08040" emissive="#002020" scale="-3 2 4" rotation="10 20 30">
        <part shape="Sphere" rough="0.05"/></Model>)",
                          "");
    // The copy shares the mesh and differs only in being static and in its layer, so the camera
    // can show one at a time from the same place.
    Object& twin = scene.Find("Rock")->Copy(scene);
    twin.Get<Model>()->isStatic = true;
    EXPECT_EQ(twin.Get<Model>()->GetMesh(), scene.Find("Rock")->Get<Model>()->GetMesh());
    twin.layer = Layer("Twin");

    Object& eye = *scene.Find("Eye");
    for (const float pitch : {90.0f, 88.5f, 20.0f, -60.0f}) {
        eye.rotation = FromEuler({pitch, 0, 0});
        // Stepping back 12 along its own view keeps the eye aimed at the rock at any pitch, from
        // above and from below.
        eye.position = eye.Forward() * -12.0f;
        eye.Get<Camera>()->layers = {Layer().Bit()};
        const Bitmap moving = Frame();
        eye.Get<Camera>()->layers = {twin.layer.Bit()};
        const Bitmap merged = Frame();
        // Two empty frames would match as well, so the static one must have drawn something.
        EXPECT_GT(renderer.TrianglesDrawn(), 10U);
        int differing = 0;
        for (std::size_t index = 0; index < moving.pixels.size(); ++index) {
            // The two ways of drawing may round differently, so small steps in blue are let pass,
            // and so are a few pixels, such as along the outline.
            differing += std::abs(moving.pixels[index].b - merged.pixels[index].b) > 2;
        }
        EXPECT_LT(differing, 10) << pitch;
    }
}

TEST_F(RendererTest, LayersWhatIsSeeThroughAndWhatIsOnTop) {
    // The see-through pane comes first in the scene though it lies above the blue plane, so
    // drawing in the order of the scene would not blend them.
    Stage(R"(
        <Model position="0 2 0" color="#FF000080" blend="Blended" shading="Unlit"><part shape="Plane" size="6"/></Model>
        <Model position="0 1 0" color="#0000FF" shading="Unlit"><part shape="Plane" size="2"/></Model>
        <Model position="2 -1 0" color="#0000FF" shading="Unlit" onTop="true"><part shape="Plane"/></Model>)");
    // An alpha of 128 in 255 leaves 127 of the blue beneath.
    EXPECT_EQ(SeenAt({0, 1, 0}), (Pixel{128, 0, 127, 255}));
    // This plane lies below the lawn and shows only because it is on top.
    EXPECT_EQ(SeenAt({2, -1, 0}), BLUE);
}

testing::AssertionResult Near(Pixel seen, Pixel expected) {
    // Blending may round either way, so each channel may be off by one. Alpha is not compared.
    const auto off = [](std::uint8_t a, std::uint8_t b) { return std::abs(static_cast<int>(a) - b) > 1; };
    if (off(seen.r, expected.r) || off(seen.g, expected.g) || off(seen.b, expected.b)) {
        return testing::AssertionFailure() << fmt::format("seen {} {} {}, expected {} {} {}", seen.r, seen.g, seen.b,
                                                          expected.r, expected.g, expected.b);
    }
    return testing::AssertionSuccess();
}

TEST_F(RendererTest, AVeilCoversWhatComesBeforeItAndNothingAfter) {
    Object& scene = Stage(R"(
        <Model position="0 1 0" color="#FF0000" shading="Unlit"><part shape="Plane" size="2"/></Model>
        <Model position="0 2 0" color="#0000FF80" blend="Blended" shading="Unlit"><part shape="Plane"/></Model>
        <Model position="2 -1 0" color="#0000FF" shading="Unlit" onTop="true"><part shape="Plane"/></Model>
        <Model position="-2 -1 0" color="#0000FF" shading="Unlit" onTop="true" order="2"><part shape="Plane"/></Model>)",
                          "");
    // Read before the veil is added, as the sky's colour is not known beforehand.
    const Pixel sky = SeenAt({5, 0, 5});
    const auto halfWhiteOver = [](Pixel pixel) {
        // Half of white over a value, rounded up: 0 gives 128, 127 gives 191 and 255 stays 255.
        const auto half = [](std::uint8_t value) { return static_cast<std::uint8_t>((value + 255 + 1) / 2); };
        return Pixel{half(pixel.r), half(pixel.g), half(pixel.b), 255};
    };
    scene.AddChild("Veil").Add<HalfWhiteVeil>();
    EXPECT_TRUE(Near(SeenAt({0.8f, 1, 0.8f}), halfWhiteOver(RED)));
    EXPECT_TRUE(Near(SeenAt({0, 2, 0}), halfWhiteOver({128, 0, 127, 255})));
    EXPECT_TRUE(Near(SeenAt({2, -1, 0}), halfWhiteOver(BLUE)));
    EXPECT_TRUE(Near(SeenAt({5, 0, 5}), halfWhiteOver(sky)));
    EXPECT_EQ(SeenAt({-2, -1, 0}), BLUE);
}

TEST_F(RendererTest, DrawsEffects) {
    Object& scene = Stage(R"(<Object position="0 0.2 4"><BlobShadow radius="1"/></Object>
        <Particles sprite="white" color="#0000FF" position="0 1 -4" burst="1" speed="0"/>
        <Ribbon name="Trail" position="-3 1 0" width="1" colorOverLength="0 #FF0000"/>)");
    renderer.findGround = [](Vec3 from, float) { return GroundSpot{Flat(from), UP}; };
    RunFrames(1);
    // A ribbon is drawn along the way it has moved, so it needs a frame at each end to lie across
    // x 1.
    scene.Find("Trail")->position.x = 3;
    RunFrames(1);
    EXPECT_LT(SeenAt({0, 0, 4}).r, 160);
    EXPECT_EQ(SeenAt({0, 1, -4}), BLUE);
    EXPECT_EQ(SeenAt({1, 1, 0}), RED);

    RunSeconds(1.1);
    EXPECT_EQ(SeenAt({0, 1, -4}), Pixel::Of(WHITE));
    EXPECT_EQ(SeenAt({1, 1, 0}), Pixel::Of(WHITE));
}

TEST_F(RendererTest, ARibbonEndsWhereItsSecondsRunOutAndDrawsOnlyTheRowsItsPictureShows) {
    // A picture clear but for a band of its middle rows, so the band's edges lie inside the ribbon.
    Bitmap band(4, 32, Pixel{0, 0, 0, 0});
    // The ribbon is 2 wide and has 32 rows, so these 8 rows cover only the middle half unit, from
    // z -3.25 to -2.75.
    for (int row = 12; row < 20; ++row) {
        for (int column = 0; column < 4; ++column) {
            band.At(column, row) = Pixel::Of(WHITE);
        }
    }
    Object& scene = Stage(R"(
        <Ribbon name="Trail" position="-3 1 0" width="2" widthOverLength="0 1, 1 1" colorOverLength="0 #FF0000"/>
        <Ribbon name="Banded" position="-3 1 -3" width="2" widthOverLength="0 1, 1 1" colorOverLength="0 #0000FF"/>)");
    scene.Find("Banded")->Get<Ribbon>()->texture = SurfaceTexture([band] { return band; });
    // Straight on at 6 a second: the half second behind it reaches 3 back, in every frame.
    for (int frame = 1; frame <= 64; ++frame) {
        scene.Find("Trail")->position.x += 0.1f;
        scene.Find("Banded")->position.x += 0.1f;
        RunFrames(1);
        // The half second takes 30 frames to fill. From then on the end moves along with the head,
        // 3 behind it.
        if (frame > 40) {
            const float end = scene.Find("Trail")->position.x - 3;
            EXPECT_EQ(SeenAt({end + 0.15f, 1, 0}), RED) << frame;
            EXPECT_NE(SeenAt({end - 0.15f, 1, 0}), RED) << frame;
        }
    }
    EXPECT_EQ(SeenAt({2.8f, 1, 0}), RED);
    EXPECT_EQ(SeenAt({1.5f, 1, -3}), BLUE);
    // Inside the ribbon's width but in a clear row, so the lawn shows through.
    EXPECT_EQ(SeenAt({1.5f, 1, -3.8f}), Pixel::Of(WHITE));
    // The rows shown are the band, 12 to 20, with two more rows on either side.
    EXPECT_EQ((scene.Find("Banded")->Get<Ribbon>()->texture.RowsShown()), Vec2(10.0f / 32, 22.0f / 32));
}

TEST_F(RendererTest, TexturesLieTheRightWayUpAndOutliveTheirContext) {
    Object& scene = Stage(R"(<Model name="Sign" shading="Unlit"><part shape="Plane" size="8"/></Model>)", "");
    Model& sign = *scene.Find("Sign")->Get<Model>();
    sign.material.texture = SurfaceTexture([] {
        Bitmap picture(8, 8, BLUE);
        // The first half of the pixels is the upper four rows, which must show towards positive z,
        // the top of the view.
        std::fill_n(picture.pixels.begin(), picture.pixels.size() / 2, RED);
        return picture;
    });
    for (int context = 0; context < 2; ++context) {
        EXPECT_EQ(SeenAt({0, 0, 2}), RED);
        EXPECT_EQ(SeenAt({0, 0, -2}), BLUE);
        // The next turn draws the same model with the same renderer in a new context, where the
        // texture has to be loaded again.
        OpenWindow();
    }
}

TEST_F(RendererTest, LetsGoOfTheSceneryOfAGoneSceneWithoutDrawingAgain) {
    Object& scene = Stage(R"(<Model name="Sign" static="true"><part shape="Plane" size="8"/></Model>)");
    // Counts who still holds the texture: its painter keeps a copy of this pointer, so the count
    // falls back to 1 only when every copy of the painter is gone.
    const auto picture = std::make_shared<int>();
    scene.Find("Sign")->Get<Model>()->material.texture = SurfaceTexture([picture] { return Bitmap(1, 1, RED); });
    Frame();
    renderer.ReleaseGone();
    EXPECT_GT(picture.use_count(), 1) << "let go of while its scene still stands";
    scene.Destroy();
    RunFrames(1);
    renderer.ReleaseGone();
    EXPECT_EQ(picture.use_count(), 1);
}

TEST_F(RendererTest, AFarTextureShowsTheMeanOfItsColumns) {
    Object& scene = Stage(R"(<Model name="Sign" shading="Unlit"><part shape="Plane" size="0.4"/></Model>)", "");
    // Wider than high, so that its smallest pictures are one row high before they are one column wide.
    scene.Find("Sign")->Get<Model>()->material.texture = SurfaceTexture([] {
        // Four halvings make the 64 by 16 picture 4 by 1, and from there only columns are left to
        // merge. Red and blue in turn average to about 128 each.
        Bitmap picture(64, 16, BLUE);
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; x += 2) {
                picture.At(x, y) = RED;
            }
        }
        return picture;
    });
    const Pixel seen = SeenAt({0, 0, 0});
    EXPECT_NEAR(seen.r, 128, 8);
    EXPECT_NEAR(seen.g, 0, 8);
    EXPECT_NEAR(seen.b, 128, 8);
}

TEST_F(RendererTest, LoadsThePicturesOfWhatIsOnButOutOfSight) {
    // The sign hangs at height 30, above the eye at 16 that looks down, and the ribbon has not
    // moved and so has no length to draw.
    Object& scene = Stage(R"(<Model name="Sign" position="0 30 0"><part shape="Plane" size="1"/></Model>
        <Ribbon name="Trail" position="0 1 0"/>)");
    int painted = 0;
    const auto paint = [&painted] {
        ++painted;
        return Bitmap(1, 1);
    };
    scene.Find("Sign")->Get<Model>()->material.texture = SurfaceTexture(paint);
    scene.Find("Trail")->Get<Ribbon>()->texture = SurfaceTexture(paint);
    Frame();
    EXPECT_EQ(painted, 2);
    Frame();
    // A second frame must not paint again what is already loaded.
    EXPECT_EQ(painted, 2);
}

TEST_F(RendererTest, BehindACoveredScreenLoadsPicturesAndThenMakesMeshesOneAFrameOnceTheirModelsHaveCome) {
    Object& scene = Stage(R"(<Model name="Sign" static="true"><part shape="Plane" size="8"/></Model>)", "");
    Model& sign = *scene.Find("Sign")->Get<Model>();
    int painted = 0;
    sign.material.texture = SurfaceTexture([&painted] {
        ++painted;
        return Bitmap(1, 1, RED);
    });
    int made = 0;
    // The plane is fetched before SetMeshLater is called, so the maker hands back the mesh the
    // model had at first.
    sign.SetMeshLater([&made, plane = sign.GetMesh()] {
        ++made;
        return plane;
    });
    // Pictures and meshes made so far: nothing in the first frame, the picture in the second, the
    // mesh in the third, and nothing more after that.
    const std::pair<int, int> afterEachFrame[] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}};
    for (const auto& [pictures, meshes] : afterEachFrame) {
        renderer.Prepare();
        EXPECT_EQ(painted, pictures);
        EXPECT_EQ(made, meshes);
    }
    EXPECT_EQ(SeenAt({0, 0, 0}), RED);
    // Drawing uses the picture that Prepare loaded and does not paint it again.
    EXPECT_EQ(painted, 1);
}

// A software renderer draws each frame over the last one's depths, so what moved away or was under the bottom bar
// for a while must not stay behind.
TEST_F(RendererTest, AFrameLeavesNothingOfTheOnesBeforeIt) {
    Object& scene = Stage(R"(<Model name="Post" position="0 2 3" color="#FF0000" shading="Unlit">
        <part shape="Box" size="1 4 1"/></Model>)");
    const Vec3 foot{0, 0, 3};
    // The camera stays put, so one place serves all frames. From above, the post hides its own
    // foot, and the pixel is red while the post stands there.
    const glm::ivec2 place = Camera::Newest()->WorldToScreen(foot);
    const auto seen = [&](int hiddenRows) {
        renderer.Draw(SIZE, hiddenRows);
        return Gpu::ReadFrame(SIZE).At(place.x, SIZE.y - 1 - place.y);
    };
    ASSERT_EQ(seen(0), RED);
    Object& post = *scene.Find("Post");
    post.position.x = 4;
    EXPECT_EQ(seen(0), Pixel::Of(WHITE));
    post.position.x = 0;
    ASSERT_EQ(seen(0), RED);

    // Under the bar while it moves away, then in sight again, on a frame of the same turn as the first.
    post.position.x = 4;
    // The bar reaches ten rows above the foot, so this frame leaves the pixel out while the post
    // is already gone.
    seen(place.y + 10);
    EXPECT_EQ(seen(0), Pixel::Of(WHITE));
}

TEST_F(RendererTest, PhotographsAreSmoothedFrames) {
    // Turned by 20 degrees, the black plane has slanted edges across the pixel grid, where
    // smoothing leaves greys between black and white.
    Stage(R"(<Model position="0 1 0" rotation="0 20 0" color="#000000"><part shape="Plane" size="3"/></Model>)");
    const Bitmap hard = Frame();
    const Bitmap photograph = renderer.Photograph(*Camera::Newest(), SIZE);
    renderer.edges = Renderer::Edges::Smooth;
    EXPECT_TRUE(Frame().pixels == photograph.pixels);

    const auto isGrey = [](Pixel pixel) { return pixel.r == pixel.b && pixel.r > 0 && pixel.r < Pixel::FULL; };
    EXPECT_EQ(std::ranges::count_if(hard.pixels, isGrey), 0);
    EXPECT_GT(std::ranges::count_if(photograph.pixels, isGrey), 50);
}

}  // namespace
}  // namespace vantorel
