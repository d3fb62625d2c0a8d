/*
 * Splits each item at its first space, so a value may hold spaces of its own.
 */
#include "engine/animation/Keys.h"

#include "engine/core/Strings.h"

namespace vantorel {

std::vector<KeySource> ReadKeys(const FieldSource& source) {
    std::vector<KeySource> keys;
    for (FieldSource item : source.Items()) {
        const std::size_t space = item.text.find(' ');
        const std::optional<float> time = ParseNumber<float>(item.text.substr(0, space));
        // Has to precede the second substr, which throws std::out_of_range for npos.
        if (!time || space == item.text.npos) {
            source.Fail("each key is a time and a value");
        }
        // Equal times are refused too, so neighbouring keys always lie some time apart.
        if (!keys.empty() && *time <= keys.back().time) {
            source.Fail("the keys' times must rise");
        }
        item.text = Trim(item.text.substr(space));
        keys.push_back({*time, item});
    }
    if (keys.empty()) {
        source.Fail("expected at least one key");
    }
    return keys;
}

}  // namespace vantorel
