/*
 * Blends the colours of the two keys around a time, relying on ReadKeys to have refused times that
 * do not rise.
 */
#include "engine/animation/Gradient.h"

#include "engine/animation/Keys.h"
#include "engine/scene/Fields.h"

namespace vantorel {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return WHITE;
    }
    // The first key strictly later, so a time exactly on a key gives that key's own colour.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().color : keys.back().color;
    }
    const Key& from = *std::prev(next);
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

void ReadField(Gradient& value, const FieldSource& source) {
    value = {};
    for (const KeySource& key : ReadKeys(source)) {
        ReadField(value.keys.emplace_back(key.time).color, key.value);
    }
}

}  // namespace vantorel
