#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/data/definitions/Club.h"

namespace vantorel {

/// Turns the equipped club into four stat levels for the course, and knows what each level is worth.
class ClubController final : public Component {
public:
    /// One entry for each level.
    using Table = std::array<float, Club::MAX_FULL_STATS + 1>;

    void Describe(Fields& fields) override;

    void LoadClubStats();
    void InitialLoadClubStats();

    // Each keeps the level within the tables.
    int SetPowerLevel(int level);
    void SetOverpowerLevel(int level);
    void SetAccuracyLevel(int level);
    void SetGuidelineLevel(int level);

    float GetPowerMultiplier() const { return powerForceMultipliers.at(powerLevel); }
    float GetOverpowerBonus() const { return overpowerForceMultipliers.at(overpowerLevel); }
    float GetShotMultiplier(bool overpower) const {
        return GetPowerMultiplier() + (overpower ? GetOverpowerBonus() : 0);
    }
    float GetGuidelineBonusLength() const { return guildelineLengthBonuses.at(guidelineLevel); }

    /// The most degrees by which such a shot strays.
    float GetAccuracyPenalty(int strength, bool overpower) const;

    int powerLevel = 0;
    int overpowerLevel = 0;
    int accuracyLevel = 0;
    int guidelineLevel = 0;

    Table powerForceMultipliers{};
    Table overpowerForceMultipliers{};
    Table guildelineLengthBonuses{};
    Table accuracyPenalties50To80{};
    Table accuracyPenalties80To100{};
    Table accuracyPenaltiesOverpower{};

private:
    void Create() override;

    void TakeLevelsOfClub(bool mayHaveBonus);

    // Each table's first entry and its growth factor; only the overpower table grows by adding.
    float powerForceMultiplierBase = 4;
    float powerForceMultiplierDelta = 1.02f;
    float overpowerForceMultiplierBase = 0.5f;
    float overpowerForceMultiplierDelta = 0.05f;
    float guidelineLengthBonusBase = 1;
    float guidelineLengthBonusDelta = 1.1f;
    float accuracyPenalty50To80Base = 2;
    float accuracyPenalty80To100Base = 4;
    float accuracyPenaltyOverpowerBase = 7;
    float accuracyPenaltyDelta = 0.9f;
    float accuracyPenaltyOverpowerDelta = 0.9f;
};

}  // namespace vantorel
