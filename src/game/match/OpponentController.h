#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"
#include "game/match/GameController.h"
#include "game/match/replay/ReplayV1.h"

namespace vantorel {

class BallOutfit;
class BallSounds;
class Collider;
class OpponentEffectController;
class OpponentEnvState;

/// One opponent's ball. It plays another player's recorded round, in lockstep with the physics.
class OpponentController final : public Component {
public:
    /// More pick-ups than this between two rests raise BulkOfGemsCollected.
    static constexpr int BulkGemsEventThreshold = 20;

    void Describe(Fields& fields) override;

    /// Takes a replay that has passed CheckReplay. It starts with the round.
    void PlayReplay(std::shared_ptr<ReplayV1> value);

    /// Puts the ball on `startPosition`, from where its first move blends into the recorded way.
    void UpdateStartingPosition();
    void LoadCosmetics();

    void StopReplay() { replaying = false; }
    void PauseReplay() { replaying = false; }
    void ContinueReplay();

    /// In the tutorial match the player's own actions set the opponents off.
    void TriggerOnboardingReplay();

    void RoundTimedOut() { roundTimeout = true; }
    void GracePeriodEnded();

    void GemPickedUp(int gemsValue);
    void ResetGems() { gemsCollected = {}; }
    bool IsGhostActive() const;

    /// Plays the recording `testingReplayPath` of the player's folder on the loaded course.
    void PlayDebugReplay();

    int opponentIndex = 0;
    Ref<Collider> collider;

    /// The part that is seen to roll.
    Ref<Object> rendererGO;

    /// Seconds from the player's ball dropping to this one's last putt, in the tutorial match.
    float onboardingResumeAfterWaitDelay = 0;
    std::string testingReplayPath;

    /// Null before the first is assigned.
    std::shared_ptr<ReplayV1> replay;
    Vec3 startPosition{0};

    /// By round.
    std::array<int, GameController::LEVEL_COUNT> gemsCollected{};
    int currentShots = 0;

    bool replaying = false;
    bool replayDidTimeout = false;
    bool opponentInHoleFired = false;

    /// In the tutorial match: held before the last putt until the player's ball is in the hole.
    bool waitingForPlayer = false;

    Event<OpponentController&> opponentInHole;

    /// The shots of this round so far.
    Event<int> opponentShot;
    Event<OpponentController&> opponentRewound;
    Event<OpponentController&> BulkOfGemsCollected;
    Event<OpponentController&> LandedJump;
    Event<OpponentController&> MissedHole;

private:
    /// How far the replay has been played. Each index is that of the last event that fired.
    struct Progress {
        int activeMoveEventIndex = -1;
        int emoteEventIndex = -1;
        int powerupEventIndex = -1;
        int shotEventIndex = -1;
        int rewindEventIndex = -1;
        int idleEventIndex = -1;

        /// The next sample of the active move.
        std::size_t eventDataIndex = 0;

        /// The next step lies between two samples.
        bool doFrameSkip = false;
        bool noFrameSkipUntilNextMoveEvent = false;
        bool shotWithJump = false;
        float DistnaceToHoleAfterIdle = 0;

        /// The seconds that the first move takes to reach the recorded way.
        float blendDuration = 0;

        /// The tutorial has set the ball off.
        bool isTriggered = false;

        // The seconds that the tutorial has held the last putt back, and the round's time when it set the ball off.
        float onboardingWaitDuration = 0;
        float onboardingDelayDuration = 0;
    };

    void Start() override;
    void PhysicsStep() override;

    void OnGameLevelStartedLoading();
    void OnGameLevelLoaded();
    void OnLevelStartCountdownDone();
    void OnPlayerInHole();
    void LeaveAllEnvObstacles();
    Routine ResumeAfterWaitingForPlayer();
    Routine RunDebugReplay();

    /// In the replay's own seconds.
    float ReplayTime() const;

    /// The event after `index` if it is due, which then moves on to it.
    template <class T>
    const T* TakeDue(const std::vector<T>& events, int& index) const;

    void CheckMove();
    void CheckEmote();
    void CheckShot();
    void CheckHole();
    void CheckRewind();
    void CheckIdle();
    void CheckPowerup();
    void JudgeMiss();
    void SwitchOn(ReplayEventType powerup);
    void SwitchOff(ReplayEventType powerup);

    bool IsOnLastMove() const;
    void PlaySample();

    /// Goes `share` of the way to the next sample: all of it, or half in a step between two.
    void ApproachSample(float share);
    void LeapTo(Vec3 position);

    /// The next sample of the first move, shifted by what is left of `deltaVector`.
    Vec3 BlendedSample() const;
    float ChooseBlendDuration() const;
    bool IsBlendClear(float duration) const;
    float SampleSeconds() const;

    Ref<OpponentEnvState> envState;
    Ref<OpponentEffectController> effectsController;
    Ref<BallOutfit> outfit;
    Ref<BallSounds> ballSounds;
    LayerMask walls;

    /// The most seconds that the first move takes to reach the recorded way.
    float tDuration = 1;

    int testingSpawnPosition = 0;
    float testingReplayStartDelay = 0;

    Progress progress;

    /// From the recorded start to `startPosition`.
    Vec3 deltaVector{0};
    bool roundTimeout = false;
    int GemsCollectedInBulk = 0;
};

}  // namespace vantorel
