/*
 * Lays out the road, grows its fill with the trophies and keeps the view and the marker on the
 * fill's end. Create measures the ranks before Start sets up the pool, which asks RowFor for
 * templates and reaches InitRank through its rows. Once the first rows are shown, UpdateProgress
 * restores the saved fill; later, opening the tab scrolls to the fill and then animates it to the
 * height that the trophies are worth. Each step goes through UpdateRanks, which saves the height
 * and unlocks the rows it passes. The fill's height, not the trophy count, decides which rows show
 * as reached.
 */
#include "game/ui/menus/road/TrophyRoadScreen.h"

#include <fmt/format.h>

#include "engine/platform/Console.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/road/RoadProgress.h"
#include "game/ui/menus/road/TrophyRoadItem.h"
#include "game/ui/menus/road/TrophyRoadRank.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/scrolling/ScrollViewPooler.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

constexpr const char* PROGRESS_KEY = "trophy_road_progress";
constexpr std::size_t FIELD_OPPONENT_TROPHIES = 0;
constexpr std::size_t FIELD_SKIN_CHANCE = 1;
// Stands for a percentage that is not set. GetOpponentTrophiesPercentage hands it on, so its
// callers must expect it.
constexpr int NO_PERCENTAGE = std::numeric_limits<int>::max();

/// Room above the last rank, in road units.
constexpr float ROAD_TOP_SPACE = 100;
constexpr float SMALLEST_CHANGE = 0.1f;
constexpr float FILL_DELAY_SECONDS = 0.5f;
constexpr float FILL_SOUND_VOLUME = 0.5f;
constexpr float INDICATOR_TURN_SECONDS = 0.25f;
constexpr int ANGLE_BELOW_VIEW = 90;
constexpr int ANGLE_ABOVE_VIEW = -90;

// A scroll of up to this many road units takes a second; a longer one goes at this many a second.
constexpr float SCROLL_MIN_SPEED = 1;
constexpr float SCROLL_MAX_SPEED = 3000;

const std::vector<Reward>& Road() {
    return Catalogue::I->trophyRoadRewards;
}

// Searches from the back, so the table must rise by its first number. With (0, 5), (300, 8) and
// (900, 12), 450 trophies give 8; below the first entry the fallback is returned.
int LastAtOrBelow(const std::vector<std::pair<int, int>>& table, int trophies, int fallback) {
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        if (entry->first <= trophies) {
            return entry->second;
        }
    }
    return fallback;
}

}  // namespace

REGISTER_COMPONENT(TrophyRoadScreen);

std::string TrophyRoadScreen::ClaimedKey(int rewardIndex) {
    return fmt::format("TrophyRoadClaimed_{}", rewardIndex);
}

void TrophyRoadScreen::Describe(Fields& fields) {
    fields.Add("screenScrollPercentage", screenScrollPercentage);
    fields.Add("progressAnimationSpeed", progressAnimationSpeed);
    fields.Require("label", label);
    fields.Require("scroll", scroll);
    fields.Require("pooler", pooler);
    fields.Require("progressFill", progressFill);
    fields.Require("progressIndicator", progressIndicator);
    fields.Require("rankTemplate", rankTemplate);
    fields.Require("levelRankTemplate", levelRankTemplate);
    fields.Require("pointerTemplate", pointerTemplate);
    fields.Add("debugButtons", debugButtons);
    fields.Add("hint", hint);
    fields.AddHandler("ResetTrophies", [this] { ResetTrophies(); });
    fields.AddHandler("AddTrophies", [this] { AddTestTrophies(10); });
    fields.AddHandler("Scrolled", [this] {
        // Scroll events from before the first rows are shown leave the marker alone.
        if (LoadingDone) {
            UpdateIndicator();
        }
    });
}

// ---- Creation

void TrophyRoadScreen::Create() {
    I = this;
    if (debugButtons) {
        debugButtons->SetActive(DevelopMenuController::DebugMode);
    }
    Console::I->Register(this, "add.tr", "Add trophies to trophy road", {"amount"}, &TrophyRoadScreen::AddTestTrophies);
    // Has to be done before Start, whose pool setup leads to InitRank and its reads of
    // rankPositions.
    MeasureRoad();
}

void TrophyRoadScreen::Destroyed() {
    // Another screen may have taken over `I` by now, and its entry must stay.
    if (I.Get() == this) {
        I = nullptr;
    }
}

// Sums the rank heights; a rank's position is the sum after its own height, so its pointer marks
// the row's far end. From an empty content, heights of 200, 300 and 200 give positions 200, 500
// and 700 and a content of 800. The size and the lists are added to and not reset, so this must
// run only once per screen.
void TrophyRoadScreen::MeasureRoad() {
    const std::vector<Reward>& road = Road();
    if (road.size() % Catalogue::REWARDS_PER_RANK != 0) {
        Log::Error("The trophy road has {} rewards, which do not come in pairs", road.size());
    }
    Object& content = scroll->ContentObject();
    for (int rank = 0; rank < RankCount(); ++rank) {
        const Reward& free = road[static_cast<std::size_t>(rank) * Catalogue::REWARDS_PER_RANK];
        if (free.ContainsLevel()) {
            ranksWithLevels.push_back(rank);
            // Both numbers of a level rank come out of this one string and are stored with the
            // unlock value that LastAtOrBelow searches by.
            const std::string_view special = free.specialChestContentFunction;
            opponentTrophiesPercentages.emplace_back(
                free.unlockValue,
                RoadProgress::ParseIntOr(RoadProgress::SpecialField(special, FIELD_OPPONENT_TROPHIES), NO_PERCENTAGE));
            chestSkinChances.emplace_back(
                free.unlockValue, RoadProgress::ParseIntOr(RoadProgress::SpecialField(special, FIELD_SKIN_CHANCE), 0));
        }
        content.size.y += GetRankHeight(rank * Catalogue::REWARDS_PER_RANK);
        rankPositions.push_back(content.size.y);
    }
    content.size.y += ROAD_TOP_SPACE;
}

int TrophyRoadScreen::RankCount() const {
    // The division drops an incomplete last rank, for which InitRank could not find the second
    // reward.
    return static_cast<int>(Road().size()) / Catalogue::REWARDS_PER_RANK;
}

bool TrophyRoadScreen::IsLevelRank(int rank) const {
    return std::ranges::find(ranksWithLevels, rank) != ranksWithLevels.end();
}

float TrophyRoadScreen::GetRankHeight(int rewardIndex) const {
    const std::vector<Reward>& road = Road();
    if (road.at(static_cast<std::size_t>(rewardIndex)).ContainsLevel()) {
        return levelRankTemplate->GetObject().RectSize().y;
    }
    const auto exclusive = static_cast<std::size_t>(rewardIndex) + 1;
    if (exclusive >= road.size() || road[exclusive].content.empty()) {
        // Without an exclusive reward the row is twice the free card's y in the template, so that
        // this position lies at half the row's height.
        return 2 * rankTemplate->GetFreeItem().position.y;
    }
    return rankTemplate->GetObject().RectSize().y;
}

// ---- Start

void TrophyRoadScreen::Start() {
    TemporaryStorage& player = *TemporaryStorage::I;
    // New trophies change only the label and the notification count here. The fill waits for
    // ScrollAndUpdateProgress, so the climb plays when the tab is opened.
    player.TrophiesChanged.Subscribe(this, [this](int) {
        UpdateLabel();
        UpdateBarNotifications();
    });
    player.OnPassPurchased.Subscribe(this, [this](bool) { UpdateBarNotifications(); });
    WireMainBar();
    progressIndicator->OnTap.Subscribe(this, [this] { ScrollToCurrentProgress(false, true); });
    // Both hooks are set before Init, so neither a request for a row nor the end of the setup can
    // be missed.
    pooler->NewObjectRequested = [this](int rank) { return RowFor(rank); };
    pooler->InitDone.Subscribe(this, &TrophyRoadScreen::FirstRowsShown);
    pooler->Init(true);
    UpdateLabel();
    UpdateBarNotifications();
}

void TrophyRoadScreen::WireMainBar() {
    if (!HomeScreen::I) {
        return;
    }
    TabBar& mainBar = *HomeScreen::I->mainBar;
    // A scroll of the main bar stops the fill part way. Nothing is lost: UpdateRanks has saved
    // each step, and the next UpdateProgress goes on from the current height.
    mainBar.OnScrollStarted.Subscribe(this, [this](int) {
        scrollTween.Kill();
        progressTween.Kill();
    });
    mainBar.OnButtonPressed.Subscribe(this, [this](int to) {
        if (to == HomeScreen::TROPHY_ROAD) {
            ScrollAndUpdateProgress();
        }
    });
}

const ScrollViewPooledItem* TrophyRoadScreen::RowFor(int rank) const {
    if (rank < 0 || rank >= RankCount()) {
        return nullptr;
    }
    return IsLevelRank(rank) ? levelRankTemplate.Get() : rankTemplate.Get();
}

void TrophyRoadScreen::FirstRowsShown() {
    // Set before the event, so that listeners who look at it find it true.
    LoadingDone = true;
    OnLoadingFinished.Raise();
    UpdateProgress(true);
}

// ---- Rows

void TrophyRoadScreen::InitRank(TrophyRoadRank& rank, int index) {
    // The pointer is made once per row and then moved. It goes under its own child of the content,
    // not under the row.
    if (!rank.Pointer) {
        rank.Pointer = &Instantiate(*pointerTemplate, scroll->ContentObject().Child(1));
    }
    Object& pointer = rank.Pointer->GetObject();
    // Must be placed before Setup, whose `reached` compares the fill with this position.
    pointer.position = {0, rankPositions.at(static_cast<std::size_t>(index)), 0};
    pointer.SetActive(index > 0);
    const auto levelRank = std::ranges::find(ranksWithLevels, index);
    // A level rank's number is its place among the level ranks: with levels on ranks 0, 4 and 9,
    // rank 4 gives 1. Other ranks give -1.
    const int ordinal = levelRank == ranksWithLevels.end() ? -1 : static_cast<int>(levelRank - ranksWithLevels.begin());
    const auto free = static_cast<std::size_t>(index) * Catalogue::REWARDS_PER_RANK;
    rank.Setup(ordinal, Road().at(free), Road().at(free + 1), *rank.Pointer, FillHeight() >= pointer.position.y);
    // A reused row is already in the list, and a second entry would make UpdateRanks handle it
    // twice.
    if (std::ranges::find(activeRanks, &rank, [](const Ref<TrophyRoadRank>& row) { return row.Get(); }) ==
        activeRanks.end()) {
        activeRanks.emplace_back(&rank);
    }
}

Object* TrophyRoadScreen::GetOnboardingClaimButton() const {
    const Object& rows = scroll->ContentObject().Child(0);
    if (rows.ChildCount() < 2) {
        return nullptr;
    }
    // Takes the last child but one, so the result depends on the order in which the pool keeps its
    // rows.
    const auto* rank = rows.Child(rows.ChildCount() - 2).Get<TrophyRoadRank>();
    return rank ? &rank->GetFreeItem() : nullptr;
}

// ---- Answers

void TrophyRoadScreen::GetHighestUnlockedRank(const std::function<void(int rank, bool claimed)>& answer) const {
    const int rank = RoadProgress::HighestRank(Road(), TemporaryStorage::I->Trophies);
    if (rank < 0) {
        answer(-1, true);
        return;
    }
    // Only the rank's free reward counts; an unclaimed exclusive one does not change the answer.
    answer(rank, SaveFile::I->GetInt(ClaimedKey(rank * Catalogue::REWARDS_PER_RANK), 0) == 1);
}

int TrophyRoadScreen::GetChestSkinChance() const {
    return LastAtOrBelow(chestSkinChances, TemporaryStorage::I->Trophies, 0);
}

int TrophyRoadScreen::GetOpponentTrophiesPercentage() const {
    return LastAtOrBelow(opponentTrophiesPercentages, TemporaryStorage::I->Trophies, NO_PERCENTAGE);
}

void TrophyRoadScreen::UpdateBarNotifications() {
    // Counted from the road and the saved flags, not from the rows, since a rank may have no row
    // at the moment.
    const int count =
        RoadProgress::ClaimableCount(Road(), TemporaryStorage::I->Trophies, TemporaryStorage::I->PassPurchased,
                                     [](int index) { return SaveFile::I->GetInt(ClaimedKey(index), 0) == 1; });
    if (InGameNotifications::I) {
        InGameNotifications::I->RegisterNotification(InGameNotifications::IDs::TrophyRoad, count);
    }
}

void TrophyRoadScreen::UpdateLabel() {
    label->UpdateValue(TemporaryStorage::I->Trophies);
}

// ---- Developer commands

void TrophyRoadScreen::ResetTrophies() {
    if (!DevelopMenuController::DebugMode) {
        return;
    }
    for (const Reward& reward : Road()) {
        SaveFile::I->Delete(ClaimedKey(reward.index));
    }
    TemporaryStorage::I->Trophies = 0;
    HomeScreen::I->UpdatePlayButton();
    UpdateProgress(false);
}

void TrophyRoadScreen::RestartFill() {
    // A fill still running would raise the height again with its next step, so it is stopped
    // first.
    progressTween.Kill();
    TemporaryStorage::I->Trophies = 0;
    SetFillHeight(0);
    // `initial` makes the rows show their state anew without sound or event, and the height of 0
    // is saved along the way.
    UpdateRanks(false, true);
    HomeScreen::I->UpdatePlayButton();
}

void TrophyRoadScreen::AddTestTrophies(int count) {
    TemporaryStorage::I->Trophies += count;
    HomeScreen::I->UpdatePlayButton();
    ScrollAndUpdateProgress();
}

// ---- The fill

float TrophyRoadScreen::FillHeight() const {
    return progressFill->size.y;
}

void TrophyRoadScreen::SetFillHeight(float height) {
    progressFill->size.y = height;
}

void TrophyRoadScreen::UpdateProgress(bool initial) {
    progressTween.Kill();
    const int trophies = TemporaryStorage::I->Trophies;
    const int rank = RoadProgress::HighestRank(Road(), trophies);
    if (rank < 0) {
        return;
    }
    const float target = RoadProgress::FillTarget(Road(), rankPositions, rank, trophies);
    if (initial) {
        const float saved = RoadProgress::ParseSavedHeight(std::string(SaveFile::I->GetString(PROGRESS_KEY, "0")));
        // The fill starts where it last stood, so trophies won since are still to be climbed, but
        // not above the target. With a target of 1200, a saved 800 gives 800 and a saved 1500
        // gives 1200.
        SetFillHeight(std::min(target, saved));
        UpdateRanks(true, true);
        ScrollToCurrentProgress(false, false);
        return;
    }
    // Without this, opening the tab with nothing new would wait out the delay and play the sound
    // for a fill that does not move.
    if (std::abs(target - FillHeight()) < SMALLEST_CHANGE) {
        return;
    }
    AnimateFill(target);
}

// progressAnimationSpeed is passed as the tween's length in seconds, so a larger value makes the
// fill slower, and a long climb takes as long as a short one. In each step the height must be set
// first, as the rows and the scroll both read it. The scroll is instant to hold the view on the
// moving end.
void TrophyRoadScreen::AnimateFill(float target) {
    progressTween =
        TweenValue(this, FillHeight(), target, progressAnimationSpeed,
                   [this](float height) {
                       SetFillHeight(height);
                       UpdateRanks(false, false);
                       ScrollToCurrentProgress(true, false);
                       SoundController::I->PlaySound(Enums::Sounds::TrophyRoadProgress, false, FILL_SOUND_VOLUME);
                   })
            .Delay(FILL_DELAY_SECONDS)
            .OnComplete(this, [this] { UpdateRanks(true, false); });
}

void TrophyRoadScreen::ScrollAndUpdateProgress() {
    ScrollToCurrentProgress(false, false);
    // The fill has to wait for the scroll, because its steps call ScrollToCurrentProgress, which
    // kills a running one. With no scroll active there is no completion to wait for.
    if (scrollTween.IsActive()) {
        scrollTween.OnComplete(this, [this] { UpdateProgress(false); });
    } else {
        UpdateProgress(false);
    }
}

void TrophyRoadScreen::UpdateRanks(bool finished, bool initial) {
    SaveFile::I->SetString(PROGRESS_KEY, RoadProgress::FormatSavedHeight(FillHeight()));
    UpdateIndicator();
    for (const Ref<TrophyRoadRank>& rank : activeRanks) {
        // Rows that the pool has freed still hold their old rank, so they are passed over until
        // InitRank sets them up again.
        if (rank && !rank->IsFree()) {
            rank->SetUnlocked(FillHeight() >= rank->PointerY(), initial);
        }
    }
    if (finished) {
        TemporaryStorage::I->CheckTrophyRoadBackgroundUnlock();
    }
}

// ---- The view and the marker

float TrophyRoadScreen::ContentOffset() const {
    return scroll->ContentObject().position.y;
}

void TrophyRoadScreen::SetContentOffset(float offset) {
    scroll->ContentObject().position.y = offset;
    UpdateIndicator();
}

float TrophyRoadScreen::ViewHeight() const {
    return scroll->Viewport().RectSize().y;
}

// Keeps the marker on the fill's end, or at the edge of the view when that end is outside it. With
// a view of 1000, a marker of 100, an offset of -2000 and a layer of 0, the limits are 2050 and
// 2950; a fill of 1500 then puts the marker at 2050, turned by 90.
void TrophyRoadScreen::UpdateIndicator() {
    Object& marker = progressIndicator->GetObject();
    // The track and the marker may sit a little off the content's origin.
    const float layer = marker.Parent()->position.y;
    const float half = marker.RectSize().y / 2;
    const float lower = half - ContentOffset() - layer;
    const float upper = ViewHeight() - ContentOffset() - half - layer;
    const float fill = FillHeight();
    // std::clamp needs its limits in order, and in a view lower than the marker `upper` falls
    // below `lower`.
    marker.position.y = std::clamp(fill, lower, std::max(lower, upper));
    const int wanted = fill < lower ? ANGLE_BELOW_VIEW : fill > upper ? ANGLE_ABOVE_VIEW : 0;
    // Scrolling comes here again and again; without this check each call would start the turn
    // over.
    if (wanted == indicatorAngle) {
        return;
    }
    indicatorTween.Kill();
    // The child turns by the same angle the other way, so it keeps its direction while the marker
    // turns.
    indicatorTween = Sequence(this)
                         .Append(TweenRotate(&marker, static_cast<float>(wanted), INDICATOR_TURN_SECONDS))
                         .Join(TweenRotate(&marker.Child(0), static_cast<float>(-wanted), INDICATOR_TURN_SECONDS));
    indicatorAngle = wanted;
}

void TrophyRoadScreen::ScrollToCurrentProgress(bool instant, bool showHint) {
    scrollTween.Kill();
    scroll->StopMovement();
    const float layer = progressIndicator->GetObject().Parent()->position.y;
    // Puts the fill's end at screenScrollPercentage of the view. With 0.7, a view of 1000 and a
    // layer of 0, a fill of 1500 gives -800; a fill of 400 would give 300 and is held at 0, the
    // start of the road.
    const float target = std::min(ViewHeight() * screenScrollPercentage - (FillHeight() + layer), 0.0f);
    const float offset = ContentOffset();
    // The hint is for a tap that would move nothing, the view being at its target already.
    if (offset == target && showHint && hint) {
        hint->ShowHint();
    }
    if (instant) {
        SetContentOffset(target);
        return;
    }
    const float distance = std::abs(target - offset);
    // The lower limit also keeps a distance of 0 from being divided by 0: it takes no time, and
    // 0.5 units take half a second.
    const float speed = std::clamp(distance, SCROLL_MIN_SPEED, SCROLL_MAX_SPEED);
    scrollTween = TweenValue(this, offset, target, distance / speed, [this](float at) { SetContentOffset(at); });
}

}  // namespace vantorel
