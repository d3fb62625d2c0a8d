/*
 * Runs two weekly events, each with a saved end that falls on a Sunday. Their update methods go
 * through the same cycle: with no end set they start a week, before the end they announce the time
 * left, and after it they clear the end, so that the next call starts a new week. The gems event
 * also resets its progress at that point, while the golden treasure's counter is left as it is.
 */
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/storage/SaveRepair.h"

namespace vantorel {
namespace {

using namespace std::chrono;

constexpr std::string_view GEMS_END_KEY = "gems_madness_end_time";
constexpr std::string_view GOLDEN_TREASURE_END_KEY = "golden_treasure_end_time";

/// The next Sunday after today, at this time of day.
DateTime EndOfWeek(DateTime now) {
    const LocalTime local = ToLocal(now);
    // The weekday difference is 0 to 6 days. Wednesday at 14:00 gives 7 - 3 = 4 days, so Sunday at
    // 14:00; a Sunday gives the full 7 and never today.
    return FromLocal(local + weeks(1) - (weekday(floor<days>(local)) - Sunday));
}

}  // namespace

void TemporaryStorage::InitWeeks() {
    nextGemsMadnessReset = LoadDateTime(GEMS_END_KEY);
    nextGoldenTreasureReset = LoadDateTime(GOLDEN_TREASURE_END_KEY);
    // The level counts claimed steps, so it may equal the number of rewards once all are claimed.
    DropUnlessWithin(GemsLevel.Key(), 0, static_cast<int>(Catalogue::I->gemsMadnessRewards.size()));
    DropUnlessWithin(GoldenTreasureCounter.Key(), 0, std::numeric_limits<int>::max());
    if (GemsLevel >= std::ssize(Catalogue::I->gemsMadnessRewardsOverride)) {
        GemsMadnessRewardsOverride = false;
    }
}

// The override list may be shorter than the standard one and may have empty entries; both cases
// fall back to the standard reward.
const Reward& TemporaryStorage::GetGemsMadnessReward(int index) const {
    const auto& overrides = Catalogue::I->gemsMadnessRewardsOverride;
    if (GemsMadnessRewardsOverride && index < std::ssize(overrides)) {
        if (const auto& chosen = overrides.at(index)) {
            return *chosen;
        }
    }
    return Catalogue::I->gemsMadnessRewards.at(index);
}

const Reward& TemporaryStorage::GetGoldenTreasureReward(int ahead) const {
    const std::vector<Reward>& rewards = Catalogue::I->goldenTreasureRewards;
    // Added in 64 bits, because the counter may be as high as an int goes and the sum would
    // overflow.
    const std::int64_t position = std::int64_t{GoldenTreasureCounter} + ahead;
    const std::int64_t repeating = std::ssize(rewards) - GOLDEN_TREASURE_RESET_TO;
    if (position < std::ssize(rewards) || repeating <= 0) {
        return rewards.at(position);
    }
    // After the last reward the list repeats from GOLDEN_TREASURE_RESET_TO. With 10 rewards and a
    // reset to 4, six repeat: position 10 gives 4 and position 13 gives 4 + 9 % 6 = 7.
    return rewards[GOLDEN_TREASURE_RESET_TO + (position - GOLDEN_TREASURE_RESET_TO) % repeating];
}

void TemporaryStorage::SetGoldenTreasureUnlocked(bool value) {
    SaveFile::I->SetBool("golden_treasure_unlocked", value);
}

void TemporaryStorage::UpdateGemsWeek() {
    const DateTime now = Host::I->CurrentTime();
    if (!nextGemsMadnessReset) {
        nextGemsMadnessReset = EndOfWeek(now);
        SaveFile::I->SetDate(GEMS_END_KEY, nextGemsMadnessReset);
        ScheduleGemsMadnessNotification();
    } else if (now < *nextGemsMadnessReset) {
        GemsCountdownChanged.Raise(*nextGemsMadnessReset - now);
    } else {
        EndGemsWeek();
    }
}

void TemporaryStorage::EndGemsWeek() {
    nextGemsMadnessReset.reset();
    SaveFile::I->Delete(GEMS_END_KEY);
    SaveFile::I->Delete("gems_madness_scroll_showcase");
    // The gems beyond the last claimed step carry over.
    if (GemsLevel > 0) {
        // Has to come before the level is set to 0, which would lose the last claimed step. With
        // 130 gems and a last step at 100, 30 remain.
        Gems -= GetGemsMadnessReward(GemsLevel - 1).unlockValue;
        GemsLevel = 0;
    }
    GemsChestsClaimed = 0;
    GemsFirstGamePlayed = false;
    GemsReset.Raise();
}

void TemporaryStorage::UpdateGoldenTreasureWeek() {
    const DateTime now = Host::I->CurrentTime();
    if (!nextGoldenTreasureReset) {
        nextGoldenTreasureReset = EndOfWeek(now);
        SaveFile::I->SetDate(GOLDEN_TREASURE_END_KEY, nextGoldenTreasureReset);
        ScheduleGoldenTreasureNotification();
    } else if (now < *nextGoldenTreasureReset) {
        GoldenTreasureCountdownChanged.Raise(*nextGoldenTreasureReset - now);
    } else {
        nextGoldenTreasureReset.reset();
        SaveFile::I->Delete(GOLDEN_TREASURE_END_KEY);
    }
}

}  // namespace vantorel
