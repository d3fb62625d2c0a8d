#pragma once

#include <map>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

/// Schedules the game's reminders, as long as the player wants them.
class NotificationManager final : public Component {
public:
    /// Replaces the reminder of the same id, a moment from now.
    static void Send(Enums::Notifications id, DateTime time);

    /// Both also stop a Send that is still under way.
    static void Cancel(Enums::Notifications id);
    static void CancelAll();

private:
    static inline Ref<NotificationManager> I;

    void Create() override;
    void Start() override;

    std::map<Enums::Notifications, RoutineHandle> sending;
};

}  // namespace vantorel
