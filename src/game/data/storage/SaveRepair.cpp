/*
 * Checks saved numbers against a range and deletes those outside it, with an error in the log.
 */
#include "game/data/storage/SaveRepair.h"

#include "engine/core/Log.h"
#include "engine/platform/SaveFile.h"

namespace vantorel {

void DropDamaged(std::string_view key) {
    Log::Error("The saved value \"{}\" is damaged; its default is used", key);
    SaveFile::I->Delete(key);
}

void DropUnlessWithin(std::string_view key, int lowest, int highest) {
    // A missing value reads as the lowest, which is in range, so it is not reported as damaged.
    const int value = SaveFile::I->GetInt(key, lowest);
    if (value < lowest || value > highest) {
        DropDamaged(key);
    }
}

}  // namespace vantorel
