#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vantorel {

/// Something that can be animated, seen as up to four numbers. A rotation is its pitch, yaw and roll.
struct Channel {
    std::function<Vec4()> read;
    std::function<void(Vec4)> write;
    bool holdsAngles = false;

    /// The channel must not be used once `value` is gone.
    template <class T>
    static Channel Of(T& value);

    /// One of the numbers, leaving the others as they are.
    Channel Axis(int axis) const;
};

// clang-format off
inline Vec4 Pack(bool value) { return {value ? 1 : 0, 0, 0, 0}; }
inline Vec4 Pack(int value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(float value) { return {value, 0, 0, 0}; }
inline Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
inline Vec4 Pack(Vec3 value) { return {value, 0}; }
inline Vec4 Pack(Vec4 value) { return value; }
inline Vec4 Pack(Quat value) { return Pack(ToEuler(value)); }
inline Vec4 Pack(Color value) { return {value.r, value.g, value.b, value.a}; }

inline void Unpack(Vec4 numbers, bool& value) { value = numbers.x >= 0.5f; }
inline void Unpack(Vec4 numbers, int& value) { value = RoundToEven(numbers.x); }
inline void Unpack(Vec4 numbers, float& value) { value = numbers.x; }
inline void Unpack(Vec4 numbers, Vec2& value) { value = Vec2(numbers); }
inline void Unpack(Vec4 numbers, Vec3& value) { value = Vec3(numbers); }
inline void Unpack(Vec4 numbers, Vec4& value) { value = numbers; }
inline void Unpack(Vec4 numbers, Quat& value) { value = FromEuler(Vec3(numbers)); }
inline void Unpack(Vec4 numbers, Color& value) { value = {numbers.x, numbers.y, numbers.z, numbers.w}; }
// clang-format on

template <class T>
Channel Channel::Of(T& value) {
    return {[&value] { return Pack(value); }, [&value](Vec4 numbers) { Unpack(numbers, value); },
            std::is_same_v<T, Quat>};
}

inline Channel Channel::Axis(int axis) const {
    const auto writeAxis = [whole = *this, axis](Vec4 number) {
        Vec4 numbers = whole.read();
        numbers[axis] = number.x;
        whole.write(numbers);
    };
    return {[readWhole = read, axis] { return Pack(readWhole()[axis]); }, writeAxis, holdsAngles};
}

}  // namespace vantorel
