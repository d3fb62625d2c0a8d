#include "game/startup/NotificationManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/ComponentType.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/toolkit/Helper.h"

namespace vantorel {
namespace {

constexpr char APP_NAME[] = "Vantorel";
constexpr float SEND_DELAY_SECONDS = 0.1f;

void Schedule(Enums::Notifications id, DateTime time) {
    // The chest notifications come first in the enumeration and share one text, while each keeps
    // its own id and can be cancelled alone.
    const std::string_view topic = id <= Enums::Notifications::Chest4Unlocked ? "ChestUnlocked" : EnumName(id);
    const std::string text = Helper::Translate(fmt::format("Notification{}", topic));
    Notifications::I->Schedule({static_cast<int>(id), APP_NAME, ReplaceAll(text, "[X]", APP_NAME), time});
}

}  // namespace

REGISTER_COMPONENT(NotificationManager);

void NotificationManager::Send(Enums::Notifications id, DateTime time) {
    if (!TemporaryStorage::I->Notifications) {
        return;
    }
    // A second Send of the same id within the delay replaces the first, so only the later time is
    // scheduled. For a new id the lookup creates an empty handle.
    I->sending[id].Stop();
    I->sending[id] = Helper::I->InvokeIn(SEND_DELAY_SECONDS, [id, time] { Schedule(id, time); });
}

void NotificationManager::Cancel(Enums::Notifications id) {
    // Without this, a send still waiting would schedule the notification just after it was
    // cancelled.
    I->sending[id].Stop();
    Notifications::I->Cancel(static_cast<int>(id));
}

void NotificationManager::CancelAll() {
    for (const auto& [id, send] : I->sending) {
        send.Stop();
    }
    Notifications::I->CancelAll();
}

void NotificationManager::Create() {
    I = this;
}

void NotificationManager::Start() {
    TemporaryStorage::I->NotificationsSettingChanged.Subscribe(this, [] {
        // Send checks the setting only when it is called, so switching it off must also remove
        // what is waiting or scheduled. Switching it on again brings none of that back.
        if (!TemporaryStorage::I->Notifications) {
            CancelAll();
        }
    });
}

}  // namespace vantorel
