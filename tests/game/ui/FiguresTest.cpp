/*
 * Checks the catalogue's pictures and emote figures against the real atlas. One test looks up the
 * sprites by name; the others load each emote's group into a single Rig and look at the objects
 * that it creates. Expectations are used for the items themselves, so that one run reports all
 * that fail.
 */
#include <set>

#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/render/flat/Atlas.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/definitions/Catalogue.h"
#include "game/match/emotes/EmotesManager.h"
#include "support/InterfaceTest.h"

namespace vantorel {
namespace {

/// The part of the content test that needs the atlas and the interface.
class FiguresTest : public InterfaceTest {
protected:
    FiguresTest() { catalogue.Load(); }

    Tweens tweens;
    Catalogue catalogue;
};

TEST_F(FiguresTest, EveryClubAvatarAndEmoteHasItsPicture) {
    for (const Customization* club : catalogue.customizations[static_cast<std::size_t>(Enums::Customization::Club)]) {
        EXPECT_TRUE(atlas.Find(club->icon)) << club->name;
    }
    for (const Avatar* avatar : catalogue.avatars) {
        EXPECT_TRUE(atlas.Find(avatar->sprite)) << avatar->name;
    }
    for (const Emote* emote : catalogue.emotes) {
        EXPECT_TRUE(atlas.Find(emote->name)) << emote->name;
    }
}

TEST_F(FiguresTest, EveryEmoteShowsItsMoodInThePreviewAndPlaysFromCalmToAnEnd) {
    Object& canvas = Show("<Rig name='Rig'/>");
    Rig& rig = *canvas.Find("Rig")->Get<Rig>();
    for (const Emote* emote : catalogue.emotes) {
        SCOPED_TRACE(emote->name);
        // The figure is loaded by group but played by animation. Mood is looked up anew after each
        // load, as the rig is reused for the next emote.
        rig.Load("emotes/" + emote->group);
        RunFrames(1);
        const Object* mood = canvas.Find("Mood");
        ASSERT_TRUE(mood);

        rig.Freeze(emote->animation, emote->previewFrameTime);
        EXPECT_TRUE(mood->IsActive());

        // Checked before a frame runs: playing must hide the mood at once, even straight after the
        // frozen preview that showed it.
        rig.Play(emote->animation);
        EXPECT_FALSE(mood->IsActive());
        // An emote must last longer than two seconds and be over by the third.
        RunSeconds(2);
        EXPECT_TRUE(rig.IsPlaying());
        RunSeconds(1);
        EXPECT_FALSE(rig.IsPlaying());
    }
}

TEST_F(FiguresTest, EveryEmoteIsDrawnFromThePagesOfThePartsThatStayLoaded) {
    // Must be in ascending order, as the binary search below relies on it.
    const std::vector<int> kept = atlas.PagesOf(EmotesManager::FIGURE_PARTS);
    Object& canvas = Show("<Rig name='Rig'/>");
    Rig& rig = *canvas.Find("Rig")->Get<Rig>();
    std::set<std::string> elsewhere;
    for (const Emote* emote : catalogue.emotes) {
        rig.Load("emotes/" + emote->group);
        // Includes hidden parts, since some, like the mood, appear only during the animation.
        for (const Image* image : canvas.GetAllInChildren<Image>(Search::IncludeInactive)) {
            if (image->sprite && !std::ranges::binary_search(kept, image->sprite->page)) {
                elsewhere.insert(emote->name + ": " + image->sprite->name);
            }
        }
    }
    EXPECT_THAT(elsewhere, testing::IsEmpty());
}

}  // namespace
}  // namespace vantorel
