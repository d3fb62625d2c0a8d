/*
 * Ties the player's state to the login: `Start` runs `Init` at once or leaves it to the login
 * event, and `Update` idles until `Init` has finished, then advances the deal, season, chests,
 * weekly events and boosters.
 */
#include "game/data/TemporaryStorage.h"

#include "engine/platform/Console.h"
#include "engine/scene/ComponentType.h"
#include "game/data/Host.h"

namespace vantorel {

REGISTER_COMPONENT(TemporaryStorage);

void TemporaryStorage::Create() {
    I = this;
    // Counted ahead of Init, whose `first_time` is 1 only while this count is 1.
    Sessions += 1;
}

void TemporaryStorage::Start() {
    if (Host::I->IsLoggedIn()) {
        Init();
    } else {
        Host::I->OnLoggedIn().Subscribe(this, &TemporaryStorage::Init);
    }
    Console::I->Register(this, "add.coins", "Add coins", {"amount"}, &TemporaryStorage::AddCoins);
}

void TemporaryStorage::Init() {
    // A repeated login event, or a later direct call, ends here.
    if (initialized) {
        return;
    }
    InitReminders();
    Host::I->SendAnalytics("start_app", {{"coins", Coins}, {"first_time", Sessions == 1 ? 1 : 0}});
    InitShop();
    InitEquipment();
    InitWeeks();
    InitLevels();
    InitBoosters();
    InitEmotesAndAvatars();
    // Last, because a season that has ended pays out into all of the above.
    InitSeason();
    initialized = true;
}

void TemporaryStorage::Update() {
    if (!initialized) {
        return;
    }
    UpdateDeal();
    UpdateSeason();
    UpdateChests();
    UpdateGemsWeek();
    UpdateGoldenTreasureWeek();
    UpdateBoosters();
}

}  // namespace vantorel
