/*
 * Builds scenes from XML text and from fixture files and checks what comes out: error messages
 * with file and line, templates with their changes, copies, anchored rectangles, and loads that go
 * on over several frames. Build works at once and throws ContentError on a mistake, whereas
 * scenes.Load answers through a callback while frames run. Probe serves as the component under
 * construction, since its fields take enums, lists, references and handlers.
 */
#include "engine/scene/Probe.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace vantorel {

// The XML in these tests uses <Probe> as an element, which relies on this registration.
REGISTER_COMPONENT(Probe);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneFile = WorldTest;

TEST_F(SceneFile, EveryMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Object>", "test.xml:3: broken XML"},
        {"<Prob/>", "test.xml:2: unknown element <Prob>"},
        {"<Probe mood='Calm'\n colour='#FFFFFF'/>", "test.xml:3: unknown attribute \"colour\" in <Probe>"},
        {"<Object sise='1'/>", "test.xml:2: unknown attribute \"sise\" in <Object>"},
        {"<Probe other='#Nobody'/>", "test.xml:2: other=\"#Nobody\": there is no such object"},
        {"<Probe other='#Bare'/><Object name='Bare'/>", "test.xml:2: other=\"#Bare\": that object has no Probe"},
        {"<Probe done='#.Knock'/>", "test.xml:2: done=\"#.Knock\": no component of that object has this handler"},
        {"<Probe mood='Sad'/>", "test.xml:2: mood=\"Sad\": expected one of Calm Cross"},
        {"<Probe title='NoSuchText'/>", "test.xml:2: title=\"NoSuchText\": there is no such text id"},
        {"<Probe><stop seconds='1'/></Probe>", "test.xml:2: <stop> needs \"at\""},
        {"<Object position='1 x'/>", "test.xml:2: position=\"1 x\": \"x\" is not a number"},
        {"<Object tag='{nothing}'/>", "test.xml:2: {nothing} is neither a parameter nor a theme value"},
        {"<Object repeat='-1'/>", "test.xml:2: repeat must be a whole number from 0 to"},
        {"<Object repeat='100000000'/>", "test.xml:2: repeat must be a whole number from 0 to"},
        {"<Object repeat='1000'><Object repeat='1000'/></Object>", "test.xml:2: this tree grows past 100000 elements"},
        {"<Object template='../secret'/>", "test.xml:2: there is no template"},
        {"<Object template='fixtures/scene/ouroboros'/>", "ouroboros.xml:2: the template"},
        {"<Object template='fixtures/scene/post'><Probe into='Cellar'/></Object>", "test.xml:2: the template has no"},
    };
    for (const auto& [body, message] : cases) {
        const std::string xml = fmt::format("<Scene>\n{}\n</Scene>", body);
        EXPECT_THAT([&] { Build(xml); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    std::string tower = "<Object/>";
    for (int floor = 0; floor < 100; ++floor) {
        tower = fmt::format("<Object>{}</Object>", tower);
    }
    EXPECT_THAT([&] { Build("<Scene>" + tower + "</Scene>"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("test.xml:1: elements are nested more than 100 deep")));
    // None of the failed builds may leave a half-made tree in the world.
    EXPECT_EQ(world.Root().ChildCount(), 0);
}

TEST_F(SceneFile, ATemplateTakesArgumentsChangesAndAdditions) {
    const Object& scene = Build(R"(<Scene>
        <Object template="fixtures/scene/post" name="First"/>
        <Object template="fixtures/scene/post" name="Second" tone="white" bells="3">
            <Probe counts="1, 2"/>
            <Change into="Top" position="0 5"/>
            <Object into="Top" name="Flag"/>
        </Object>
    </Scene>)");
    const Object& second = *scene.Find("Second");
    // The <Probe> written inside the second use changes the probe that the template already has;
    // it doesn't add another.
    ASSERT_EQ(second.Components().size(), 1);
    const Probe& probe = *second.Get<Probe>();
    EXPECT_EQ(probe.color, WHITE.WithAlpha(0.5f));
    EXPECT_THAT(probe.counts, ElementsAre(1, 2));
    EXPECT_EQ(probe.other->GetObject().Path(), "Scene/Second/Top/Bell0");
    // The three bells asked for by the argument plus the added Flag.
    EXPECT_EQ(second.Find("Top")->ChildCount(), 4);
    // Flag has no position of its own, so it shows that <Change> moved Top to 0 5.
    EXPECT_EQ(second.Find("Flag")->WorldPosition(), Vec3(0, 5, 0));
}

TEST_F(SceneFile, ACopyKeepsLiveValuesAndPointsIntoItself) {
    Object& scene = Build(R"(<Scene>
        <Object name="Outside"/>
        <Object template="fixtures/scene/post"><Probe><stop at="#Top"/><stop at="#Outside"/></Probe></Object>
    </Scene>)");
    Probe& original = *scene.Find("Post")->Get<Probe>();
    // Changed after the build, so the copy can only have this mood if live values are copied and
    // the XML isn't read again.
    original.mood = Probe::Mood::Cross;

    const Probe& copy = Instantiate(original, scene);

    EXPECT_EQ(copy.mood, Probe::Mood::Cross);
    // A reference to something inside the copied tree is turned to its counterpart in the copy,
    // while one that leads outside, such as stops[1], keeps its target.
    EXPECT_TRUE(copy.other->GetObject().IsWithin(copy.GetObject()));
    EXPECT_EQ(copy.stops[0].at, copy.GetObject().Find("Top"));
    EXPECT_EQ(copy.stops[1].at, scene.Find("Outside"));
    // Renaming only the copy's object tells the two apart: the journal line proves that the copied
    // handler rings in the copy and not in the original.
    copy.other->GetObject().name = "Twin";
    copy.done.Call();
    EXPECT_EQ(Probe::journal.back(), "Twin ring");
}

TEST_F(SceneFile, AnchorsAndMarginsFollowTheParent) {
    Object& scene = Build(R"(<Object size="1000 2000">
        <Object name="Bar" anchor="FillTop" size="0 100" margin="10 0 30 0"><Object name="Dot" anchor="BottomRight"/></Object>
    </Object>)");
    // The width is the parent's 1000 less the side margins 10 and 30.
    EXPECT_EQ(scene.Find("Bar")->RectSize(), Vec2(960, 100));
    scene.size = {500, 1000};
    // With the parent centred on the origin, its right edge is at 250 and its top at 500. The bar
    // ends 30 before the right edge, at 220, and is 100 high, so its bottom right corner is at
    // 220, 400.
    EXPECT_EQ(scene.Find("Dot")->WorldPosition(), Vec3(220, 400, 0));
}

TEST_F(SceneFile, ALargeSceneIsBuiltOverFramesAndArrivesWhole) {
    Object* answer = nullptr;
    scenes.Load(this, "fixtures/scene/Field", [&](Object* root) { answer = root; });
    RunFrames(1);
    EXPECT_FALSE(answer);
    // An unfinished scene must not be found by name either.
    EXPECT_FALSE(scenes.Find("Field"));
    // Starts at 1 for the frame already run above, so it ends as the number of frames the whole
    // load took. The limit of 20 keeps a load that never answers from hanging the test.
    int frames = 1;
    for (; !answer && frames < 20; ++frames) {
        RunFrames(1);
    }
    ASSERT_TRUE(answer);
    EXPECT_EQ(scenes.Find("Field"), answer);
    EXPECT_EQ(answer->ChildCount(), 1002);
    // References are checked across the whole scene and within a late post, because the objects
    // they join may have been built in different frames.
    EXPECT_EQ(answer->Find("First")->Get<Probe>()->other, answer->Find("Last")->Get<Probe>());
    EXPECT_EQ(answer->Find("Post999")->Get<Probe>()->other->GetObject().Path(), "Field/Post999/Top/Bell0");
    EXPECT_LT(frames, 10);
}

TEST_F(SceneFile, AFailedLoadLogsOneLineAndAnswersWithNull) {
    LogCapture log;
    // The optional tells a callback that never ran, which leaves it empty, from one that ran with
    // null. Only the second equals nullptr.
    std::optional<Object*> answer;
    scenes.Load(this, "fixtures/scene/Nowhere", [&](Object* root) { answer = root; });
    RunFrames(1);
    EXPECT_EQ(answer, nullptr);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("fixtures/scene/Nowhere.xml: no such content")));
}

}  // namespace
}  // namespace vantorel
