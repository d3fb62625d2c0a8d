#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vantorel {

// Space is left-handed: x right, y up, z forward. Angles are in degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979f;
inline const Vec3 RIGHT{1, 0, 0};
inline const Vec3 UP{0, 1, 0};
inline const Vec3 FORWARD{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes beyond its ends when `t` leaves 0..1, as overshooting eases need.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the ends, from 0 to 1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);

/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// The nearest integer; a half goes to the even neighbour.
int RoundToEven(double value);

/// The zero vector when `vector` is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

/// `vector` without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// A point's x and z.
inline Vec2 Plan(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}

/// From 0 to 180; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);

/// From -180 to 180, positive counter-clockwise.
float SignedAngle(Vec2 from, Vec2 to);

/// From -180 to 180, positive where a positive turn about `axis` leads from the one to the other.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y (positive looks right).
Quat FromEuler(Vec3 degrees);

/// Pitch from -90 to 90, yaw and roll from -180 to 180.
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns FORWARD to `forward`; no turn when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = UP);

}  // namespace vantorel
