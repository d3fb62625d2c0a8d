#pragma once

#include <array>

#include "engine/animation/Sequence.h"

namespace vantorel {

class CanvasGroup;

/// Keeps the numbers of the menu's badges. A badge shows while its number is not 0.
class InGameNotifications final : public Component {
public:
    enum class IDs {
        TrophyRoad,
        Equipment,
        Home,
        Profile,
        Settings,
        ProfileTop,
        Emotes,
        Pass,
        EqClub,
        EqBall,
        EqTrail,
        EqHoleEffect,
        EqHat
    };

    static inline Ref<InGameNotifications> I;

    void Describe(Fields& fields) override;

    void RegisterNotification(IDs id) { SetCount(id, GetNotificationCount(id) + 1); }

    /// Replaces the number.
    void RegisterNotification(IDs id, int value) { SetCount(id, value); }
    void ClearNotifications(IDs id) { SetCount(id, 0); }

    /// Subtracts from the number.
    void ClearNotifications(IDs id, int value) { SetCount(id, GetNotificationCount(id) - value); }
    int GetNotificationCount(IDs id) const { return notifications.at(static_cast<std::size_t>(id)); }

private:
    static constexpr std::size_t ID_COUNT = static_cast<std::size_t>(IDs::EqHat) + 1;

    void Create() override;

    void SetCount(IDs id, int count);
    void Fade(std::size_t slot, bool visible);

    int notificationFlashCount = 2;

    /// Seconds of one fade.
    float notificationFlashSpeed = 0.25f;

    /// In the order of the ids, each with its number's label below it. An id may have none.
    std::vector<Ref<CanvasGroup>> notificationIcons;

    std::array<int, ID_COUNT> notifications{};
    std::array<Sequence, ID_COUNT> notificationTweens;
};

}  // namespace vantorel
