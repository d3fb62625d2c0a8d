#pragma once

#include "engine/animation/Channel.h"
#include "engine/animation/TweenHandle.h"
#include "engine/scene/Object.h"

namespace vantorel {

/// A change over time, which starts by itself and ends with its target. Also holds a Sequence.
class Tween final : public TweenSettings<Tween> {
public:
    Tween() = default;
    Tween(const TweenHandle& other) { TweenHandle::operator=(other); }

    static Tween Start(std::shared_ptr<Playback> started);

    /// The goal is added to the start value.
    Tween Relative() const;

    /// Jumps to the goal at once and comes back to the value it had. After Relative, if both are wanted.
    Tween From() const;
};

// Each of these reads its start value after its delay. A null target gives an empty tween.

/// The general form. The channel is used only while the owner exists.
Tween TweenChannel(const Tracked* owner, Channel channel, Vec4 to, float seconds);

/// Any number, vector, rotation or colour of an object or a component: TweenTo(image, &Image::color, WHITE, 0.3f).
template <class Class, class T>
Tween TweenTo(std::type_identity_t<Class>* target, T Class::*field, std::type_identity_t<T> to, float seconds) {
    return target ? TweenChannel(target, Channel::Of(target->*field), Pack(to), seconds) : Tween();
}

/// The `alpha` of a component, or else the opacity of its `color`.
template <class Pointer>
Tween TweenFade(const Pointer& target, float to, float seconds) {
    if (!target) {
        return {};
    }
    if constexpr (requires { target->alpha; }) {
        return TweenChannel(target, Channel::Of(target->alpha), Pack(to), seconds);
    } else {
        return TweenChannel(target, Channel::Of(target->color.a), Pack(to), seconds);
    }
}

/// Hands each value to `apply`. Whole numbers are rounded.
Tween TweenValue(const Tracked* owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween TweenInt(const Tracked* owner, int from, int to, float seconds, std::function<void(int)> apply);

/// `position`, which on a canvas is measured from the anchor.
Tween TweenMove(Object* object, Vec3 to, float seconds);
Tween TweenMove(Object* object, Vec2 to, float seconds);
Tween TweenMoveX(Object* object, float to, float seconds);
Tween TweenMoveY(Object* object, float to, float seconds);

/// The position from the parent's pivot.
Tween TweenLocalMove(Object* object, Vec3 to, float seconds);
Tween TweenLocalMoveX(Object* object, float to, float seconds);
Tween TweenLocalMoveY(Object* object, float to, float seconds);
Tween TweenWorldMove(Object* object, Vec3 to, float seconds);

Tween TweenScale(Object* object, Vec3 to, float seconds);
Tween TweenScale(Object* object, float to, float seconds);
Tween TweenSize(Object* object, Vec2 to, float seconds);
Tween TweenWidth(Object* object, float to, float seconds);
Tween TweenHeight(Object* object, float to, float seconds);

/// To a pitch, yaw and roll, or to a roll alone, by the shortest way. A Relative one turns by any amount.
Tween TweenRotate(Object* object, Vec3 degrees, float seconds);
Tween TweenRotate(Object* object, float rollDegrees, float seconds);

/// Jolts the position to and fro by up to `strength` on each axis, ever less, and ends where it began.
Tween TweenShake(Object* object, Vec2 strength, float seconds, float joltsPerSecond = 10);

/// Kills all tweens of a target or owner. An object and its components are separate targets.
void KillTweens(const Tracked* target);

}  // namespace vantorel
