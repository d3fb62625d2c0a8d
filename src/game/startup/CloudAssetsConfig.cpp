/*
 * Reads the service's identifiers from the settings on creation. At start it either asks for the
 * remote configuration or, with local content, reports the configuration as fetched and leaves its
 * fields as they are.
 */
#include "game/startup/CloudAssetsConfig.h"

#include "engine/platform/Settings.h"
#include "engine/scene/ComponentType.h"
#include "game/startup/DevelopOptions.h"

namespace vantorel {

REGISTER_COMPONENT(CloudAssetsConfig);

void CloudAssetsConfig::Create() {
    I = this;
    PROD_ENV_ID = Settings::I->GetString("PROD_ENV_ID");
    DEVEL_ENV_ID = Settings::I->GetString("DEVEL_ENV_ID");
    TEST_ENV_ID = Settings::I->GetString("TEST_ENV_ID");
    projectId = Settings::I->GetString("projectId");
}

void CloudAssetsConfig::Start() {
    if (!DevelopOptions::I->AreAssetsLocal()) {
        GetConfigs();
        return;
    }
    ConfigsFetched.Raise();
    areConfigsFetched = true;
}

}  // namespace vantorel
