/*
 * Logs in on creation when the assets are local, and tells the time from one reading of the date.
 */
#include "game/startup/PFManager.h"

#include "engine/platform/Clock.h"
#include "engine/scene/ComponentType.h"
#include "game/startup/DevelopOptions.h"

namespace vantorel {

REGISTER_COMPONENT(PFManager);

DateTime PFManager::CurrentTime() {
    return I->launchTime + Clock::I->RealTime();
}

void PFManager::Create() {
    I = this;
    if (DevelopOptions::I->AreAssetsLocal()) {
        LogInOffline();
    }
}

void PFManager::LogInOffline() {
    playerID = "localPlayer";
    // The date at which RealTime stood at zero, so that CurrentTime only has to add it.
    launchTime = Clock::I->Now() - Clock::I->RealTime();
    OnLoggedIn.Raise();
}

}  // namespace vantorel
