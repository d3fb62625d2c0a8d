/*
 * Builds small scenes from XML text in a running world and checks parts that courses are put
 * together from. The tests cover triggers that react to one tag, the choice of music and ambience,
 * a spinning decoration and the rail colours picked by seed. Most go through Build, which starts
 * the game and runs a frame before it adds the tree; the music test does the same by hand, because
 * it must name its tree first.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/TreeBuilder.h"
#include "game/course/layout/CourseStyle.h"
#include "game/course/layout/CustomTrigger.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/sound/InGameSound.h"
#include "support/GameTest.h"

namespace vantorel {
namespace {

class CourseComponentsTest : public GameTest {
protected:
    // The world takes over the built tree, and the reference that comes back points into it.
    Object& Build(std::string_view xml) {
        Start().RunFrames(1);
        return World::I->Root().AddChild(BuildTree(XmlNode::Parse(xml, "test.xml")));
    }
};

// An opponent's ball that leaves the hole's near zone must not take the player's ball out of it.
TEST_F(CourseComponentsTest, TriggersAdmitAndReleaseOnlyTheirTag) {
    Object& scene = Build(R"(<Scene>
        <Object name="Gate" position="0 0 5"><BoxCollider isTrigger="true"/><CustomTrigger triggerTag="Player"/>
          <ColliderAudioTrigger audioClip="game_boosted" volume="0.4"/></Object>
        <Object name="Mine" tag="Player"><SphereCollider/><Body kinematic="true"/></Object>
        <Object name="Theirs" tag="opponent"><SphereCollider/><Body kinematic="true"/></Object></Scene>)");
    std::vector<std::string> heard;
    CustomTrigger& trigger = *scene.Find("Gate")->Get<CustomTrigger>();
    trigger.enterEvent.Subscribe(this, [&] { heard.emplace_back("enter"); });
    trigger.exitEvent.Subscribe(this, [&] { heard.emplace_back("exit"); });
    Audio::I->SoundBegan.Subscribe(this, [&](const Sound& sound, float volume) {
        // Other sounds may begin meanwhile, such as music, and would upset the exact list compared
        // below.
        if (sound.name == "game_boosted") {
            heard.push_back(fmt::format("sound {}", volume));
        }
    });
    // Moves a ball into the gate at z 5 and then out of it to z 10. The wait after each move gives
    // the physics time to notice it.
    const auto pass = [&](const char* ball) {
        for (const float z : {5.0f, 10.0f}) {
            scene.Find(ball)->position.z = z;
            driver->Wait(0.1);
        }
    };
    pass("Theirs");
    pass("Mine");
    // The opponent's ball went through first and must have left nothing in the list: neither an
    // event nor a sound.
    EXPECT_THAT(heard, testing::ElementsAre("enter", "sound 0.4", "exit"));

    heard.clear();
    // Switching the sounds off must silence the gate but leave its enter and exit events as they
    // were.
    TemporaryStorage::I->Sounds = false;
    pass("Mine");
    EXPECT_THAT(heard, testing::ElementsAre("enter", "exit"));
}

TEST_F(CourseComponentsTest, ACoursePlaysItsOwnMusicAndAmbienceOrElseItsWorlds) {
    const XmlNode lane = XmlNode::Parse(R"(<Scene><Course world="Forest">
        <tee at="0 0"/><hole at="0 12"/><route points="0 0, 0 12"/>
        <green at="0 0" size="7 7"/><lane points="0 0, 0 12" width="5"/><green at="0 12" radius="4"/></Course></Scene>)",
                                        "test.xml");
    Start().RunFrames(1);
    // The two trees differ in their name alone. The first course has clips of its own, while the
    // second falls back on those of the world, Forest.
    for (const auto& [course, music, ambience] : {std::tuple{"forest_e6", "music_forest_e6", "ambience_forest_e6"},
                                                  {"practice_green", "music_forest", "ambience_forest"}}) {
        std::unique_ptr<Object> tree = BuildTree(lane);
        // The name goes on before the tree joins the world, as the choice of clips depends on it
        // and they are read right after, without another frame.
        tree->name = course;
        const Object& scene = World::I->Root().AddChild(std::move(tree));
        std::vector<std::string> clips;
        for (const InGameSound* sound : scene.GetAllInChildren<InGameSound>()) {
            clips.push_back(sound->GetObject().Get<AudioSource>()->clip.name);
        }
        EXPECT_THAT(clips, testing::ElementsAre(music, ambience)) << course;
    }
}

TEST_F(CourseComponentsTest, ADecorationSpinsAboutItsOwnAxis) {
    const Object& spinner = Build(R"(<Object rotation="0 0 90"><ObjectRotation yRotation="9"/></Object>)");
    driver->Wait(1);
    // The quarter turn about z lays the object's own y axis flat, so spinning about it lifts the
    // forward direction towards UP. Spinning about the world's y axis would keep forward level.
    EXPECT_LT(Angle(spinner.Forward(), UP), 2);
}

TEST_F(CourseComponentsTest, EachOfAWorldsRailColoursFallsToSomeCourse) {
    // Gathers the different rail colours that 64 seeds lead to. The green parts of rail and stripe
    // are enough to tell them apart, as the red part is the same in each colour used here.
    const auto railsOf = [&](std::string_view more) {
        const CourseStyle& style = *Build(fmt::format(R"(<Object><CourseStyle turf="#000000" turfStripe="#000000"
            pondBed="#000000" islandTop="#000000" slab="#000000" wood="#000000" rail="#FF0000" railStripe="#FF8080">{}
            </CourseStyle></Object>)",
                                                      more))
                                        .Get<CourseStyle>();
        std::vector<std::pair<float, float>> found;
        for (std::uint64_t seed = 0; seed < 64; ++seed) {
            const CourseLook look = style.LookFor(seed);
            found.emplace_back(look.rail.g, look.railStripe.g);
        }
        // Sorting has to come first, because unique drops only equal neighbours. It also gives the
        // result a fixed order, whatever the seeds picked.
        std::ranges::sort(found);
        return std::vector(found.begin(), std::ranges::unique(found).begin());
    };
    using Pairs = std::vector<std::pair<float, float>>;
    EXPECT_EQ(railsOf(""), (Pairs{{0, 128 / 255.0f}}));
    // The style's own pair stays among the choices. Hexadecimal 20 is 32 and 40 is 64, so the pair
    // written last comes before the other one after sorting.
    EXPECT_EQ(railsOf(R"(<otherRails rail="#FF4000" stripe="#FF4040"/><otherRails rail="#FF2000" stripe="#FF2020"/>)"),
              (Pairs{{0, 128 / 255.0f}, {32 / 255.0f, 32 / 255.0f}, {64 / 255.0f, 64 / 255.0f}}));
}

}  // namespace
}  // namespace vantorel
