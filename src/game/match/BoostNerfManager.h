#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Knows which trophy counts have already made the opponents harder.
class BoostNerfManager final : public Component {
public:
    static inline Ref<BoostNerfManager> I;

    void Set5TrophiesNerf(bool value) { Had5TrophiesNerf = value; }
    void Set50TrophiesNerf(bool value) { Had50TrophiesNerf = value; }
    void Set100TrophiesNerf(bool value) { Had100TrophiesNerf = value; }

    bool Had5TrophiesNerf = false;
    bool Had50TrophiesNerf = false;
    bool Had100TrophiesNerf = false;

private:
    void Create() override;
};

}  // namespace vantorel
