#include "game/onboarding/OnboardingController.h"

#include "engine/platform/SaveFile.h"
#include "engine/scene/ComponentType.h"

namespace vantorel {
namespace {

constexpr char STAGE_KEY[] = "onboarding_stage";

}  // namespace

REGISTER_COMPONENT(OnboardingController);

std::optional<OnboardingStage> OnboardingController::LastStage() const {
    const auto saved = static_cast<Stages>(SaveFile::I->GetInt(STAGE_KEY, -1));
    if (saved < Stages::Controls || saved > Stages::OnboardingFinished) {
        return std::nullopt;
    }
    return saved;
}

void OnboardingController::SetLastStage(std::optional<Stages> value) {
    if (value) {
        SaveFile::I->SetInt(STAGE_KEY, static_cast<int>(*value));
    } else {
        SaveFile::I->Delete(STAGE_KEY);
    }
}

void OnboardingController::InitOnboarding(std::optional<Stages> value) {
    stage = value;
    if (stage && !PowerupOnboarding()) {
        SetLastStage(stage);
    }
    OnboardingStageChanged.Raise(stage);
}

void OnboardingController::Create() {
    I = this;
}

}  // namespace vantorel
