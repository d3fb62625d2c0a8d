#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/match/BoostNerfDataHolder.h"

namespace vantorel {

/// Keeps the books on purchases, upgrades, ratings and returns, from which matchmaking may boost or nerf a player.
class BoostNerfManager final : public Component {
public:
    static inline Ref<BoostNerfManager> I;

    /// Counts the running periods down.
    void MatchStarted();

    // Each of these begins or lengthens a period.
    void MadePurchase();
    void ClubUpgraded();
    void RateUsSession();

    bool Had5TrophiesNerf() const { return boostNerfData.had5TrophiesNerf; }
    bool Had50TrophiesNerf() const { return boostNerfData.had50TrophiesNerf; }
    bool Had100TrophiesNerf() const { return boostNerfData.had100TrophiesNerf; }
    void Set5TrophiesNerf(bool value) { SetFlag(boostNerfData.had5TrophiesNerf, value); }
    void Set50TrophiesNerf(bool value) { SetFlag(boostNerfData.had50TrophiesNerf, value); }
    void Set100TrophiesNerf(bool value) { SetFlag(boostNerfData.had100TrophiesNerf, value); }

    /// What matchmaking goes by. The two figures below are left out of it, so that everyone is matched alike.
    float GetBoostNerfTotal() const { return 0; }

    /// In places: from 0 down to -2 for the running periods, and upward with the days without a purchase.
    float GetBoostTotal() const;
    float GetCumulativeNerf() const;

    BoostNerfDataHolder boostNerfData;
    Event<> boostNerfChanged;

private:
    void Create() override;

    void CheckReturn();
    void SetFlag(bool& flag, bool value);
};

}  // namespace vantorel
