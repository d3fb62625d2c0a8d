/*
 * Looks sprites up by name in the Atlas; a name that finds none is reported unless it is empty, by
 * Named in the log and by ReadField through its source.
 */
#include "engine/render/flat/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/flat/Atlas.h"

namespace vantorel {

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Atlas::I->Find(name);
    if (!sprite && !name.empty()) {
        Log::Error("There is no sprite \"{}\"", name);
    }
    return sprite;
}

void ReadField(Sprite& value, const FieldSource& source) {
    value = Atlas::I->Find(source.text);
    if (!value && !source.text.empty()) {
        source.Fail("no such sprite");
    }
}

}  // namespace vantorel
