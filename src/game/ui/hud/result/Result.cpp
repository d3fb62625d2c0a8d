/*
 * Keeps the result table of a match in order, from single scores to the final rewards and the
 * report. SetScore writes into a player's row, then Sort ranks copies of all rows and moves each
 * to its place. The place kept in LastPosition then serves the trophies, the podium and the
 * report, so SetRewards and GetWinningPlayers rely on the last score having been set. Rows are
 * indexed by player throughout, not by place.
 */
#include "game/ui/hud/result/Result.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/definitions/Level.h"
#include "game/match/emotes/EmotesManager.h"
#include "game/startup/AnalyticsController.h"
#include "game/ui/hud/bar/ConsumablesUIController.h"

namespace vantorel {
namespace {

constexpr int LAST_ROUND = GameController::LEVEL_COUNT - 1;

AnalyticsController::Parameters DescribeRound(const ResultRow& player, int round) {
    // The level may be null, in which case the report carries an empty name.
    const Level* level = TemporaryStorage::I->GeneratedLevels.at(round);
    return {{"level_id", level ? level->name : std::string()},
            {"strokes", player.ScoreWithoutPenalty.at(round)},
            {"powerups", ConsumablesUIController::I->PowerupsUsed.at(round)},
            {"success", player.TimedOut.at(round) ? 0 : 1}};
}

}  // namespace

REGISTER_COMPONENT(Result);

void Result::Describe(Fields& fields) {
    fields.Require("gameplayHeader", gameplayHeader);
    fields.Require("resultHeader", resultHeader);
    fields.Require("headerTexts", headerTexts);
    fields.Require("headerTextColors", headerTextColors);
    fields.Require("body", body);
    fields.Require("rows", rows);
    fields.Require("rowSpacing", rowSpacing);
}

void Result::SetPlayerData(int player, const std::string& name, Sprite avatar, bool passPurchased) {
    rows.at(player)->SetPlayerData(name, avatar, passPurchased);
}

void Result::SetConnectionProblem(int player, bool active) {
    rows.at(player)->SetConnectionProblem(active);
}

void Result::SetScore(int round, int player, int score, float time, int gems, bool timedOut) {
    // The row must hold the score before Sort, which reads the standings back from the rows. The
    // call after it ends the final look that a previous match may have left.
    rows.at(player)->SetScore(round, score, time, gems, timedOut);
    Sort(round);
    ShowFinalLook(false);
    gameplayHeader->Parent()->SetActive(ResultRow::AreRoundsShown());
}

void Result::AddPlayerShots(int round) {
    // Counts strokes apart from the Score of the row, so that the report can give them without
    // penalties.
    ++GetPlayerResult().ScoreWithoutPenalty.at(round);
}

void Result::SetRound(int round) {
    if (TemporaryStorage::I->PassUnlocked) {
        const auto standings = Standings();
        for (int player = 0; player < ROW_COUNT; ++player) {
            rows.at(player)->SetCrown(round, WinsRound(standings, player, round));
        }
    }
    for (int column = 0; column < std::ssize(headerTexts); ++column) {
        // The condition picks the colour by index: with round 1 only column 1 gets the highlighted
        // one. In the last round no column does.
        headerTexts[column]->color = headerTextColors.at(column == round && round != LAST_ROUND);
    }
}

void Result::SetRewards() {
    ShowFinalLook(true);
    for (ResultRow* row : rows) {
        row->SetRewards(TemporaryStorage::trophiesByPlace.at(row->LastPosition));
    }
    // Reports before counting, so the number sent is that of the matches played earlier: at 4 it
    // sends 4 and then stores 5.
    ReportMatch();
    TemporaryStorage::I->MatchesPlayed += 1;
}

void Result::Reset() {
    for (ResultRow* row : rows) {
        row->Reset();
    }
}

std::array<int, Result::PODIUM_PLACES> Result::GetWinningPlayers() const {
    std::array<int, PODIUM_PLACES> winners{};
    for (int player = 0; player < ROW_COUNT; ++player) {
        // Places count from 0, so player 4 in place 0 becomes the first winner. An entry that no
        // row fills would stay 0 and name the player, which is why each place needs its own row.
        if (const int place = rows.at(player)->LastPosition; place < PODIUM_PLACES) {
            winners.at(place) = player;
        }
    }
    return winners;
}

void Result::DisplayEmote(const Emote& emote, int player) {
    rows.at(player)->DisplayEmote(emote);
}

void Result::Create() {
    EmotesManager::EmoteSent.Subscribe(this, &Result::DisplayEmote);
}

void Result::LateUpdate() {
    // During a round the table hangs below the screen, where it should cost nothing.
    body->SetActive(object->position.y > 0);
}

std::array<Standing, Result::ROW_COUNT> Result::Standings() const {
    std::array<Standing, ROW_COUNT> standings;
    std::ranges::transform(rows, standings.begin(), [](const ResultRow* row) -> Standing { return *row; });
    return standings;
}

void Result::Sort(int round) {
    // Taken as a copy before the rows move, so that each tie is judged on the same standings.
    const auto standings = Standings();
    const std::vector<int> ranking = RankPlayers(standings, round);
    for (int place = 0; place < ROW_COUNT; ++place) {
        // The ranking lists players by place. If it begins 2, 0, the row of player 2 goes to the
        // top at height 0 and that of player 0 one spacing below.
        ResultRow& row = *rows.at(ranking[place]);
        row.MoveTo(place, Vec2(0, -rowSpacing * static_cast<float>(place)));
        row.SetTie(FindTie(standings, ranking, ranking[place], round));
    }
}

void Result::ShowFinalLook(bool isFinal) {
    for (ResultRow* row : rows) {
        row->SetIsFinalResult(isFinal);
    }
    gameplayHeader->SetActive(!isFinal);
    resultHeader->SetActive(isFinal);
}

void Result::ReportMatch() const {
    const ResultRow& player = GetPlayerResult();
    const int number = TemporaryStorage::I->MatchesPlayed;
    AnalyticsController::Parameters match{{"stand", player.LastPosition}, {"number", number}};
    for (int round = 0; round < GameController::LEVEL_COUNT; ++round) {
        // Rounds count from 0 but their keys from 1, so round 0 is sent as "level1".
        match[fmt::format("level{}", round + 1)] = DescribeRound(player, round);
    }
    AnalyticsController::Send("match", match);
}

}  // namespace vantorel
