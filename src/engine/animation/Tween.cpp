/*
 * Builds tweens out of a Blend, which takes the value behind a Channel to a goal. Functions that
 * drive a property pick its channel and go through TweenChannel. Those with a calculation of their
 * own go through TweenShare, which runs a plain share from 0 to 1 and leaves the rest to a
 * callback. Both paths end in Tween::Start, where Tweens takes ownership of the playback and the
 * caller gets a handle that holds it weakly. Dropping the returned Tween therefore does not stop
 * the movement.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Blend.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"

namespace vantorel {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
constexpr int Z = 2;

/// How far a jolt may stray from straight against the one before.
constexpr float SHAKE_SCATTER_DEGREES = 60;
// ShakePath divides by one less than the number of jolts, so a single jolt would divide by zero.
constexpr float FEWEST_JOLTS = 2;

// The channel keeps a reference to the object, so it must not be used after the object is gone.
// The callers here pass the same object as the tween's owner for that reason.
Channel LocalPosition(Object& object) {
    return {[&object] { return Pack(object.LocalPosition()); },
            [&object](Vec4 value) { object.SetLocalPosition(Vec3(value)); }};
}

Channel WorldPosition(Object& object) {
    return {[&object] { return Pack(object.WorldPosition()); },
            [&object](Vec4 value) { object.SetWorldPosition(Vec3(value)); }};
}

/// Hands `apply` the eased share of the way, so that its ends need not fit a float.
Tween TweenShare(const Tracked* owner, float seconds, std::function<void(float)> apply) {
    // The blend works on a Vec4, of which only x carries the share.
    const auto write = [apply = std::move(apply)](Vec4 share) { apply(share.x); };
    return TweenChannel(owner, {[] { return Pack(0); }, write}, Pack(1), seconds);
}

/// The offset on each axis over the share of the time. It has its own stream, so that no rule's draws are disturbed.
std::array<Curve, 2> ShakePath(Vec2 strength, int jolts) {
    RandomStream stream(jolts);
    // Both curves begin with a key of no offset at time 0, so the shake sets out from the resting
    // position.
    std::array<Curve, 2> path{Curve{{{0, 0}}}, Curve{{{0, 0}}}};
    for (int jolt = 1; jolt <= jolts; ++jolt) {
        const float scatter = glm::radians(stream.Float(-SHAKE_SCATTER_DEGREES, SHAKE_SCATTER_DEGREES));
        // Half a turn per jolt puts each one on the other side. The scatter is at most 60 degrees,
        // whose cosine is 0.5, so x always swings by at least half of what strength and fading
        // allow.
        const float angle = static_cast<float>(jolt) * PI + scatter;
        // Falls evenly from 1 at the first jolt to 0 at the last: with 4 jolts it is 1, 2/3, 1/3
        // and 0, at the shares 0.25, 0.5, 0.75 and 1. The final 0 brings the object back to rest.
        const float left = static_cast<float>(jolts - jolt) / static_cast<float>(jolts - 1);
        const Vec2 offset = Vec2(std::cos(angle), std::sin(angle)) * strength * left;
        for (const int axis : {X, Y}) {
            path[axis].keys.push_back({static_cast<float>(jolt) / static_cast<float>(jolts), offset[axis]});
        }
    }
    return path;
}

}  // namespace

Tween Tween::Start(std::shared_ptr<Playback> started) {
    Tween tween;
    // The handle must take its weak pointer before the next line moves `started` away.
    tween.playback = started;
    Tweens::I->Add(std::move(started));
    return tween;
}

Tween Tween::Relative() const {
    // The cast gives null for a playback that is not a Blend, and for an empty or finished handle,
    // so the call then changes nothing.
    if (const auto blend = std::dynamic_pointer_cast<Blend>(Lock())) {
        blend->relative = true;
    }
    return *this;
}

Tween Tween::From() const {
    if (const auto blend = std::dynamic_pointer_cast<Blend>(Lock())) {
        blend->Reverse();
    }
    return *this;
}

Tween TweenChannel(const Tracked* owner, Channel channel, Vec4 to, float seconds) {
    return Tween::Start(std::make_shared<Blend>(owner, std::move(channel), to, seconds));
}

Tween TweenValue(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return TweenShare(owner, seconds, [=](float share) { apply(std::lerp(from, to, share)); });
}

Tween TweenInt(const Tracked* owner, int from, int to, float seconds, std::function<void(int)> apply) {
    // Interpolates in double because a float cannot hold every int beyond 16777216. From 0 to 10,
    // a share of 0.26 gives 2.6, which is handed on as 3.
    return TweenShare(owner, seconds, [=](float share) { apply(RoundToEven(LerpUnclamped<double>(from, to, share))); });
}

Tween TweenMove(Object* object, Vec3 to, float seconds) {
    return TweenTo(object, &Object::position, to, seconds);
}

Tween TweenMove(Object* object, Vec2 to, float seconds) {
    // Takes z from the object at each write, not from the start, so that something else may change
    // the depth while this runs.
    const auto write = [object](Vec4 value) { object->position = {value.x, value.y, object->position.z}; };
    return TweenChannel(object, {[object] { return Pack(object->position); }, write}, Pack(to), seconds);
}

Tween TweenMoveX(Object* object, float to, float seconds) {
    // The channel is made from the object's own field, so null has to be turned away before the
    // field is touched. TweenTo does the same check for the functions that call it.
    return object ? TweenChannel(object, Channel::Of(object->position.x), Pack(to), seconds) : Tween();
}

Tween TweenMoveY(Object* object, float to, float seconds) {
    return object ? TweenChannel(object, Channel::Of(object->position.y), Pack(to), seconds) : Tween();
}

Tween TweenLocalMove(Object* object, Vec3 to, float seconds) {
    return object ? TweenChannel(object, LocalPosition(*object), Pack(to), seconds) : Tween();
}

Tween TweenLocalMoveX(Object* object, float to, float seconds) {
    return object ? TweenChannel(object, LocalPosition(*object).Axis(X), Pack(to), seconds) : Tween();
}

Tween TweenLocalMoveY(Object* object, float to, float seconds) {
    return object ? TweenChannel(object, LocalPosition(*object).Axis(Y), Pack(to), seconds) : Tween();
}

Tween TweenWorldMove(Object* object, Vec3 to, float seconds) {
    return object ? TweenChannel(object, WorldPosition(*object), Pack(to), seconds) : Tween();
}

Tween TweenScale(Object* object, Vec3 to, float seconds) {
    return TweenTo(object, &Object::scale, to, seconds);
}

Tween TweenScale(Object* object, float to, float seconds) {
    return TweenScale(object, Vec3(to), seconds);
}

Tween TweenSize(Object* object, Vec2 to, float seconds) {
    return TweenTo(object, &Object::size, to, seconds);
}

Tween TweenWidth(Object* object, float to, float seconds) {
    return object ? TweenChannel(object, Channel::Of(object->size.x), Pack(to), seconds) : Tween();
}

Tween TweenHeight(Object* object, float to, float seconds) {
    return object ? TweenChannel(object, Channel::Of(object->size.y), Pack(to), seconds) : Tween();
}

Tween TweenRotate(Object* object, Vec3 degrees, float seconds) {
    return object ? TweenChannel(object, Channel::Of(object->rotation), Pack(degrees), seconds) : Tween();
}

Tween TweenRotate(Object* object, float rollDegrees, float seconds) {
    return object ? TweenChannel(object, Channel::Of(object->rotation).Axis(Z), Pack(rollDegrees), seconds) : Tween();
}

Tween TweenShake(Object* object, Vec2 strength, float seconds, float joltsPerSecond) {
    if (!object) {
        return {};
    }
    // 0.5 seconds at 10 jolts per second make 5 jolts; 0.1 seconds would make 1 and are raised to
    // 2.
    const auto path = ShakePath(strength, RoundToEven(std::max(FEWEST_JOLTS, seconds * joltsPerSecond)));
    // Shared, because the callback that stores the resting position and the one that reads it are
    // separate lambdas, each with its own copy of the pointer.
    const auto rest = std::make_shared<Vec3>();
    const auto shake = [=](float share) {
        // Sets the whole position from the resting one, so other changes to it during the shake
        // are overwritten.
        object->position = *rest + Vec3(path[X].Evaluate(share), path[Y].Evaluate(share), 0);
    };
    // The path already spreads the jolts evenly over the share, hence Linear: under the default
    // OutQuad, three quarters of them would fall into the first half of the time. The position is
    // read at the start, not here, so that a delay or an earlier tween can still move the object.
    return TweenShare(object, seconds, shake).Ease(Ease::Linear).OnStart(object, [=] { *rest = object->position; });
}

void KillTweens(const Tracked* target) {
    Tweens::I->Kill(target);
}

}  // namespace vantorel
