/*
 * Merges the scene's options with the settings: Create passes each scene value as the fallback for
 * the setting of the same name. Other components read the merged result from their Start.
 */
#include "game/startup/DevelopOptions.h"

#include "engine/platform/Console.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Fields.h"

namespace vantorel {

REGISTER_COMPONENT(DevelopOptions);

void DevelopOptions::Describe(Fields& fields) {
    fields.Add("ReplaysEnv", ReplaysEnv);
    fields.Add("AssetsEnv", AssetsEnv);
    fields.Add("developMenu", developMenu);
    fields.Add("debugConsole", debugConsole);
}

void DevelopOptions::Create() {
    I = this;
    ReplaysEnv = Settings::I->GetEnum("ReplaysEnv", ReplaysEnv);
    AssetsEnv = Settings::I->GetEnum("AssetsEnv", AssetsEnv);
    developMenu = Settings::I->GetBool("developMenu", developMenu);
    debugConsole = Settings::I->GetBool("debugConsole", debugConsole);
    // Works one way: with the option off, the console's enabled flag stays as it was.
    if (debugConsole) {
        Console::I->enabled = true;
    }
}

void DevelopOptions::Start() {
    Console::I->shown = false;
}

}  // namespace vantorel
