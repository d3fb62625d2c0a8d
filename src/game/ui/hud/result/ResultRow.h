/*
 * Declares a table row that is both a scene component and the Standing it is ranked by, so the
 * Score and Time that RankPlayers, FindTie and WinsRound read are part of the row itself. The
 * setters feed it a player's identity, scores, place and rewards. The public arrays hold per-round
 * results that the ranking does not read, and the private references are the scene parts it draws
 * with.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "engine/render/flat/Sprite.h"
#include "engine/ui/graphics/TextStyle.h"
#include "game/ui/hud/result/Standings.h"

namespace vantorel {

// Declarations are enough here, because the members hold these types through Ref and Emote is only
// taken by reference.
class Emote;
class EmoteBubble;
class Image;
class Label;
class SequencePlayer;
class Shine;

/// One player's line in the result table.
class ResultRow final : public Component, public Standing {
public:
    template <class T>
    using ByRound = std::array<T, GameController::LEVEL_COUNT>;

    /// The lessons have a single round, and so no column for each.
    static bool AreRoundsShown();

    void Describe(Fields& fields) override;

    void SetPlayerData(const std::string& name, Sprite picture, bool passPurchased);
    void SetAvatar(Sprite picture);
    void SetConnectionProblem(bool active);
    // Standing takes a Score of 0 as not yet reported, so a round counts for ranking only once its
    // entry is above 0.
    void SetScore(int round, int score, float time, int gems, bool timedOut);
    void SetCrown(int round, bool won);
    // FindTie gives Ahead to the best ranked of the tied players alone, and Behind to the others.
    void SetTie(Tie tie);

    /// Takes that place at once, and then slides there.
    void MoveTo(int place, Vec2 position);
    void SetRewards(int trophies);
    void Reset();

    void SetIsFinalResult(bool isFinal);
    void SetIsCurrentPlayer(bool active);
    void DisplayEmote(const Emote& shown);

    /// One for each round won, and one for playing.
    int GetCrowns() const;
    int TotalGems() const;

    /// From 0 for the first.
    int LastPosition = 0;
    int Trophies = 0;

    /// Counted for the player alone.
    ByRound<int> ScoreWithoutPenalty{};
    ByRound<int> Gems{};
    // The braces zero the array, so a new row starts without crowns.
    ByRound<bool> Crowns{};
    ByRound<bool> TimedOut{};

private:
    /// Normal and highlighted.
    template <class T>
    using Pair = std::array<T, 2>;

    /// A round's column.
    struct Cell {
        void Describe(Fields& fields);

        Ref<Image> background;
        Ref<Label> text;
        Ref<Object> crown;
        Ref<Object> timeoutIcon;
    };

    void Create() override;
    void Start() override;

    void ShowUnlockedColumns();
    void ShowTimeoutInTotal(bool shown);
    void ShowTotalUnlessCovered();
    void ShowRewards(int gems, int crowns, int trophies);

    Ref<Image> infoBackground;
    Ref<Image> infoResult;
    Ref<Object> infoOverlay;
    Ref<Image> avatarBackground;
    Ref<Image> avatar;
    Ref<EmoteBubble> emote;
    Ref<Label> nameText;
    Ref<Shine> shineBorder;
    Ref<Object> shineName;
    // Unlike the ByRound arrays this has no fixed length, so a round that is valid for Score is
    // not by that alone a valid index here.
    std::vector<Cell> cells;

    Ref<Object> totalObject;
    Ref<Image> totalBackground;
    Ref<Label> totalText;
    Ref<Object> totalTimeoutIcon;
    Ref<Object> totalSignalIcon;
    Ref<Object> totalOutline;
    Ref<Object> totalClock;
    Ref<Object> totalOverlay;

    Ref<Label> rewardGemsText;
    Ref<Label> rewardCrownsText;
    Ref<Label> rewardTrophiesText;
    Ref<SequencePlayer> gemAnimation;

    Pair<TextStyle> fontOutlines;
    Pair<Sprite> infoBackgrounds;
    Pair<Sprite> avatarBackgrounds;
    Pair<Sprite> scoreBackgrounds;
    Pair<Sprite> totalBackgrounds;

    Sequence positionAnimation;
    RoutineHandle timeoutFlash;
    RoutineHandle gemLoss;
};

}  // namespace vantorel
