#pragma once

#include "game/course/elements/ElementVolume.h"

namespace vantorel {

/// The opening of one portal of a pair; its parent is the portal. The ball keeps its heading, so a pair faces opposite
/// ways.
class TeleportController final : public ElementVolume {
public:
    void Describe(Fields& fields) override;

    /// A ball that does not come from the front leaves the other portal with its velocity reversed.
    bool Reverses(Vec3 velocity) const;

    Vec3 GetExitPosition() const;
    void SetBallEnteredMsgReceived(bool value) { ballEnteredMsgReceived = value; }

    Ref<TeleportController> teleportPair;
    float teleportDelay = 0.3f;

    /// Where a ball that comes out of this portal is put.
    Ref<Object> exisPosition;

private:
    void Create() override;
    void Start() override;
    void PlayerEntered(PlayerController& player) override;

    bool ballEnteredMsgReceived = false;
    Vec3 teleportForward{0};
};

}  // namespace vantorel
