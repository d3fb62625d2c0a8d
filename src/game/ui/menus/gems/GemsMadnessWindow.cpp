/*
 * Builds a ladder of reward rows, one a frame, and keeps it, a progress bar and a next-reward
 * display in step with GemsMadnessManager. Start subscribes before it launches BuildLadder, so
 * reports can arrive while `items` is still filling. The bar, the reward and the row states are
 * all repainted in UpdateGems, called by the manager's event or by ShowProgress with freshly read
 * numbers. The list moves through ScrollToItem, which keeps the running tween in `scrolling`; only
 * the showcase sets the top position itself before handing over. `animating` ties the two test
 * buttons to the finished report.
 */
#include "game/ui/menus/gems/GemsMadnessWindow.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/Host.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/gems/GemsMadnessItem.h"
#include "game/ui/menus/gems/GemsMadnessManager.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/machine/LevelEntryWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/displays/UIRewardGroup.h"
#include "game/ui/toolkit/scrolling/TabBar.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

constexpr std::string_view SHOWCASE_KEY = "gems_madness_scroll_showcase";
constexpr int LADDER_VIEW = 0;
constexpr int PLAY_VIEW = 1;

// Tooltips of a step: claimed, locked, and the next one.
constexpr int CLAIMED_HINT = 20;
constexpr int LOCKED_HINT = 22;
constexpr int NEXT_HINT = 23;

constexpr int TEST_GEMS = 52;
constexpr float SHOWCASE_PAUSE = 1;
constexpr int SHOWCASE_STEPS_A_SECOND = 4;
constexpr float SHOWCASE_LONGEST = 3;

// The switch names each state and has no default, so that a compiler can warn when a new one is
// added. Whatever is neither claimed nor next gets the locked hint.
int HintOf(GemsMadnessItem::States state) {
    switch (state) {
    case GemsMadnessItem::States::Claimed:
        return CLAIMED_HINT;
    case GemsMadnessItem::States::Next:
        return NEXT_HINT;
    case GemsMadnessItem::States::Locked:
        break;
    }
    return LOCKED_HINT;
}

}  // namespace

REGISTER_COMPONENT(GemsMadnessWindow);

void GemsMadnessWindow::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Add("animationTime", animationTime);
    fields.Require("infoButton", infoButton);
    fields.Require("ribbonButton", ribbonButton);
    fields.Require("playButton", playButton);
    fields.Require("add15Button", add15Button);
    fields.Require("resetButton", resetButton);
    fields.Require("timeLabel", timeLabel);
    fields.Require("playWindow", playWindow);
    fields.Require("progressBar", progressBar);
    fields.Require("scrollRect", scrollRect);
    fields.Require("itemContainer", itemContainer);
    fields.Require("nextReward", nextReward);
    fields.Require("itemPrefab", itemPrefab);
    fields.Require("debugButtons", debugButtons);
    fields.Require("anim", anim);
}

void GemsMadnessWindow::Create() {
    Window::Create();
    // It stays open until its ladder is built, and then closes by itself.
    KeepOpen = true;
    debugButtons->SetActive(DevelopMenuController::DebugMode);
}

void GemsMadnessWindow::Start() {
    Window::Start();
    OnOpened.Subscribe(this, &GemsMadnessWindow::OnWindowOpened);
    TemporaryStorage::I->GemsCountdownChanged.Subscribe(this,
                                                        [this](TimeSpan left) { timeLabel->SetRemainingTime(left); });
    GemsMadnessManager::I->OnProgressChanged.Subscribe(this, &GemsMadnessWindow::UpdateGems);
    infoButton->OnTap.Subscribe(this, [this] { anim->Play(PLAY_VIEW); });
    ribbonButton->OnTap.Subscribe(this, [this] {
        anim->Play(LADDER_VIEW);
        ScrollFromGrandPrize();
    });
    playButton->OnTap.Subscribe(this, &GemsMadnessWindow::Play);
    add15Button->OnTap.Subscribe(this, &GemsMadnessWindow::Add15Test);
    resetButton->OnTap.Subscribe(this, &GemsMadnessWindow::ResetTest);
    StartRoutine(BuildLadder());
}

// Runs as a routine that adds one row and then waits a frame, so a long ladder does not stall a
// single frame: 30 steps take 30 frames, plus the one before `built` is set. Steps count from 0 in
// code and from 1 in the names and numbers shown. With 3 steps the children end in the order
// Step3, Step2, Step1, while `items` keeps them ascending.
Routine GemsMadnessWindow::BuildLadder() {
    const int steps = static_cast<int>(Catalogue::I->gemsMadnessRewards.size());
    for (int step = 0; step < steps; ++step) {
        GemsMadnessItem& item = Instantiate(*itemPrefab, *itemContainer);
        Object& row = item.GetObject();
        row.name = "Step" + std::to_string(step + 1);
        // Each step goes on top of the one before, so that the grand prize ends at the top.
        row.SetSiblingIndex(0);
        row.SetActive(true);
        Helper::SetText(row.Find("Number")->Get<Label>(), std::to_string(step + 1));
        // A bar joins each step to the one below; the later sibling draws over the end of it.
        row.Find("Bar")->SetActive(step > 0);
        row.Find("Crown")->SetActive(step + 1 == steps);
        item.SetReward(TemporaryStorage::I->GetGemsMadnessReward(step));
        items.push_back(&item);
        co_await NextFrame();
    }
    co_await NextFrame();
    built = true;
    KeepOpen = false;
    // Reports that came during the building painted only the rows that existed then, so all states
    // are set again now that `items` is complete.
    ShowProgress();
    GemsMadnessManager::I->UpdateGems();
    SetActive(false);
}

void GemsMadnessWindow::Init(bool openPlayWindow) {
    playWindow->SetActive(openPlayWindow);
    anim->Play(openPlayWindow ? PLAY_VIEW : LADDER_VIEW);
}

void GemsMadnessWindow::OnWindowOpened(bool opened) {
    if (!opened) {
        return;
    }
    playButton->SetContentTextTranslated(HomeScreen::I && HomeScreen::I->CanClaimTrophyRoadRank ? "NewRank" : "Play");
    ShowProgress();
    // ShowProgress has just started a glide to this same step. Zero seconds kills that tween and
    // jumps, so the window opens with the step already in place.
    ScrollToItem(GemsMadnessManager::I->GetCurrentItem(), 0);
}

void GemsMadnessWindow::ShowProgress() {
    // The manager reports a target only when it changes, which may have been before this window listened.
    int target = 0;
    int current = 0;
    GemsMadnessManager::I->GetCurrentProgress(target, current);
    UpdateGems(current, target, GemsMadnessManager::FINISHED);
}

// A target of 0 means unchanged, so the bar keeps its range and the reward stays. The range has to
// be set before the value. Only a finished report goes on to the row states and the scrolling; the
// others just move the bar.
void GemsMadnessWindow::UpdateGems(int currentGems, int targetGems, int phase) {
    const GemsMadnessManager& manager = *GemsMadnessManager::I;
    if (targetGems != 0) {
        progressBar->Setup(targetGems);
        nextReward->SetReward(manager.GetCurrentReward(), true, Enums::Color::Yellow);
    }
    progressBar->Set(currentGems);
    if (phase != GemsMadnessManager::FINISHED) {
        return;
    }
    // GemsLevel counts the claimed steps, so it is also the index of the next one. At 3, steps 0
    // to 2 are claimed, step 3 is next and the rest are locked. Once it equals the number of rows,
    // no row is next.
    const int claimed = TemporaryStorage::I->GemsLevel;
    for (int step = 0; step < std::ssize(items); ++step) {
        const auto state = step < claimed    ? GemsMadnessItem::States::Claimed
                           : step == claimed ? GemsMadnessItem::States::Next
                                             : GemsMadnessItem::States::Locked;
        GemsMadnessItem& item = *items[step];
        item.SetState(state);
        item.hintButton->SetHint(HintOf(state));
        item.circleHint->SetHint(HintOf(state));
    }
    ScrollToItem(manager.GetCurrentItem(), animationTime);
    animating = false;
}

// Turns a step into a normalized position, 0 at the bottom and 1 at the top. With 10 steps, a
// ladder of 1000 and a viewport of 400, step 3 has its centre at 350, which gives (350 - 200) /
// 600 = 0.25. Step 0 would give -0.25 and is clamped to 0. The returned tween is empty when
// nothing is animated.
Tween GemsMadnessWindow::ScrollToItem(int item, float seconds) {
    if (item < 0 || item >= std::ssize(items)) {
        return {};
    }
    const float viewport = scrollRect->Viewport().RectSize().y;
    const float ladder = scrollRect->ContentObject().RectSize().y;
    // A ladder that fits has nowhere to scroll, and an equal height would make the divisor below
    // zero.
    if (ladder <= viewport) {
        return {};
    }
    // The steps are evenly spaced, the first at the bottom.
    const float centre = (static_cast<float>(item) + 0.5f) * ladder / static_cast<float>(items.size());
    const float target = std::clamp((centre - viewport / 2) / (ladder - viewport), 0.0f, 1.0f);
    scrolling.Kill();
    if (seconds <= 0) {
        scrollRect->SetVerticalPosition(target);
        return {};
    }
    // Starts from where the list is now, so a glide that replaces another carries on without a
    // jump.
    const float from = scrollRect->NormalizedPosition().y;
    scrolling =
        TweenValue(this, from, target, seconds, [this](float value) { scrollRect->SetVerticalPosition(value); });
    return scrolling;
}

void GemsMadnessWindow::ScrollFromGrandPrize() {
    if (SaveFile::I->GetInt(SHOWCASE_KEY, 0) != 0) {
        return;
    }
    // Stored before the animation starts, so closing the window halfway does not bring the
    // showcase back on the next tap.
    SaveFile::I->SetInt(SHOWCASE_KEY, 1);
    const int current = GemsMadnessManager::I->GetCurrentItem();
    scrolling.Kill();
    scrollRect->SetVerticalPosition(1);
    const int stepsDown = static_cast<int>(items.size()) - current;
    // The rules count whole seconds of scrolling: the steps left over from the last one do not lengthen it.
    const int wholeSeconds = stepsDown / SHOWCASE_STEPS_A_SECOND;
    // With 10 steps and the current one at 3, 7 steps lie below the top, which makes 1 second; 25
    // steps would make 6 and are cut to 3. Fewer than 4 make 0, and ScrollToItem then jumps.
    const float seconds = std::min(static_cast<float>(wholeSeconds), SHOWCASE_LONGEST);
    Delay(SHOWCASE_PAUSE, [this, current, seconds] { ScrollToItem(current, seconds).Ease(Ease::Linear); });
}

// The exchange both tests and sets the flag, so further taps are ignored until a finished report
// reaches UpdateGems and clears it.
void GemsMadnessWindow::Add15Test() {
    if (std::exchange(animating, true)) {
        return;
    }
    TemporaryStorage::I->Gems += TEST_GEMS;
    GemsMadnessManager::I->UpdateGems();
}

void GemsMadnessWindow::ResetTest() {
    if (animating) {
        return;
    }
    TemporaryStorage::I->nextGemsMadnessReset = Host::I->CurrentTime();
}

// Asks again at the tap whether a rank can be claimed, the same question that chose the button's
// text on opening. HomeScreen may not exist, and then the level entry opens.
void GemsMadnessWindow::Play() {
    SetActive(false);
    if (HomeScreen::I && HomeScreen::I->CanClaimTrophyRoadRank) {
        HomeScreen::I->mainBar->SwitchScreen(HomeScreen::TROPHY_ROAD);
        return;
    }
    SharedWindowManager::Open<LevelEntryWindow>();
}

}  // namespace vantorel
