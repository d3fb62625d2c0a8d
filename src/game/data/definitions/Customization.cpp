/*
 * Changes how far a piece is collected and raises the events after the write, so listeners read
 * the new value.
 */
#include "game/data/definitions/Customization.h"

#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {

void Customization::SetUnlocked(bool value) {
    // Unlocking an unlocked piece keeps its time; after a lock, the next unlock sets a new one.
    if (value && !unlocked) {
        unlockTime = Host::I->CurrentTime();
    }
    unlocked = value;
    UnlockChanged.Raise();
}

void Customization::SetUnlockPoints(int value) {
    unlockPoints = value;
    UnlockPointsChanged.Raise();
}

void Customization::SetIsNew(bool value) {
    if (!TemporaryStorage::I->IsCurrentPassUnlockHat(name)) {
        Collectible::SetIsNew(value);
    }
}

void Customization::Complete() {
    SetUnlocked(true);
    SetUnlockPoints(maxUnlockPoints);
}

}  // namespace vantorel
