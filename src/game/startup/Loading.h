#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/match/GameController.h"

namespace vantorel {

/// Leads from one round of a match to the next, and presents each course once it has loaded.
class Loading final : public Component {
public:
    static inline Ref<Loading> I;

    void LoadMenu(bool skipIntro);

    /// `state` is the one that has just ended. `loadingStarted` is called when the next step may begin.
    void ShowLevelLoading(GameController::GameState state, std::function<void()> loadingStarted = {});
    void CoinsLevelEnded();
    void Close();

    Event<> levelPresented;

private:
    void Create() override;
    void Start() override;

    Routine PresentLevel();
};

}  // namespace vantorel
