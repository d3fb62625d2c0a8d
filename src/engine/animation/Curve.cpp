/*
 * Evaluates a value over time from a list of keys, either in straight lines or as a smooth cubic,
 * and reads such curves from text. Evaluate relies on the keys being in ascending order of time.
 */
#include "engine/animation/Curve.h"

#include "engine/animation/Keys.h"
#include "engine/scene/Fields.h"

namespace vantorel {
namespace {

constexpr std::string_view SMOOTH_PREFIX = "smooth ";

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides, which keeps a cubic between its keys.
float Tangent(const std::vector<Curve::Key>& keys, std::size_t index) {
    if (index == 0 || index + 1 == keys.size()) {
        return 0;
    }
    const float before = Slope(keys[index - 1], keys[index]);
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat stretch the product is not positive,
    // so the tangent is 0 and the sum is never a zero divisor.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // This finds the first key later than `time`, so the two keys around it never share a time.
    // Outside the keys the nearest end value holds.
    const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0 || next == keys.size()) {
        return next == 0 ? keys.front().value : keys.back().value;
    }
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float t = InverseLerp(from.time, to.time, time);
    if (!smooth) {
        return Lerp(from.value, to.value, t);
    }
    // The bend vanishes at both keys, so neighbouring pieces meet there. It adds only the
    // tangents' part to the eased line.
    const float bend = t * (1 - t) * ((1 - t) * Tangent(keys, next - 1) - t * Tangent(keys, next));
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend * (to.time - from.time);
}

void ReadField(Curve& value, const FieldSource& source) {
    FieldSource keys = source;
    // Assigning a whole new curve also drops any keys it had.
    value = {.smooth = source.text.starts_with(SMOOTH_PREFIX)};
    keys.text.remove_prefix(value.smooth ? SMOOTH_PREFIX.size() : 0);
    for (const KeySource& key : ReadKeys(keys)) {
        ReadField(value.keys.emplace_back(key.time).value, key.value);
    }
}

}  // namespace vantorel
