/*
 * Checks sequences that are authored in XML rather than built in code, from parsing through
 * playback to cancelling and undoing. The tests build an object tree from XML, start a sequence by
 * name, index, autoplay or flag, and then step the world's clock by hand and read the fields that
 * the steps wrote. Lamp is the target for these steps: what its Describe lists is what the XML can
 * address. The fixture's notes string records which completion callbacks ran and in what order.
 * The last test does the same for figures that a Rig loads from fixtures.
 */
#include "engine/animation/AnimationTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"

namespace vantorel {
namespace {

class Lamp final : public Component {
public:
    // The names given here are what XML steps resolve, so "Lamp.color.a" and "#Lamp.Ring" in CARD
    // break if one is renamed. The count of rings is left out of the fields, so a step can change
    // it only through the handler.
    void Describe(Fields& fields) override {
        fields.Add("color", color);
        fields.Add("mood", mood);
        fields.AddHandler("Ring", [this] { ++rings; });
    }

    Color color;
    Loop mood = Loop::Restart;
    int rings = 0;
};

REGISTER_COMPONENT(Lamp);

using Authored = AnimationTest;

// In lasts 2 seconds: the fade waits 1 and runs 1, while the joined turn starts with it and takes
// 2. The set and the call follow at the end. Lamp starts inactive with alpha 0.25, so that both
// showing it and undoing that can be seen.
constexpr std::string_view CARD = R"(
    <Object name="Card">
      <SequencePlayer>
        <sequence name="In">
          <show on="#Lamp"/>
          <tween on="#Lamp" field="Lamp.color.a" from="0" to="1" seconds="1" ease="Linear" delay="1"/>
          <tween field="rotation" by="-360" seconds="2" ease="Linear" join="true"/>
          <set on="#Lamp" field="mood" to="Incremental"/>
          <call handler="#Lamp.Ring"/>
        </sequence>
        <sequence name="Out"><tween field="scale" to="3 2" seconds="1"/></sequence>
      </SequencePlayer>
      <Object name="Lamp" active="false"><Lamp color="#FF0000 0.25"/></Object>
    </Object>)";

TEST_F(Authored, ACopyPlaysOnItsOwnObjects) {
    Object& original = Build(CARD);
    Object& card = original.Copy(world.Root());
    const Lamp& lamp = *card.Child(0).Get<Lamp>();
    card.Get<SequencePlayer>()->Play("In").OnComplete(this, Note('a'));
    // The "from" value is written as soon as the sequence starts, not after the tween's delay;
    // otherwise the lamp would show at its own alpha of 0.25 for a second.
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 0}));
    RunSeconds(1.5);
    EXPECT_TRUE(lamp.IsOn());
    EXPECT_NEAR(lamp.color.a, 0.5f, CLOSE);
    // Three quarters of -360 is -270, which reads back as 90. The fade is half done by now, having
    // started at 1 second.
    EXPECT_NEAR(ToEuler(card.rotation).z, 90, CLOSE);
    EXPECT_EQ(lamp.mood, Loop::Restart);
    RunSeconds(0.5);
    EXPECT_EQ(lamp.mood, Loop::Incremental);
    EXPECT_EQ(lamp.rings, 1);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(original.Child(0).IsActive());
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Authored, OneSequenceCancelsAnotherAndAResetUndoesBoth) {
    Object& card = Build(CARD);
    SequencePlayer& player = *card.Get<SequencePlayer>();
    const Lamp& lamp = *card.Child(0).Get<Lamp>();
    player.Play(0).OnComplete(this, Note('x'));
    RunSeconds(1.5);
    // Starting Out cancels In half a second before its end, so neither the ring nor the note 'x'
    // may come later.
    player.Play(1);
    EXPECT_TRUE(player.IsPlaying("Out"));
    RunSeconds(2);
    // Two numbers set x and y only, and z keeps its 1.
    EXPECT_EQ(card.scale, Vec3(3, 2, 1));
    EXPECT_EQ(lamp.rings, 0);
    EXPECT_EQ(notes, "");
    player.Reset();
    EXPECT_EQ(card.LocalPose(), Pose());
    EXPECT_EQ(lamp.color.a, 0.25f);
    EXPECT_FALSE(lamp.IsOn());

    // Five seconds is past the end of In, so its final values are applied. Posing runs no
    // handlers, hence no ring.
    player.Pose("In", 5);
    EXPECT_EQ(lamp.color.a, 1);
    EXPECT_EQ(lamp.rings, 0);
}

TEST_F(Authored, MissingSequencesAndTargetsAreSurvived) {
    const LogCapture log;
    Object& card = Build(CARD);
    SequencePlayer& player = *card.Get<SequencePlayer>();
    player.Play("In");
    card.Child(0).Destroy();
    RunFrames(2);
    player.Reset();
    player.Play("In").OnComplete(this, Note('a'));
    // Neither an unknown name nor index 2, one past the last, stops the sequence that is already
    // running: its note still arrives, although its lamp is gone.
    player.Play("Sideways");
    player.Play(2);
    RunSeconds(2);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST_F(Authored, EveryMistakeNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<twen/>", "<twen>: expected tween"},
        {"<tween field='scale' seconds='1'/>", "<tween> needs \"to\""},
        {"<tween field='scale' to='1' by='1' seconds='1'/>", "unknown attribute \"to\""},
        {"<set field='Lamp.scale' to='1'/>", "field=\"Lamp.scale\": that object has no such field"},
        {"<set field='size.z' to='1'/>", "field=\"size.z\": that field has no such axis"},
        {"<set field='color' to='1'/>", "to=\"1\": expected a colour"},
        {"<set field='mood' to='Sad'/>", "to=\"Sad\": expected one of"},
        {"<track field='mood' keys='0 Restart'/>", "field=\"mood\": that field can only be set"},
        {"<wait seconds='1' loops='-1'/>", "loops=\"-1\": expected a number of rounds"},
        {"</sequence><sequence after='Nothing'>", "<sequence>: \"after\" must name"},
    };
    for (const auto& [step, message] : cases) {
        const std::string xml =
            fmt::format("<Object><Lamp/><SequencePlayer><sequence>\n{}</sequence></SequencePlayer></Object>", step);
        EXPECT_THAT([&] { Build(xml); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fmt::format("test.xml:2: {}", message))));
    }
}

TEST_F(Authored, AnIdleLoopRunsOnlyWhileOnAndDoesNotDrift) {
    Object& bobber = Build(R"(
        <Object position="0 5"><SequencePlayer speed="2"><sequence autoplay="true">
          <tween field="position.y" by="10" seconds="1" ease="Linear" loops="forever" loop="BackAndForth"/>
        </sequence></SequencePlayer></Object>)");
    for (int showing = 0; showing < 2; ++showing) {
        bobber.SetActive(true);
        RunSeconds(0.6);
        // At speed 2, 0.6 seconds play 1.2: up from 5 to 15, then back a fifth of the way to 13.
        // The second showing gives 13 again only if the height returns to 5 first; starting from
        // 13 would give 21.
        EXPECT_NEAR(bobber.position.y, 13, CLOSE);
        bobber.SetActive(false);
        RunFrames(1);
        EXPECT_EQ(tweens.Count(), 0u);
    }
}

TEST_F(Authored, AnAnimatorFollowsItsFlags) {
    Object& ring = Build(R"(
        <Object scale="0"><Animator>
          <sequence name="Show" when="show"><tween field="scale" to="1" seconds="0.5"/></sequence>
          <sequence name="Spin" after="Show" loops="forever"><track field="rotation" keys="0 0, 1 360"/></sequence>
          <sequence name="Hide" when="!show"><tween field="scale" to="0" seconds="0.5"/></sequence>
        </Animator></Object>)");
    Animator& animator = *ring.Get<Animator>();
    animator.SetBool("show", true);
    EXPECT_EQ(animator.CurrentName(), "Show");
    RunSeconds(3);
    // Setting a flag to the value it already has must not start Show again.
    animator.SetBool("show", true);
    EXPECT_EQ(animator.CurrentName(), "Spin");
    EXPECT_EQ(ring.scale, Vec3(1));
    ring.SetActive(false);
    ring.SetActive(true);
    // Being switched off and on starts the animator afresh, at Show rather than at the Spin it had
    // reached.
    EXPECT_EQ(animator.CurrentName(), "Show");
    RunSeconds(0.2);
    // Show is cut off 0.2 seconds into its 0.5, so Hide has to shrink the ring from a partial
    // scale.
    animator.SetBool("show", false);
    RunSeconds(1);
    EXPECT_EQ(animator.CurrentName(), "Hide");
    EXPECT_EQ(ring.scale, Vec3(0));
}

TEST_F(Authored, ARigFreezesAndPlaysItsFigure) {
    const std::string waver = "fixtures/animation/waver";
    EXPECT_EQ(Rig::Duration(waver, "wave"), 2);
    Object& view = Build("<Rig/>");
    Rig& rig = *view.Get<Rig>();
    rig.Load(waver);
    const Object& hand = *view.Find("Hand");
    rig.Play("wave").OnComplete(this, Note('a'));
    RunSeconds(2);
    EXPECT_EQ(notes, "a");
    EXPECT_FALSE(hand.IsActive());
    rig.Freeze("wave", 1.0f / 3);
    // A frozen figure must hold its pose while time passes; the hand, hidden at the end of the
    // wave, is back because the pose is that of a third of a second.
    RunSeconds(1);
    EXPECT_NEAR(hand.WorldPosition().y, 50, CLOSE);
    EXPECT_TRUE(hand.IsActive());

    const LogCapture log;
    rig.Load("fixtures/animation/nobody");
    // After a failed load the old figure is gone, and playing adds no second error to the log.
    rig.Play("wave");
    RunFrames(1);
    EXPECT_EQ(view.ChildCount(), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace

}  // namespace vantorel
