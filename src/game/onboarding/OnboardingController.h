#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/data/OnboardingStage.h"

namespace vantorel {

/// Knows which lesson a new player is in, and which one a restart resumes.
class OnboardingController final : public Component {
public:
    using Stages = OnboardingStage;

    static inline Ref<OnboardingController> I;

    /// None while no lesson runs.
    std::optional<Stages> Stage() const { return stage; }

    /// The saved stage; none for a player who has not begun.
    std::optional<Stages> LastStage() const;
    void SetLastStage(std::optional<Stages> value);

    bool PowerupOnboarding() const { return stage >= Stages::PowerupJump; }
    bool IsAfterStage(Stages other) const { return !stage || *stage > other; }

    void InitOnboarding(std::optional<Stages> value);

    Event<std::optional<Stages>> OnboardingStageChanged;

private:
    void Create() override;

    std::optional<Stages> stage;
};

}  // namespace vantorel
