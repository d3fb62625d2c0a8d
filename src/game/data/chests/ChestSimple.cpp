/*
 * A chest can be claimed strictly after its unlock time, and never without one.
 */
#include "game/data/chests/ChestSimple.h"

#include "engine/platform/Clock.h"

namespace vantorel {

bool ChestSimple::CanClaim() const {
    return UnlockTime && Clock::I->Now() > *UnlockTime;
}

}  // namespace vantorel
