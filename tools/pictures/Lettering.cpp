/*
 * Draws text by running a whole game of its own. The constructor starts that game on a screen of
 * ROOM's size and refuses any scale but one pixel to a unit. Each Write then hangs a fresh label
 * under the world's root, asks for a snapshot, runs frames and takes the label down again.
 */
#include "pictures/Lettering.h"

#include <fmt/format.h>

#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Snapshots.h"
#include "golfer/NewPlayer.h"

namespace vantorel {
namespace {

/// In front of the developers' menu, which the snapshot leaves out anyway.
constexpr char TREE[] = R"(<Canvas name="Lettering" sortOrder="10000"><Label name="Words" plain="true"/></Canvas>)";

// The size must be set before the driver is built from the launch, hence a helper for the
// initializer.
GameLaunch OnTheRoomyScreen(const std::filesystem::path& folder) {
    GameLaunch launch = NewPlayer(folder);
    launch.size = Lettering::ROOM;
    return launch;
}

}  // namespace

Lettering::Lettering(const std::filesystem::path& playerFolder) : driver(OnTheRoomyScreen(playerFolder)) {
    driver.Wait(1);
    // Sizes are given in pixels and the labels take them in canvas units.
    if (Canvas::PixelsPerUnit() != 1) {
        // At 2 pixels a unit, a 34 pixel name would come out 68 high.
        throw std::runtime_error(fmt::format("the lettering's screen is not the canvas's {} x {} units",
                                             Canvas::REFERENCE_SIZE.x, Canvas::REFERENCE_SIZE.y));
    }
}

Bitmap Lettering::Write(const std::string& text, glm::ivec2 size, float fontSize, Label::Align align,
                        Color background) {
    Object& tree = World::I->Root().AddChild(BuildTree(XmlNode::Parse(TREE, "lettering.xml")));
    Object& words = *tree.Find("Words");
    words.SetRectSize(size);
    Label& label = *words.Get<Label>();
    label.text = text;
    label.fontSize = fontSize;
    // Shrinking stops at half: 34 goes no lower than 17.
    label.minFontSize = fontSize / 2;
    label.align = align;
    Bitmap picture;
    // The callback fills a local, so it must run before Write returns; the tree stays up for the
    // two frames that follow.
    Snapshots::I->Take(label, words, background, [&picture](const Bitmap& taken) { picture = taken; });
    driver.RunFrames(2);
    tree.Destroy();
    driver.RunFrames(1);
    if (picture.width != size.x || picture.height != size.y) {
        throw std::runtime_error(fmt::format("the words \"{}\" did not come out at {} x {}", text, size.x, size.y));
    }
    return picture;
}

}  // namespace vantorel
