#pragma once

#include "engine/core/DateTime.h"

namespace vantorel {

/// The saved record of the moments that may make opponents easier or harder.
struct BoostNerfDataHolder {
    /// None when there is no record, or only a damaged one.
    static std::optional<BoostNerfDataHolder> Load();
    void Save() const;

    // In matches.
    int madePurchaseDurationLeft = 0;
    int passPurchaseDurationLeft = 0;
    int rateUsDurationLeft = 0;
    int clubUpgradeDurationLeft = 0;
    int returnAfterWeekDurationLeft = 0;

    bool madePurchaseEver = false;
    bool had5TrophiesNerf = false;
    bool had50TrophiesNerf = false;
    bool had100TrophiesNerf = false;

    DateTime lastPurchaseDate;
    DateTime installedOnDate;
    DateTime lastSessionDate;
};

}  // namespace vantorel
