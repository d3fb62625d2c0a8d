/*
 * Keeps the badge flag in the save file, under the entry's name.
 */
#include "game/data/definitions/Collectible.h"

#include "engine/platform/SaveFile.h"

namespace vantorel {

bool Collectible::IsNew() const {
    return SaveFile::I->GetBool(IsNewKey());
}

void Collectible::SetIsNew(bool value) {
    // Compared before the write, since IsNew reads the save file.
    const bool changes = value != IsNew();
    SaveFile::I->SetBool(IsNewKey(), value);
    if (changes) {
        IsNewChanged.Raise();
    }
}

}  // namespace vantorel
