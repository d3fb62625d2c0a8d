#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/ui/hud/result/ResultRow.h"

namespace vantorel {

/// The table of a match's six players, which keeps their standing. Player 0 is the player, and the opponents follow.
class Result final : public Component {
public:
    static constexpr int ROW_COUNT = 6;
    static constexpr int PODIUM_PLACES = 3;

    void Describe(Fields& fields) override;

    void SetPlayerData(int player, const std::string& name, Sprite avatar, bool passPurchased);
    void SetConnectionProblem(int player, bool active);

    /// Records a score, and sorts the table for that round.
    void SetScore(int round, int player, int score, float time, int gems, bool timedOut);
    void AddPlayerShots(int round);

    /// Awards the crowns of the round that has just been played.
    void SetRound(int round);

    /// Turns the table into the final results. Once a match, since it also counts the match.
    void SetRewards();

    /// Empties the rows, which stay in their places until the next score.
    void Reset();

    /// The players in the first three places.
    std::array<int, PODIUM_PLACES> GetWinningPlayers() const;
    ResultRow& GetPlayerResult() const { return *rows.front(); }

    void DisplayEmote(const Emote& emote, int player);

private:
    void Create() override;
    void LateUpdate() override;

    std::array<Standing, ROW_COUNT> Standings() const;
    void Sort(int round);
    void ShowFinalLook(bool isFinal);
    void ReportMatch() const;

    Ref<Object> gameplayHeader;
    Ref<Object> resultHeader;
    std::vector<Ref<Label>> headerTexts;

    /// Normal and highlighted.
    std::array<Color, 2> headerTextColors;
    Ref<Object> body;
    std::array<Ref<ResultRow>, ROW_COUNT> rows;

    /// From one place down to the next.
    float rowSpacing = 0;
};

}  // namespace vantorel
