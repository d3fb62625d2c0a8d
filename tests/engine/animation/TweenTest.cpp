/*
 * Pins down the timing, ownership and ordering of tweens and sequences built in code. Each test
 * starts them on a shared box, advances the world by frames or seconds, and compares the box's
 * position and the notes left by callbacks with values worked out by hand. Slide is linear so that
 * those values stay simple fractions. The expected numbers rest on frames of a sixtieth of a
 * second, so a change of frame length would upset the exact frame counts.
 */
#include "engine/animation/AnimationTest.h"
#include "engine/animation/Sequence.h"

namespace vantorel {
namespace {

class Tweening : public AnimationTest {
protected:
    Tween Slide(float to, float seconds) { return TweenMoveX(box, to, seconds).Ease(Ease::Linear); }

    // The tweens are taken by value, so the coroutine keeps its own handles while it is suspended.
    Routine AwaitInTurn(Tween first, Tween second) {
        co_await first;
        notes += 'a';
        co_await second;
        notes += 'b';
    }

    Object* box = &Build("<Object/>");
    // Refers into the object that box points to, so it has to be declared after box.
    float& x = box->position.x;
};

TEST_F(Tweening, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = TweenMoveX(box, 20, 1).Delay(0.1f).OnStart(this, Note('s')).OnComplete(this, Note('c'));
    RunFrames(5);
    // Five frames are still within the delay of six, so the tween must pick up this 10 as its
    // start. After 36 frames it is half way, and the default ease has covered three quarters: 10 +
    // 0.75 * 10 = 17.5. Switching the box off does not stop it.
    x = 10;
    box->SetActive(false);
    EXPECT_EQ(notes, "");
    RunFrames(31);
    EXPECT_NEAR(x, 17.5f, CLOSE);
    EXPECT_NEAR(tween.Progress(), 0.5f, CLOSE);
    RunFrames(30);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(notes, "sc");
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(Tweening, OneOfNoLengthWaitsForAFrameInWhichTimePasses) {
    // The second tween is started from the callback of the first and waits for the next frame, so
    // x is seen at 5 before it becomes 6. With time scaled to 0 the first waits too, while the
    // unscaled one finishes.
    TweenMoveX(box, 5, 0).OnComplete(this, [this] { TweenMoveX(box, 6, 0); });
    TweenMoveY(box, 7, 0).Unscaled().OnComplete(this, std::function<void()>());
    GameTime::I->scale = 0;
    RunFrames(1);
    EXPECT_EQ(box->position, Vec3(0, 7, 0));
    GameTime::I->scale = 1;
    RunFrames(1);
    EXPECT_EQ(x, 5);
    RunFrames(1);
    EXPECT_EQ(x, 6);
}

TEST_F(Tweening, LoopsGoTheirOwnWays) {
    // From 10 by 8, a quarter into the second round: Restart is at 10 + 2, BackAndForth at 18 - 2
    // and Incremental at 18 + 2.
    const std::tuple<Loop, float, float> cases[] = {
        {Loop::Restart, 12, 18}, {Loop::BackAndForth, 16, 10}, {Loop::Incremental, 20, 26}};
    for (const auto& [loop, inSecondRound, atEnd] : cases) {
        x = 10;
        Slide(8, 1).Relative().Loops(2, loop);
        RunSeconds(1.25);
        EXPECT_NEAR(x, inSecondRound, CLOSE);
        RunSeconds(1);
        EXPECT_EQ(x, atEnd);
    }
}

TEST_F(Tweening, FromRotationShakeAndWholeNumbers) {
    Slide(8, 1).From();
    EXPECT_EQ(x, 8);
    box->rotation = FromEuler({0, 0, 170});
    // The turn from 170 to -170 takes the short way, 20 degrees through 180, so a quarter of it
    // gives 175.
    TweenRotate(box, -170, 1).Ease(Ease::Linear);
    int count = 0;
    // This number is too large for a float to hold exactly, so the end value shows that whole
    // numbers are not passed through one.
    TweenInt(this, 0, 123'456'789, 1, [&count](int value) { count = value; });
    RunSeconds(0.25);
    EXPECT_NEAR(ToEuler(box->rotation).z, 175, CLOSE);
    RunSeconds(0.75);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(count, 123'456'789);

    x = 50;
    // A relative turn goes the whole way round instead of the shortest way: a fifth of 360 is 72,
    // and -170 + 72 = -98.
    TweenRotate(box, 360, 0.5f).Relative().Ease(Ease::Linear);
    TweenShake(box, {20, 0}, 0.5f);
    RunSeconds(0.1);
    EXPECT_NEAR(ToEuler(box->rotation).z, -98, CLOSE);
    EXPECT_GT(std::abs(x - 50), 5);
    RunSeconds(0.4);
    EXPECT_EQ(box->position, Vec3(50, 0, 0));
}

TEST_F(Tweening, NothingOutlivesItsOwner) {
    Object& doomed = Build("<Object/>");
    const Tween orphan = TweenScale(&doomed, 2, 1).OnComplete(this, Note('x'));
    // A sequence dies with its own owner, even where it moves the living box, so y stays 0. The
    // next one belongs to the test: it loses only its inner tween and still makes its call.
    Sequence(&doomed).Append(TweenMoveY(box, 1, 1).Delay(0.5f)).Call(Note('y'));
    Sequence(this).Append(TweenScale(&doomed, 2, 1)).Call(Note('a'));
    // Here only the callback's owner dies: the tween still brings x to 1, but 'z' is dropped.
    Slide(1, 1).OnComplete(&doomed, Note('z'));
    doomed.Destroy();
    RunSeconds(2);
    for (const Tween& dead : {orphan, Tween(), TweenMove(nullptr, Vec2(1), 1)}) {
        dead.From().OnComplete(this, Note('x')).Complete();
        EXPECT_FALSE(dead.IsActive());
    }
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(box->position, Vec3(1, 0, 0));
}

TEST_F(Tweening, ASequenceKeepsItsOrderEvenInOneLongFrame) {
    // The slide fills 0 to 1, the joined tween 0 to 2, the inner sequence 2 to 3 and the wait 3 to
    // 4. CallAt counts from the start and does not move the end. At 2.5 seconds x is 10 + 2.5, and
    // 'e' comes on frame 240.
    Sequence(this)
        .Call(Note('a'))
        .Append(Slide(10, 1).OnComplete(this, Note('c')))
        .Join(TweenMoveY(box, 4, 2))
        .Append(Sequence(this).Call(Note('d')).Append(Slide(5, 1).Relative()))
        .CallAt(0.5f, Note('b'))
        .Wait(1)
        .OnComplete(this, Note('e'));
    RunSeconds(0.6);
    EXPECT_EQ(notes, "ab");
    RunSeconds(1.9);
    EXPECT_NEAR(x, 12.5f, CLOSE);
    RunFrames(89);
    EXPECT_EQ(notes, "abcd");
    RunFrames(1);
    EXPECT_EQ(notes, "abcde");

    notes.clear();
    const Sequence inner = Sequence(this).Append(Slide(1, 1)).Call(Note('a')).Loops(2).OnComplete(this, Note('b'));
    const Sequence outer = Sequence(this).Append(inner).Append(Slide(1, 1).Relative()).OnComplete(this, Note('c'));
    outer.Pause();
    // Completing runs two inner rounds, the inner callback and the outer one in order within a
    // single call. The relative slide reads its start only after the inner sequence has put x at
    // 1, hence 2.
    outer.Complete();
    EXPECT_EQ(notes, "aabc");
    EXPECT_EQ(x, 2);
}

TEST_F(Tweening, ASequenceLoopsAndEasesAsAWhole) {
    const std::tuple<Loop, Ease, float> cases[] = {
        {Loop::Restart, Ease::Linear, 5}, {Loop::BackAndForth, Ease::Linear, 20}, {Loop::Restart, Ease::InQuad, 1.25f}};
    for (const auto& [loop, ease, expected] : cases) {
        x = 0;
        const Tween all = Sequence(this).Ease(ease).Append(Slide(10, 1)).Append(Slide(30, 1)).Loops(FOREVER, loop);
        RunSeconds(2.5);
        EXPECT_NEAR(x, expected, CLOSE);
        all.Complete();
        // Even an endless sequence can be completed; the second round of BackAndForth ends at the
        // start, 0.
        EXPECT_EQ(x, loop == Loop::Restart ? 30 : 0);
    }
}

TEST_F(Tweening, ASequenceCanPauseKillOrCompleteItself) {
    const std::tuple<void (TweenHandle::*)() const, const char*, const char*> cases[] = {
        {&Tween::Pause, "a", "abc"}, {&Tween::Kill, "a", "a"}, {&Tween::Complete, "abc", "abc"}};
    for (const auto& [act, atOnce, afterPlay] : cases) {
        notes.clear();
        const Sequence sequence(this);
        // The outer sequence is acted on from a callback two levels down while it is being
        // advanced. Pausing must hold back 'b' until Play, killing must drop it for good, and
        // completing must not run a callback twice.
        sequence.Append(Sequence(this).Call(Note('a')).Call(std::bind_front(act, sequence)).Call(Note('b')))
            .OnComplete(this, Note('c'));
        RunFrames(3);
        EXPECT_EQ(notes, atOnce);
        sequence.Play();
        RunFrames(1);
        EXPECT_EQ(notes, afterPlay);
    }
}

TEST_F(Tweening, KillingATargetReachesIntoSequences) {
    Sequence(this).Append(Slide(10, 1)).Call(Note('a'));
    TweenMoveY(box, 10, 1).OnComplete(this, Note('x'));
    RunSeconds(0.5);
    // The tween inside the sequence is killed as well and leaves x half way, yet the sequence
    // itself goes on to its call. The killed tween on y never reports completion.
    KillTweens(box);
    RunSeconds(1);
    EXPECT_NEAR(x, 5, CLOSE);
    EXPECT_EQ(notes, "a");
}

TEST_F(Tweening, AFailingCallbackCostsOneLine) {
    const LogCapture log;
    // An exception from one callback is logged and must not keep the next from running.
    Sequence(this).Call([] { throw std::runtime_error("Oops"); }).Call(Note('a'));
    RunFrames(2);
    EXPECT_THAT(log.errors, testing::ElementsAre("Oops"));
    EXPECT_EQ(notes, "a");
}

TEST_F(Tweening, ARoutineWaitsForTheEndOrTheKill) {
    // This tween has no end of its own, so only the kill can release the routine from its second
    // wait.
    const Tween endless = Slide(1, 1).Loops(FOREVER);
    Scheduler::I->Start(this, AwaitInTurn(TweenMoveY(box, 1, 1), endless));
    RunSeconds(0.9);
    EXPECT_EQ(notes, "");
    RunSeconds(3);
    EXPECT_EQ(notes, "a");
    endless.Kill();
    RunFrames(1);
    EXPECT_EQ(notes, "ab");
}

}  // namespace

}  // namespace vantorel
