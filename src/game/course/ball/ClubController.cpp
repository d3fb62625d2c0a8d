/*
 * Turns a club's stats into levels, and levels into the numbers behind a shot. Create builds the
 * tables from the base and delta fields, the load methods and setters keep levels between 0 and
 * Club::MAX_FULL_STATS, and a level then picks its entry, as in GetAccuracyPenalty. A table
 * therefore needs an entry for each level in that range, and Create has to run before a lookup.
 */
#include "game/course/ball/ClubController.h"

#include "engine/scene/Fields.h"
#include "game/data/TemporaryStorage.h"
#include "game/match/GameController.h"
#include "game/onboarding/OnboardingController.h"

namespace vantorel {
namespace {

constexpr int WEAKEST_SCATTERED = 50;
constexpr int STRONGEST_MEDIUM = 80;
constexpr float HUNDREDTHS = 100;

/// Each entry grows from the rounded one before it.
ClubController::Table GrowthTable(float base, float factor) {
    // A base of 1 and a factor of 1.1 give 1, 1.1, 1.21, 1.33 and 1.46: the fourth is 1.331
    // rounded, and the fifth grows from 1.33.
    ClubController::Table table{base};
    for (std::size_t level = 1; level < table.size(); ++level) {
        table[level] = static_cast<float>(RoundToEven(table[level - 1] * factor * HUNDREDTHS)) / HUNDREDTHS;
    }
    return table;
}

ClubController::Table StepTable(float base, float step) {
    ClubController::Table table{base};
    for (std::size_t level = 1; level < table.size(); ++level) {
        table[level] = table[level - 1] + step;
    }
    return table;
}

int ClampedLevel(int level) {
    return std::clamp(level, 0, Club::MAX_FULL_STATS);
}

bool SuitsCourse(const Club& club) {
    const Level* level = TemporaryStorage::I->GeneratedLevels.at(GameController::GetCurrentRoundIndex());
    return level && club.IsGoodAt(level->element);
}

}  // namespace

REGISTER_COMPONENT(ClubController);

void ClubController::Describe(Fields& fields) {
    fields.Add("powerForceMultiplierBase", powerForceMultiplierBase);
    fields.Add("powerForceMultiplierDelta", powerForceMultiplierDelta);
    fields.Add("overpowerForceMultiplierBase", overpowerForceMultiplierBase);
    fields.Add("overpowerForceMultiplierDelta", overpowerForceMultiplierDelta);
    fields.Add("guidelineLengthBonusBase", guidelineLengthBonusBase);
    fields.Add("guidelineLengthBonusDelta", guidelineLengthBonusDelta);
    fields.Add("accuracyPenalty50To80Base", accuracyPenalty50To80Base);
    fields.Add("accuracyPenalty80To100Base", accuracyPenalty80To100Base);
    fields.Add("accuracyPenaltyOverpowerBase", accuracyPenaltyOverpowerBase);
    fields.Add("accuracyPenaltyDelta", accuracyPenaltyDelta);
    fields.Add("accuracyPenaltyOverpowerDelta", accuracyPenaltyOverpowerDelta);
}

void ClubController::Create() {
    powerForceMultipliers = GrowthTable(powerForceMultiplierBase, powerForceMultiplierDelta);
    // Here the delta is added at each level, while in the other tables it is a factor: 0.1 means a
    // tenth more here but would shrink each level tenfold there.
    overpowerForceMultipliers = StepTable(overpowerForceMultiplierBase, overpowerForceMultiplierDelta);
    guildelineLengthBonuses = GrowthTable(guidelineLengthBonusBase, guidelineLengthBonusDelta);
    accuracyPenalties50To80 = GrowthTable(accuracyPenalty50To80Base, accuracyPenaltyDelta);
    accuracyPenalties80To100 = GrowthTable(accuracyPenalty80To100Base, accuracyPenaltyDelta);
    accuracyPenaltiesOverpower = GrowthTable(accuracyPenaltyOverpowerBase, accuracyPenaltyOverpowerDelta);
}

void ClubController::LoadClubStats() {
    // In a custom game the levels stay as they were set.
    if (!GameController::I->IsPlayingCustom()) {
        TakeLevelsOfClub(TemporaryStorage::I->FirstClubUnlocked());
    }
    if (OnboardingController::I->Stage() == OnboardingStage::PowerupSuperAim) {
        // Comes after the load, which would overwrite it, and only raises: level 0 becomes 1 and a
        // higher level stays.
        overpowerLevel = std::max(overpowerLevel, 1);
    }
}

void ClubController::InitialLoadClubStats() {
    TakeLevelsOfClub(!GameController::I->IsPlayingCustom());
}

void ClubController::TakeLevelsOfClub(bool mayHaveBonus) {
    const Club& club = *TemporaryStorage::I->GetCustomization<Club>(Enums::Customization::Club, -1);
    // The course is looked at only when a bonus is allowed; otherwise the empty Stats add nothing.
    const Club::Stats bonus = mayHaveBonus && SuitsCourse(club) ? club.GetUpgradedStats(true) : Club::Stats{};
    // The order has to match that of Club::Stats, since the loop pairs them by index. The sum is
    // clamped, so a stat already at the top gains nothing from a bonus.
    const std::array levels{&powerLevel, &overpowerLevel, &accuracyLevel, &guidelineLevel};
    for (std::size_t stat = 0; stat < levels.size(); ++stat) {
        *levels[stat] = ClampedLevel(club.stats[stat] + bonus[stat]);
    }
}

// Returns the level kept, which differs from the one asked for when that was out of range.
int ClubController::SetPowerLevel(int level) {
    powerLevel = ClampedLevel(level);
    return powerLevel;
}

void ClubController::SetOverpowerLevel(int level) {
    overpowerLevel = ClampedLevel(level);
}

void ClubController::SetAccuracyLevel(int level) {
    accuracyLevel = ClampedLevel(level);
}

void ClubController::SetGuidelineLevel(int level) {
    guidelineLevel = ClampedLevel(level);
}

float ClubController::GetAccuracyPenalty(int strength, bool overpower) const {
    // An overpowered shot ignores strength. Otherwise 49 costs nothing, 50 to 80 use the first
    // table, and 81 and up the second.
    if (overpower) {
        return accuracyPenaltiesOverpower.at(accuracyLevel);
    }
    if (strength < WEAKEST_SCATTERED) {
        return 0;
    }
    return (strength <= STRONGEST_MEDIUM ? accuracyPenalties50To80 : accuracyPenalties80To100).at(accuracyLevel);
}

}  // namespace vantorel
