/*
 * Keeps periods counted in matches, together with a few dates and flags, in one record, and works
 * out a boost and a nerf from it on demand. Purchases, upgrades, ratings and returns lengthen the
 * periods, and MatchStarted shortens them. Each change is written to the save file, so the periods
 * carry over between sessions. Create must run first, as it loads the record and sets the shared
 * instance.
 */
#include "game/match/BoostNerfManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/scene/ComponentType.h"
#include "game/match/MatchmakingStats.h"

namespace vantorel {
namespace {

// Boosts and nerfs are in places, durations in matches, and thresholds in days.
constexpr float MADE_PURCHASE_BOOST = -0.5f;
constexpr int MADE_PURCHASE_DURATION = 5;
constexpr float RATE_US_BOOST = -1;
constexpr int RATE_US_DURATION = 3;
constexpr float CLUB_UPGRADE_BOOST = -0.5f;
constexpr int CLUB_UPGRADE_DURATION = 3;
// Compared with "more than", so a return counts from two whole days away.
constexpr int RETURN_AFTER_TIMESPAN_THRESHOLD = 1;
constexpr float RETURN_AFTER_WEEK = -0.5f;
constexpr int RETURN_AFTER_WEEK_DURATION = 5;
constexpr int NON_PAYER_NERF_DAYS_THRESHOLD = 3;
constexpr float NON_PAYER_PER_DAY_NERF = 0.05f;
// Reached 25 days past the threshold, at about day 28 after the install.
constexpr float NON_PAYER_PER_DAY_NERF_CEILING = 1.25f;
constexpr int PAYER_NERF_DAYS_THRESHOLD = 7;
constexpr float PAYER_PER_DAY_NERF = 0.05f;
// Reached 20 days past the threshold, at about day 27 after the last purchase.
constexpr float PAYER_PER_DAY_NERF_CEILING = 1;

// Rounds toward zero: 47 hours are 1 day. A moment in the future gives 0 or less, which passes no
// threshold here.
int WholeDaysSince(DateTime moment) {
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::days>(ToLocal(Clock::I->Now()) - ToLocal(moment)).count());
}

/// False when the period was not running.
bool CountDown(int& matchesLeft) {
    // Gives the state before the step: 1 becomes 0 and still yields true, while 0 stays 0 and
    // yields false.
    return std::exchange(matchesLeft, std::max(matchesLeft - 1, 0)) > 0;
}

float NerfSince(DateTime moment, int threshold, float perDay, float ceiling, std::string_view label) {
    const int days = WholeDaysSince(moment);
    // The threshold day itself is still free. A non-payer on day 10 is 7 days past the threshold
    // of 3 and gets 7 * 0.05 = 0.35.
    if (days <= threshold) {
        Log::Info("BOOST/NERF cumulative nerf {} {}", label, days);
        return 0;
    }
    const float nerf = std::min(static_cast<float>(days - threshold) * perDay, ceiling);
    Log::Info("BOOST/NERF cumulative nerf {} {} : {}", label, days - threshold, nerf);
    return nerf;
}

}  // namespace

REGISTER_COMPONENT(BoostNerfManager);

void BoostNerfManager::MatchStarted() {
    CountDown(boostNerfData.madePurchaseDurationLeft);
    CountDown(boostNerfData.rateUsDurationLeft);
    // The return period waits while an upgrade period runs, as the two boosts do not add up in
    // GetBoostTotal. With 3 and 5 matches left, they last 8 matches together.
    if (!CountDown(boostNerfData.clubUpgradeDurationLeft)) {
        CountDown(boostNerfData.returnAfterWeekDurationLeft);
    }
    boostNerfData.Save();
}

void BoostNerfManager::MadePurchase() {
    // Added to what is left, so two purchases before a match give 10 matches.
    boostNerfData.madePurchaseDurationLeft += MADE_PURCHASE_DURATION;
    boostNerfData.lastPurchaseDate = Clock::I->Now();
    // From here on GetCumulativeNerf counts from the last purchase instead of the install.
    boostNerfData.madePurchaseEver = true;
    boostNerfData.Save();
    Log::Info("BOOST/NERF made purchase: {}", GetBoostNerfTotal());
    boostNerfChanged.Raise();
}

void BoostNerfManager::ClubUpgraded() {
    boostNerfData.clubUpgradeDurationLeft += CLUB_UPGRADE_DURATION;
    boostNerfData.Save();
    Log::Info("BOOST/NERF club upgraded: {}", GetBoostNerfTotal());
    MatchmakingStats::I->ResetPlayerPositionsToLast();
    boostNerfChanged.Raise();
}

void BoostNerfManager::RateUsSession() {
    boostNerfData.rateUsDurationLeft += RATE_US_DURATION;
    boostNerfData.Save();
    Log::Info("BOOST/NERF rate us: {}", GetBoostNerfTotal());
    boostNerfChanged.Raise();
}

float BoostNerfManager::GetBoostTotal() const {
    const auto during = [](int matchesLeft, float boost) { return matchesLeft > 0 ? boost : 0; };
    // Boosts are negative, so min takes the stronger of the last two instead of their sum. All
    // four periods together give -0.5 - 1 - 0.5 = -2.
    return during(boostNerfData.madePurchaseDurationLeft, MADE_PURCHASE_BOOST) +
           during(boostNerfData.rateUsDurationLeft, RATE_US_BOOST) +
           std::min(during(boostNerfData.clubUpgradeDurationLeft, CLUB_UPGRADE_BOOST),
                    during(boostNerfData.returnAfterWeekDurationLeft, RETURN_AFTER_WEEK));
}

float BoostNerfManager::GetCumulativeNerf() const {
    if (boostNerfData.madePurchaseEver) {
        return NerfSince(boostNerfData.lastPurchaseDate, PAYER_NERF_DAYS_THRESHOLD, PAYER_PER_DAY_NERF,
                         PAYER_PER_DAY_NERF_CEILING, "payer days");
    }
    return NerfSince(boostNerfData.installedOnDate, NON_PAYER_NERF_DAYS_THRESHOLD, NON_PAYER_PER_DAY_NERF,
                     NON_PAYER_PER_DAY_NERF_CEILING, "nonpayer");
}

void BoostNerfManager::Create() {
    I = this;
    const DateTime now = Clock::I->Now();
    // Without a record both dates start at now, so a new player has neither been away nor gathered
    // a nerf.
    boostNerfData =
        BoostNerfDataHolder::Load().value_or(BoostNerfDataHolder{.installedOnDate = now, .lastSessionDate = now});
    // Has to read the last session's date before the next line overwrites it. It does not save the
    // period it may add; the Save below does.
    CheckReturn();
    boostNerfData.lastSessionDate = now;
    boostNerfData.Save();
}

void BoostNerfManager::CheckReturn() {
    const int days = WholeDaysSince(boostNerfData.lastSessionDate);
    Log::Info("BOOST/NERF Returned after {} days, total boost/nerf: {}", days, GetBoostNerfTotal());
    if (days > RETURN_AFTER_TIMESPAN_THRESHOLD) {
        Log::Info("    Activate return after timespan: {}", GetBoostNerfTotal());
        boostNerfData.returnAfterWeekDurationLeft += RETURN_AFTER_WEEK_DURATION;
        MatchmakingStats::I->ResetPlayerPositionsToLast();
    }
}

// The flag must be a field of boostNerfData, as that is all Save writes. No change event is
// raised.
void BoostNerfManager::SetFlag(bool& flag, bool value) {
    flag = value;
    boostNerfData.Save();
}

}  // namespace vantorel
