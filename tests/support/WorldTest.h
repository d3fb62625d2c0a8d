#pragma once

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Content.h"
#include "engine/scene/Localization.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace vantorel {

/// An empty world on a simulated clock. A folder's tests derive from it and add their own services as members.
class WorldTest : public testing::Test, public Tracked {
protected:
    void TearDown() override { world.Clear(); }

    /// Adds the tree that `xml` describes to the world. Throws a ContentError.
    Object& Build(std::string_view xml) { return world.Root().AddChild(BuildTree(XmlNode::Parse(xml, "test.xml"))); }

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            clock.Advance(FRAME_SECONDS);
            world.RunFrame(FRAME_SECONDS);
        }
    }

    void RunSeconds(double seconds) { RunFrames(RoundToEven(seconds / FRAME_SECONDS)); }

    Clock clock{FromLocal(*ParseLocalTime("2026-03-11T15:00:00"))};
    Random random{1};
    Content content;
    Localization localization;
    World world;
    Scenes scenes;
};

}  // namespace vantorel
