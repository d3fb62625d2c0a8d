#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/match/replay/ReplayV1.h"

namespace vantorel {

class Emote;

/// Records the player's round, and stores it once the ball is in the hole.
class CaptureReplay final : public Component {
public:
    /// The folder of saved recordings, inside the player's.
    static constexpr char FOLDER[] = "replays";

    static inline Ref<CaptureReplay> I;

    void Describe(Fields& fields) override;

    // These note a moment, while a recording runs.
    void PlayerEmoted(const Emote& emote);
    void PlayerRewound();
    void OnJumpActiveChanged(bool onOffState) { NotePowerup(ReplayEventType::PowerupJump, onOffState); }
    void OnSuperAimActiveChanged(bool onOffState) { NotePowerup(ReplayEventType::PowerupAim, onOffState); }
    void OnGhostActiveChanged(bool onOffState) { NotePowerup(ReplayEventType::PowerupGhost, onOffState); }

    /// The first hit ends the first move, which is the only one that playback bends.
    void OnHitSomething();

    float GetElapsedPlayTime() const;

    bool capture = true;
    bool frameSkip = true;
    bool saveLocal = false;

    /// The lesson of this round lets it be uploaded.
    bool upload = false;
    bool capturing = false;

    /// The record being made, or the last one; null until the first round.
    std::shared_ptr<ReplayV1> replay;

private:
    void Create() override;
    void Start() override;
    void PhysicsStep() override;

    void OnLevelStartCountdownDone();
    void OnBallInHole();
    void PlayerShot();
    void OnBallWentIdle();
    void NotePowerup(ReplayEventType type, bool onOffState);
    bool IsInFirstMove() const;
    Routine StopCaptureAndSaveReplay();
    Routine SaveToCloud(std::string name, std::shared_ptr<ReplayV1> record);

    /// The last move of the record still takes samples.
    bool isMoveOpen = false;
    bool doFrameSkip = false;
    bool hitSomething = false;
};

}  // namespace vantorel
