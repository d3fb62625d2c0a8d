#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Is told what happens to the player's ball in a round, and notes when it was holed.
class CaptureReplay final : public Component {
public:
    struct Replay {
        /// In round gameplay seconds.
        float timeToHole = 0;
    };

    void OnHitSomething() {}
    void PlayerRewound() {}
    void OnJumpActiveChanged(bool) {}
    void OnSuperAimActiveChanged(bool) {}
    void OnGhostActiveChanged(bool) {}

    float GetElapsedPlayTime() const;

    Replay replay;

private:
    void Start() override;
};

}  // namespace vantorel
