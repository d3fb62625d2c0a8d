/*
 * Supplies the scalar, vector and rotation arithmetic of the engine, with a defined answer where a
 * plain formula would divide by zero or lack a direction. The angle functions build on each other:
 * SignedAngle puts a sign on Angle, and FromEuler and LookRotation keep to the same axes that
 * ToEuler reads back. Nothing here holds state.
 */
#include "engine/core/Math.h"

namespace vantorel {
namespace {

constexpr float SHORTEST_DIRECTION = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > SHORTEST_DIRECTION ? vector / length : Vector(0);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Repeat(float value, float length) {
    // Rounding can push the result just outside the range, hence the clamp. A tiny negative value
    // wraps to `length` itself, so that end is possible.
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float DeltaAngle(float from, float to) {
    // From 10 to 350 the difference is 340, which is over 180 and becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for 0 matters when `maxStep` is negative, where the first test fails and the
    // division would be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

int RoundToEven(double value) {
    return static_cast<int>(std::lrint(value));
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

float Angle(Vec3 from, Vec3 to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    // Both terms carry the product of the two lengths, which atan2 cancels, so the inputs need not
    // be normalized.
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0), Vec3(to, 0), FORWARD);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = Angle(from, to);
    // Opposite vectors have a zero cross product and so give +180.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns a vector first.
    return AngleAxis(degrees.y, UP) * AngleAxis(degrees.x, RIGHT) * AngleAxis(degrees.z, FORWARD);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * RIGHT;
    const Vec3 up = rotation * UP;
    const Vec3 forward = rotation * FORWARD;
    const float level = glm::length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level);
    if (level < SHORTEST_DIRECTION) {
        // Looking straight up or down, yaw and roll are the same turn.
        return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    }
    // Pitch shortens right.y and up.y by the same factor, its cosine, so their ratio still gives
    // the roll.
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = Normalized(forward);
    if (ahead == Vec3(0)) {
        return {};
    }
    Vec3 right = Normalized(glm::cross(up, ahead));
    // `up` is zero or parallel to `ahead`, so an axis that cannot be parallel to it takes its
    // place.
    if (right == Vec3(0)) {
        right = Normalized(glm::cross(std::abs(ahead.z) < 0.5f ? FORWARD : UP, ahead));
    }
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

}  // namespace vantorel
