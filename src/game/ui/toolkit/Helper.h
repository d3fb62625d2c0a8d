#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/Enums.h"

namespace vantorel {

/// The small services that every screen uses.
class Helper final : public Component {
public:
    static inline Ref<Helper> I;

    /// Once a frame, also for listeners that are switched off.
    static inline Event<> OnUpdate;

    /// Empty for a blank id. A blank prefix or suffix is left out.
    static std::string Translate(std::string_view id, std::string_view prefix = {}, std::string_view suffix = {});

    /// "1 234 567".
    static std::string FormatNumber(int value);

    /// "9 999", "12.3k", "25M".
    static std::string FormatMoneyShort(int value);

    /// "2h 30m", or "02:30:00" in the short format.
    static std::string FormatTime(TimeSpan time, bool shortFormat = false, bool hideZeroValues = false);
    static std::string FormatTime(double milliseconds);

    static bool ProbabilityTest(int percent);
    static int GetIndexByProbability(std::span<const int> weights);

    /// If the player wants vibrations.
    static void Vibrate();

    /// The ids of press-and-hold hints.
    static int GetElementHint(std::optional<char> element);
    static int GetPowerupHint(std::optional<Enums::Powerup> powerup);

    /// Calls after `seconds` of game time whatever becomes of the caller, so `action` must not capture a bare `this`.
    RoutineHandle InvokeIn(float seconds, std::function<void()> action);
    void CancelInvocation(const RoutineHandle& invocation) { invocation.Stop(); }

    /// The same as a routine, which ends with the component that starts it.
    static Routine InvokeInCoroutine(float seconds, std::function<void()> action);

private:
    void Create() override;
    void Update() override;
};

}  // namespace vantorel
