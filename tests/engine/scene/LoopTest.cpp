/*
 * Drives a world frame by frame and checks when components are created, started, stepped, switched
 * off and destroyed, and how routines, delayed calls and the time scale behave around those
 * moments. The fixture puts a Walker on one object and empties the static journal that Probe
 * components write to. Nothing moves until a test calls RunFrames or RunSeconds, which advance 60
 * frames per second.
 */
#include "engine/scene/Probe.h"
#include "support/LogCapture.h"
#include "support/WorldTest.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

class Walker final : public Component {
public:
    // The counter rises before the wait, so the first round is done as soon as the routine starts.
    // A round then lasts 0.1 seconds, which is 6 frames, plus the one frame that Pause adds, so
    // the count rises again on frame 7.
    Routine Count() {
        for (int round = 0; round < 3; ++round) {
            ++count;
            co_await Pause();
        }
    }

    int count = 0;
    std::vector<double> stepTimes;

private:
    Routine Pause() {
        co_await Seconds(0.1f);
        co_await NextFrame();
    }

    void PhysicsStep() override {
        stepTimes.push_back(GameTime::I->Now());
        object->position.x += 1;
    }
};

/// Switches its object on again as it is destroyed.
class Stubborn final : public Component {
    void Destroyed() override { object->SetActive(true); }
};

class Loop : public WorldTest {
protected:
    // The journal is static and outlives a test, so lines from an earlier one would break the
    // exact matches.
    Loop() { Probe::journal.clear(); }

    // Must stay above walker, whose initializer adds the component to this object.
    Object& object = world.Root().AddChild("Walker");
    Walker& walker = object.Add<Walker>();
};

TEST_F(Loop, ASceneIsCreatedThenAnnouncedThenStarted) {
    const Subscription input = world.FrameBegan.Subscribe(this, [] { Probe::journal.emplace_back("input"); });
    scenes.Load(this, "fixtures/scene/Yard", [](Object*) { Probe::journal.emplace_back("loaded"); });
    // Load only queues the work: the scene can't be found until a frame has run.
    EXPECT_FALSE(scenes.Find("Yard"));
    RunFrames(1);
    EXPECT_THAT(Probe::journal, ElementsAre("A create", "B create", "loaded", "A start", "B start", "input"));

    input.Cancel();
    Probe::journal.clear();
    const Ref<Object> hidden = scenes.Find("Yard")->Find("Hidden");
    hidden->SetActive(true);
    // Destroyed before its first frame, the object still gets its start, so that off and destroyed
    // follow a complete beginning.
    hidden->Destroy();
    EXPECT_THAT(Probe::journal, ElementsAre("Hidden create"));
    RunFrames(1);
    EXPECT_THAT(Probe::journal, ElementsAre("Hidden create", "Hidden start", "Hidden off", "Hidden destroyed"));
    EXPECT_FALSE(hidden);
}

TEST_F(Loop, NoComponentIsDeletedWhileItIsOn) {
    object.Add<Probe>();
    object.Add<Stubborn>();
    object.Destroy();
    RunFrames(1);
    // The second "Walker off" comes from Stubborn, which switched the object on again during
    // destruction; the probe has to be switched off once more before it is deleted.
    EXPECT_THAT(Probe::journal,
                ElementsAre("Walker create", "Walker start", "Walker off", "Walker destroyed", "Walker off"));
}

TEST_F(Loop, StepsSeeTheirOwnTimeAndDrawingGlidesBetweenThem) {
    object.SetInterpolated(true);
    RunFrames(6);
    // Six frames cover 0.1 seconds, which holds five steps of 0.02, and Now() gives the time of
    // the step, not that of the frame.
    EXPECT_THAT(walker.stepTimes, ElementsAre(0.02, 0.04, 0.06, 0.08, 0.1));
    for (int frame = 0; frame < 12; ++frame) {
        const float before = object.DrawnPose().position.x;
        RunFrames(1);
        // One unit per step of 0.02 seconds is 50 units a second, or 50/60 a frame. Without
        // interpolation a frame would show a move of 0 or 1 instead.
        EXPECT_NEAR(object.DrawnPose().position.x - before, 50.0 / 60, 1e-4);
    }
}

TEST_F(Loop, ARoutineRunsAtOnceAndKeepsTimeThroughNestedWaits) {
    const RoutineHandle handle = walker.StartRoutine(walker.Count());
    EXPECT_EQ(walker.count, 1);
    RunFrames(6);
    EXPECT_EQ(walker.count, 1);
    RunFrames(1);
    EXPECT_EQ(walker.count, 2);
    handle.Stop();
    RunSeconds(1);
    EXPECT_EQ(walker.count, 2);
}

TEST_F(Loop, SwitchingOffKillsRoutinesButNotDelayedCalls) {
    int calls = 0;
    walker.StartRoutine(walker.Count());
    walker.Delay(0.5f, [&] { ++calls; });
    walker.Delay(2, [&] { ++calls; });
    object.SetActive(false);
    RunSeconds(1);
    object.SetActive(true);
    RunSeconds(0.5);
    // The routine died with the switch-off and isn't resumed by switching on, although there was
    // time for more rounds.
    EXPECT_EQ(walker.count, 1);
    object.Destroy();
    RunSeconds(2);
    // The 0.5 second call came while the object was off. The 2 second call was still due when the
    // object was destroyed at 1.5 seconds, so it never runs.
    EXPECT_EQ(calls, 1);
}

TEST_F(Loop, TimeScaleZeroHoldsStepsAndTimedWaits) {
    GameTime::I->scale = 0;
    walker.StartRoutine(walker.Count());
    RunSeconds(1);
    EXPECT_EQ(walker.count, 1);
    EXPECT_TRUE(walker.stepTimes.empty());
    GameTime::I->scale = 1;
    RunSeconds(1);
    EXPECT_EQ(walker.count, 3);
}

TEST_F(Loop, AFailingCallCostsOneLineAndNothingElse) {
    LogCapture log;
    walker.Delay(0, [] { Ref<Object>()->Destroy(); });
    walker.StartRoutine(walker.Count());
    int laidOut = 0;
    world.LayOut.Subscribe(&walker, [] { throw std::runtime_error("broken"); });
    world.LayOut.Subscribe(&walker, [&laidOut] { ++laidOut; });
    RunSeconds(1);
    // One line is for the delayed call through an empty Ref, and one per frame for the broken
    // listener, which stays subscribed after it throws: 61 in all.
    EXPECT_EQ(log.errors.size(), 1 + laidOut);
    EXPECT_EQ(walker.count, 3);
    EXPECT_EQ(laidOut, 60) << "a listener after the broken one still hears every frame";
}

}  // namespace
}  // namespace vantorel
