#include "game/devtools/MultiTapDetector.h"

#include "engine/core/Log.h"
#include "engine/platform/Console.h"
#include "engine/platform/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "game/data/Lists.h"
#include "game/startup/CloudAssetsConfig.h"
#include "game/startup/DevelopOptions.h"
#include "game/startup/PFManager.h"

namespace vantorel {

REGISTER_COMPONENT(MultiTapDetector);

void MultiTapDetector::Start() {
    CloudAssetsConfig::I->ConfigsFetched.Subscribe(this, [this] {
        configsFetched = true;
        UpdateConsoleAllowed();
    });
    PFManager::OnLoggedIn.Subscribe(this, [this] {
        backendLoggedIn = true;
        UpdateConsoleAllowed();
    });
    // Both may have come before this start.
    configsFetched = CloudAssetsConfig::I->AreConfigsFetched();
    backendLoggedIn = PFManager::IsLoggedIn();
    UpdateConsoleAllowed();
}

void MultiTapDetector::UpdateConsoleAllowed() {
    if (!configsFetched || !backendLoggedIn) {
        return;
    }
    consoleAllowed = Contains(CloudAssetsConfig::I->consoleDeviceIds.ids, PFManager::PlayerID());
    Log::Info("Ingame console allowed status :{}", consoleAllowed ? "True" : "False");
}

void MultiTapDetector::DetectMultiTap() {
    if (!Input::I->WasPointerPressed()) {
        return;
    }
    const double now = GameTime::I->Now();
    const bool isQuick = tapCount > 0 && now - lastTapTime < MAX_TAP_INTERVAL;
    // A late tap begins a new count, timed from itself.
    tapCount = isQuick ? tapCount + 1 : 1;
    lastTapTime = now;
    if (tapCount >= TAP_COUNT) {
        tapCount = 0;
        MultiTapped();
    }
}

void MultiTapDetector::MultiTapped() {
    const bool isProd = DevelopOptions::I->ReplaysEnv == DevelopOptions::Environments::Prod;
    // Outside Prod the developers' switch must be on too, so that a player's quick taps never open it.
    if (isProd ? !consoleAllowed : !DevelopOptions::I->debugConsole) {
        return;
    }
    Console& console = *Console::I;
    console.enabled = true;
    console.shown = !console.shown;
}

}  // namespace vantorel
