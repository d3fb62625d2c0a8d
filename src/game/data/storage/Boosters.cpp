/*
 * Runs two timed boosters, the element wish and the reward booster, whose end times are held in
 * memory and in the save file. Adding minutes moves an end later and saves it. UpdateBoosters
 * reports the time left, and at the end clears both copies and announces it. InitBoosters must run
 * first for a saved booster to go on counting.
 */
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"

namespace vantorel {
namespace {

constexpr std::string_view WISH_END_KEY = "wish_end_time";
constexpr std::string_view REWARD_BOOSTER_END_KEY = "reward_booster_end";

DateTime SavedEndOrNow(std::string_view key) {
    const DateTime now = Host::I->CurrentTime();
    // With 10 minutes left, adding 30 gives 40. An end that is missing or past counts as now, so
    // the full 30 minutes are still granted.
    return std::max(SaveFile::I->GetDate(key).value_or(now), now);
}

/// True in the frame in which the booster runs out.
bool CountDown(std::optional<DateTime>& end, std::string_view key, const TemporaryStorage::CountdownEvent& countdown) {
    if (!end) {
        return false;
    }
    if (const DateTime now = Host::I->CurrentTime(); now < *end) {
        countdown.Raise(*end - now);
        return false;
    }
    // Clearing the end makes the next call return early, so the end is announced once. Deleting
    // the key keeps it from being loaded again.
    end.reset();
    SaveFile::I->Delete(key);
    return true;
}

}  // namespace

void TemporaryStorage::InitBoosters() {
    elementWishEndTime = LoadDateTime(WISH_END_KEY);
    rewardBoosterEndTime = LoadDateTime(REWARD_BOOSTER_END_KEY);
    // Raised for an inactive booster too, so listeners start from the right state.
    RewardBoosterChanged.Raise(rewardBoosterEndTime.has_value());
}

DateTime TemporaryStorage::LoadElementWishEndTime() const {
    return SavedEndOrNow(WISH_END_KEY);
}

DateTime TemporaryStorage::LoadRewardBoosterEndTime() const {
    return SavedEndOrNow(REWARD_BOOSTER_END_KEY);
}

void TemporaryStorage::AddElementWishMinutes(int minutes) {
    ElementWishUnlocked = true;
    elementWishEndTime = LoadElementWishEndTime() + std::chrono::minutes(minutes);
    SaveFile::I->SetDate(WISH_END_KEY, elementWishEndTime);
    ElementWishChanged.Raise();
}

void TemporaryStorage::AddRewardBoosterMinutes(int minutes) {
    rewardBoosterEndTime = LoadRewardBoosterEndTime() + std::chrono::minutes(minutes);
    SaveFile::I->SetDate(REWARD_BOOSTER_END_KEY, rewardBoosterEndTime);
    RewardBoosterChanged.Raise(true);
}

void TemporaryStorage::UpdateBoosters() {
    if (CountDown(elementWishEndTime, WISH_END_KEY, ElementWishCountdownChanged)) {
        ElementWishReset.Raise();
    }
    if (CountDown(rewardBoosterEndTime, REWARD_BOOSTER_END_KEY, RewardBoosterCountdownChanged)) {
        RewardBoosterChanged.Raise(false);
    }
}

}  // namespace vantorel
