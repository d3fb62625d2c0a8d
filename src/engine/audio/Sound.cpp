/*
 * Reads a sound's name from a field and reports one without a clip, while an empty name passes
 * unchecked.
 */
#include "engine/audio/Sound.h"

#include "engine/scene/Content.h"
#include "engine/scene/FieldSource.h"

namespace vantorel {

bool Sound::Exists() const {
    return Content::I->Exists(Address());
}

void ReadField(Sound& value, const FieldSource& source) {
    value.name = source.text;
    if (!value.IsEmpty() && !value.Exists()) {
        source.Fail("no such sound");
    }
}

}  // namespace vantorel
