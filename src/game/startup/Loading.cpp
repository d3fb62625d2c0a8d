#include "game/startup/Loading.h"

#include "engine/scene/ComponentType.h"
#include "game/course/round/SceneController.h"
#include "game/onboarding/OnboardingController.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {

REGISTER_COMPONENT(Loading);

void Loading::LoadMenu(bool) {
    SceneController::I->RequestLevel(SceneController::MENU_LOGIC_SCENE);
}

void Loading::ShowLevelLoading(GameController::GameState, std::function<void()> loadingStarted) {
    if (loadingStarted) {
        loadingStarted();
    }
}

void Loading::Describe(Fields&) {}

void Loading::SetScore(int, int, int, float, int, bool) {}

void Loading::AddPlayerShots(int) {}

Result* Loading::GetResult() const {
    return nullptr;
}

void Loading::FinishResult() {}

void Loading::FinishLoadingFromGame() {}

void Loading::CoinsLevelEnded() {
    OnboardingController::I->SetSubStage(OnboardingController::SubStages::BallInHole);
}

void Loading::Close() {
    const bool isFirstLesson = OnboardingController::I->Stage() == OnboardingStage::Controls;
    SoundController::I->UpdateMusic(isFirstLesson ? Enums::Music::Game : Enums::Music::Menu);
}

void Loading::Create() {
    I = this;
}

void Loading::Start() {
    SceneController::I->gameLevelLoaded.Subscribe(this, [this] { StartRoutine(PresentLevel()); });
}

Routine Loading::PresentLevel() {
    SoundController::I->UpdateMusic(Enums::Music::Game);
    co_await NextFrame();
    if (GameController::I->IsGameStateLoading()) {
        levelPresented.Raise();
    }
}

}  // namespace vantorel
