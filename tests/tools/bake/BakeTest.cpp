/*
 * Runs the real vantorel-bake program on small drawings written into a temporary folder, then
 * checks what it leaves there or what it complains of. Drawings become an atlas in two steps,
 * first "atlas" and then "index", and only after both does a test construct an Atlas and look up
 * sprites. The other subcommands are tried for textures, cosmetics and fonts. A failing run has to
 * give exactly one line of errors, which each run checks.
 */
#include <bit>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/render/flat/Atlas.h"
#include "engine/scene/Content.h"
#include "support/TempFolder.h"

namespace vantorel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class BakeTest : public testing::Test {
protected:
    // The body starts on the file's second line, which the line number in a complaint counts on. A
    // failed write ends only this helper, though it still fails the test.
    void Draw(const std::string& file, std::string_view attributes, std::string_view body = "") {
        ASSERT_TRUE(WriteFile(folder.path / file,
                              fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}</svg>", attributes, body)));
    }

    /// The program's complaint; empty when it succeeded.
    std::string Bake(std::string_view arguments) {
        // The shell changes folder for the child alone, so relative arguments and the errors file
        // land in the temporary folder while the test process stays where it is. The arguments go
        // in unquoted and are split at spaces.
        const std::string command = fmt::format("cd '{}' && ASAN_OPTIONS=detect_leaks=0 '{}/vantorel-bake' {} 2>errors",
                                                folder.path.string(), ProgramFolder().string(), arguments);
        const bool failed = std::system(command.c_str()) != 0;
        std::string errors = ReadFile(folder.path / "errors").value();
        // Ties the exit status to the output: a failure without a message, a success with one, and
        // a message of two lines all fail here.
        EXPECT_EQ(std::ranges::count(errors, '\n'), failed ? 1 : 0) << errors;
        return errors;
    }

    TempFolder folder;
    // Declared after the folder, because members are built in order and this one takes the
    // folder's path.
    Content content{folder.path};
};

TEST_F(BakeTest, VariantsBecomeSpritesThatDoNotBleedAtAnyLevel) {
    Draw("tile.svg", "width='21' height='10' data-border='1 2 3 4' data-variants='red blue'",
         "<style>.red rect { fill: #F00 } .blue rect { fill: #00F }</style><rect width='21' height='10'/>");
    ASSERT_EQ(Bake("atlas . art.json tile.svg"), "");
    ASSERT_EQ(Bake("index atlas/index.json art.json"), "");

    const Atlas atlas;
    // A drawing with variants gives one sprite for each variant, and none under its bare name.
    EXPECT_FALSE(atlas.Find("tile"));
    // The first pair is spelled out because the list's type is deduced from it; the second is
    // converted to that type.
    for (const auto& [name, color] : {std::pair("tile_red", Pixel{255, 0, 0, 255}), {"tile_blue", {0, 0, 255, 255}}}) {
        const Sprite sprite = atlas.Find(name);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->size, Vec2(21, 10));
        EXPECT_EQ(sprite->border, Vec4(1, 2, 3, 4));
        EXPECT_TRUE(sprite->isOpaque);
        // Loaded afresh for each sprite, since the loop below halves it down to level 3.
        Bitmap page = Bitmap::Load("atlas/art/0.png");
        for (int level = 0; level < 4; ++level, page = page.Halved()) {
            // The cell is 32 high: a side of a power of two would cost the software renderer a shader of its own.
            EXPECT_FALSE(std::has_single_bit(static_cast<unsigned>(page.width)) ||
                         std::has_single_bit(static_cast<unsigned>(page.height)))
                << page.width << "x" << page.height << " at level " << level;
            const Vec2 size(page.width, page.height);
            // The furthest pixels that filtering reads at two corners.
            for (const Vec2& at : {sprite->uv.At({0, 1}) * size - 0.5f, sprite->uv.At({1, 0}) * size + 0.5f}) {
                // The colour has to reach beyond the sprite's edge. At level 3 a pixel spans 8 of
                // the full size, so half a pixel outside is already 4 full-size pixels away.
                EXPECT_EQ(page.At(at.x, at.y), color) << name << " at level " << level;
            }
        }
    }
}

// With 24 - 12 = 12, everything from 12 to 52 has to be opaque. A hole from 10 to 12 just misses
// that area and one from 13 to 15 falls into it, while corners rounded by 8 stay outside. An
// opacity of 0.99 is not enough anywhere.
TEST_F(BakeTest, ANineSlicesMiddleIsOpaqueOnlyWhenFilteringReadsNoClearPixelRoundIt) {
    // The middle starts 24 pixels in, and filtering reads a pixel and a half of the smallest level, 12, beyond it.
    const std::pair<const char*, bool> cases[] = {
        {"<rect width='64' height='64' rx='8'/>", true},
        {"<path d='M0 0H64V64H0Z M10 30h2v2h-2z' fill-rule='evenodd'/>", true},
        {"<path d='M0 0H64V64H0Z M13 30h2v2h-2z' fill-rule='evenodd'/>", false},
        {"<rect width='64' height='64' opacity='0.99'/>", false},
    };
    for (const auto& [body, isOpaque] : cases) {
        Draw("slab.svg", "width='64' height='64' data-border='24 24 24 24'", body);
        Draw("plain.svg", "width='64' height='64'", body);
        ASSERT_EQ(Bake("atlas . art.json slab.svg plain.svg"), "");
        ASSERT_EQ(Bake("index atlas/index.json art.json"), "");
        const Atlas atlas;
        EXPECT_EQ(!atlas.Find("slab")->opaqueMiddle.IsEmpty(), isOpaque) << body;
        // Without a border there is no middle to speak of, however opaque the drawing is.
        EXPECT_TRUE(atlas.Find("plain")->opaqueMiddle.IsEmpty()) << body;
    }
}

TEST_F(BakeTest, ASoftDrawingIsNeverDrawnFromTheFullSize) {
    Draw("glow.svg", "width='8' height='8' data-soft='true'", "<circle cx='4' cy='4' r='4' fill='#FFF'/>");
    Draw("edge.svg", "width='8' height='8'", "<rect width='8' height='8'/>");
    ASSERT_EQ(Bake("atlas . art.json glow.svg edge.svg"), "");
    ASSERT_EQ(Bake("index atlas/index.json art.json"), "");

    const Atlas atlas;
    const Sprite glow = atlas.Find("glow");
    const Sprite edge = atlas.Find("edge");
    ASSERT_TRUE(glow && edge);
    EXPECT_TRUE(glow->isSoft);
    EXPECT_FALSE(edge->isSoft);
    // Twice its natural size, and at a quarter, where both are past the full size anyway.
    EXPECT_EQ(atlas.LevelFor(edge, 2), 0);
    // Softness sets a lowest level of 1 and does not shift every level by one, which is why both
    // sprites agree at a quarter of the size.
    EXPECT_EQ(atlas.LevelFor(glow, 2), 1);
    EXPECT_EQ(atlas.LevelFor(glow, 0.25f), atlas.LevelFor(edge, 0.25f));
}

// Opacity 0.2 gives an alpha of 0.2 * 255 = 51. Green stays at 255 there, where premultiplying
// would lower it to 51, and even the clear half keeps it, so that filtering across the edge mixes
// in no black.
TEST_F(BakeTest, TexturesAreNotPremultipliedAndHaveNoDarkSurround) {
    Draw("mist.svg", "width='8' height='8'", "<rect width='4' height='8' fill='#0F0' opacity='0.2'/>");
    ASSERT_EQ(Bake("textures . textures.json mist.svg"), "");
    const Bitmap texture = Bitmap::Load("textures/mist.png");
    EXPECT_EQ(texture.At(0, 0), (Pixel{0, 255, 0, 51}));
    EXPECT_EQ(texture.At(7, 0), (Pixel{0, 255, 0, 0}));
}

TEST_F(BakeTest, AnUnknownLookWordNamesItsEntry) {
    std::filesystem::create_directories(folder.path / "assets/definitions");
    // Links to the cosmetics beside the test program. Removing the temporary folder deletes the
    // link and does not follow it.
    std::filesystem::create_directory_symlink(ProgramFolder() / "content/cosmetics", folder.path / "assets/cosmetics");
    ASSERT_TRUE(WriteFile(folder.path / "assets/definitions/palette.json", R"({"red": "#FF0000"})"));
    const struct {
        std::string kind, look, word;
    } cases[] = {{"balls", "furry dots red", "furry"},
                 {"balls", "gloss tartan red", "tartan"},
                 {"balls", "gloss dots puce", "puce"},
                 {"trails", "drift frogs red", "frogs"},
                 {"hats", "wizard tartan red", "tartan"}};
    // Each look has a single word that is unknown for its kind, so the complaint can only be about
    // that one. The palette above knows red alone, which makes puce the unknown word in its look.
    for (const auto& [kind, look, word] : cases) {
        const std::string table = "assets/definitions/" + kind + ".json";
        ASSERT_TRUE(WriteFile(folder.path / table, fmt::format(R"([{{"name": "oddity", "look": "{}"}}])", look)));
        EXPECT_THAT(Bake("cosmetics . list.json " + table), AllOf(HasSubstr(table + ": oddity"), HasSubstr(word)));
    }
}

TEST_F(BakeTest, ABadFileGivesOneLineThatNamesIt) {
    const struct {
        const char* attributes;
        const char* body;
        const char* complaint;
    } cases[] = {
        {"width='8' height='8'", "<g>", "bad.svg:2"},
        {"width='100%' height='8'", "", "width"},
        {"width='8' height='99999'", "", "height"},
        {"width='8' height='8' data-border='1 2'", "", "four whole numbers"},
        {"width='8' height='8' data-border='4 1 4 1'", "", "no middle"},
        {"width='8' height='8' data-variants='dark-red'", "", "only letters"},
    };
    for (const auto& [attributes, body, complaint] : cases) {
        Draw("bad.svg", attributes, body);
        EXPECT_THAT(Bake("atlas . art.json bad.svg"), AllOf(HasSubstr("bad.svg"), HasSubstr(complaint)));
    }
    // The last drawing of the loop is still there and serves as a file that is no font.
    EXPECT_THAT(Bake("font font bad.svg bad.svg"), HasSubstr("bad.svg: not a usable font"));

    Draw("one/twin.svg", "width='8' height='8'");
    Draw("two/twin.svg", "width='8' height='8'");
    Bake("atlas . one.json one/twin.svg");
    Bake("atlas . two.json two/twin.svg");
    // Each list is fine by itself; the shared name twin clashes only when the index joins them,
    // and the complaint has to name both drawings.
    EXPECT_THAT(Bake("index index.json one.json two.json"), AllOf(HasSubstr("one/twin"), HasSubstr("two/twin")));
}

}  // namespace
}  // namespace vantorel
