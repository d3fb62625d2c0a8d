#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// One opponent's ball, and how far its round has come.
class OpponentController final : public Component {
public:
    void StopReplay() { replaying = false; }
    void PauseReplay() { paused = true; }
    void ContinueReplay() { paused = false; }

    /// In the tutorial match the player's own actions set the opponents off.
    void TriggerOnboardingReplay() { replaying = true; }

    void RoundTimedOut() { roundTimedOut = true; }
    void GracePeriodEnded() { replayDidTimeout = !opponentInHoleFired; }

    void GemPickedUp(int value) { gems += value; }
    bool IsGhostActive() const { return ghostActive; }

    bool replaying = false;
    bool waitingForPlayer = false;
    bool paused = false;
    bool roundTimedOut = false;
    bool opponentInHoleFired = false;
    bool replayDidTimeout = false;
    bool ghostActive = false;
    int currentShots = 0;
    int gems = 0;

    Event<OpponentController&> opponentInHole;

    /// The shots of this round so far.
    Event<int> opponentShot;
};

}  // namespace vantorel
