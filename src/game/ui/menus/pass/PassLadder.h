#pragma once

#include <vector>

namespace vantorel {

class PassSO;

/// The crowns that each level of a season's pass needs, and what a number of crowns reaches.
class PassLadder {
public:
    /// A season without rewards: no levels, and no crowns to reach.
    PassLadder() = default;

    /// Row r's free reward gives level r's crowns; the last row is the bonus, whose exclusive reward sets its crowns.
    explicit PassLadder(const PassSO& pass);

    /// Of the bonus row included.
    int Rows() const { return levels + 1; }

    /// Not counting the bonus row.
    int Levels() const { return levels; }
    int BonusRow() const { return levels; }
    int BonusCrowns() const { return bonusCrowns; }

    /// Of `level`, clamped to the last level; at or past the bonus level it adds the bonus crowns when it may. With
    /// `relative`, only the crowns that the level spans.
    int TargetCrowns(int level, bool relative, bool withBonus) const;

    /// The crowns gained beyond `level`; without the pass the last level counts from the one before it.
    int RelativeCrowns(int crowns, int level, bool purchased) const;

    /// More crowns than this are dropped.
    int Cap(bool purchased) const { return TargetCrowns(levels, false, purchased); }

    /// The highest level that `crowns` reach, `levels` standing for the bonus level, and never below `from`.
    int ReachedLevel(int crowns, int from) const;

private:
    int CrownsOf(int level) const;

    std::vector<int> crownsPerLevel;
    int levels = 0;
    int bonusCrowns = 0;
};

}  // namespace vantorel
