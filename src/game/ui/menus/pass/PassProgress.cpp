/*
 * Brings the pass window and the home button up to date with the player's crowns. UpdateProgress
 * asks the ladder for the level reached and chains the window bar, the row unlocks, the scrolling
 * and the highlight into one sequence. There, level moves at once, while lastWindowLevel and
 * lastWindowCrowns trail behind as what the window shows, so the animation knows where to start.
 * UpdateMenuProgress works apart from that sequence, from level and the states of the rows.
 */
#include "engine/animation/SequencePlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/ui/menus/pass/Pass.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/ProgressBar.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float PROGRESS_DELAY = 0.5f;
// How long the filled bar stands after the level number changes, before it empties.
constexpr float REFILL_DELAY = 0.5f;
constexpr float EMPTY_BAR_PAUSE = 0.25f;

// Pictures of the home button and of its bar.
constexpr int BUTTON_CLAIM = 1;
constexpr int BAR_CLAIM = 2;
constexpr int BADGE_NEXT = 1;

}  // namespace

// Tweens started inside the call are not part of the sequence; the wait alone holds back the next
// step, so the seconds have to match their length.
Sequence Pass::Step(std::function<void()> call, float seconds) {
    return Sequence(this).Call(std::move(call)).Wait(seconds);
}

void Pass::UpdateProgress(bool initial) {
    if (ladder.Levels() == 0 || passItems.empty()) {
        return;
    }
    const int levels = ladder.Levels();
    const int to = ladder.ReachedLevel(TemporaryStorage::I->Crowns, level);
    // The ladder may answer with the bonus row, but level stops at the last ordinary one. With 10
    // levels, reaching the bonus gives to = 10 and level = 9, and the loop below still unlocks row
    // 10.
    level = std::min(to, levels - 1);
    const int from = lastWindowLevel;
    Sequence progress = Sequence(this).Wait(PROGRESS_DELAY).Append(UpdateWindowProgress(from, to, initial));
    if (from < level) {
        progress.Append(HideHighlighter());
    }
    for (int row = from + 1; row <= to; ++row) {
        // The opening places the rows in view, so the first build need not scroll.
        progress.Append(UnlockItem(row)).Join(initial ? Sequence() : ScrollTo(row + 1, scrollAnimationSpeed));
    }
    // From the last ordinary level the next row is the bonus, which is highlighted only with the
    // pass.
    if (level < levels - 1 || TemporaryStorage::I->PassPurchased) {
        progress.Join(HighlightItem(level + 1));
    }
    lastItem = std::clamp(level + 1, 0, ladder.Rows() - 1);
    // Set on completion, so until then it names the level that the window last finished showing.
    progress.OnComplete(this, [this] { lastWindowLevel = level; });
    if (initial) {
        progress.Complete();
    }
}

// ---- The bar at the top of the window

Sequence Pass::UpdateWindowProgress(int from, int to, bool initial) {
    const int reached = GetRelativeCrowns(to);
    Sequence bar(this);
    // Within one level only the bar moves, and only if the crowns changed. The first build goes on
    // regardless, to set the number as well.
    if (from == to && !initial) {
        if (reached != lastWindowCrowns) {
            bar.Append(UpdateWindowProgressBar(reached, GetTargetCrowns(from + 1, true, false)));
        }
        return bar;
    }
    const int levels = ladder.Levels();
    const int full = GetTargetCrowns(from + 1, true, false);
    // False when nothing is left to fill, and the bar then stays full. With 10 levels, going from
    // 8 to 9 stops there without the pass, but goes on towards the bonus with it.
    const bool goesOn = to - from > 1 || to < levels - 1 || (TemporaryStorage::I->PassPurchased && to < levels);
    if (full != lastWindowCrowns) {
        // The level left behind fills up first.
        bar.Append(UpdateWindowProgressBar(full, full));
    }
    bar.Call([this, to] { ShowLevelNumber(to); });
    if (goesOn) {
        bar.Wait(REFILL_DELAY)
            .Call([this] {
                // The refill below reads lastWindowCrowns when its turn comes, not when it is
                // appended, so it grows from this 0. Going from 12 of 20 to 5 of 30, the bar runs
                // from 12 to 20, drops to 0 and climbs to 5.
                lastWindowCrowns = 0;
                windowProgressBar->Set(0);
            })
            .Wait(EMPTY_BAR_PAUSE)
            .Append(UpdateWindowProgressBar(reached, GetTargetCrowns(to + 1, true, false)));
    }
    return bar;
}

Sequence Pass::UpdateWindowProgressBar(int targetCrowns, int maxCrowns) {
    return Step(
        [this, targetCrowns, maxCrowns] {
            windowProgressBar->Setup(maxCrowns);
            windowProgressBar->Set(lastWindowCrowns);
            TweenInt(this, lastWindowCrowns, targetCrowns, scrollAnimationSpeed, [this](int crowns) {
                lastWindowCrowns = crowns;
                windowProgressBar->Set(crowns);
            });
        },
        scrollAnimationSpeed);
}

void Pass::ShowLevelNumber(int to) {
    const int levels = ladder.Levels();
    // Rows count from 0, so the number is that of the next level's row; the last level without the pass is its own.
    const bool isBonusNext = to >= levels - 1 && TemporaryStorage::I->PassPurchased;
    windowLevelText->GetObject().SetActive(!isBonusNext);
    crownIcon->SetActive(isBonusNext);
    // With 10 levels, reaching 3 shows 4, while reaching 9 without the pass shows 9.
    windowLevelText->text = Helper::FormatNumber(to >= levels - 1 ? to : to + 1);
}

// ---- The home screen's button

void Pass::UpdateMenuProgress() {
    if (ladder.Levels() == 0) {
        return;
    }
    const int reached = GetRelativeCrowns(level);
    const int needed = GetTargetCrowns(level + 1, true, false);
    menuProgressBar->Setup(needed, false, "Claim");
    RecalculateNotifications();
    // The claim look is already in place, so its fade and shine are not started again.
    if (canClaim) {
        return;
    }
    if (reached >= needed || HasUnlockedRow()) {
        canClaim = true;
        menuProgressBar->Set(needed);
        menuFader->FadeTo(BUTTON_CLAIM);
        menuShine->Play();
        menuProgressBar->FadeImageTo(BAR_CLAIM);
        return;
    }
    menuProgressBar->Set(reached);
    menuShine->Reset();
}

bool Pass::HasUnlockedRow() const {
    return std::ranges::any_of(passItems, [](const Ref<PassItem>& row) {
        return row->GetState(PassItem::FREE) == PassItem::States::Unlocked ||
               row->GetState(PassItem::EXCLUSIVE) == PassItem::States::Unlocked;
    });
}

// ---- The rows

Sequence Pass::UnlockItem(int index) {
    // Sent while the sequence is being built, before the row's own step plays.
    SendUnlockAnalytics(index);
    // The state is chosen when the step comes, so that a claim made meanwhile is kept.
    return Step([this, index] { ShowReached(index, scrollAnimationSpeed); }, scrollAnimationSpeed);
}

void Pass::ShowReached(int row, float speed) {
    PassItem& item = *passItems.at(row);
    const TemporaryStorage& player = *TemporaryStorage::I;
    const auto stateOf = [&](bool isExclusive) {
        // The bonus row has nothing to claim on its free side, which therefore counts as claimed
        // once reached; its exclusive side stays Unlocked whatever the player has claimed.
        const bool claimed = item.IsBonus() ? !isExclusive : player.GetPassItem(row, isExclusive);
        return claimed ? PassItem::States::Claimed : PassItem::States::Unlocked;
    };
    item.SetState(PassItem::FREE, stateOf(false), speed);
    if (player.PassPurchased) {
        item.SetState(PassItem::EXCLUSIVE, stateOf(true), speed);
    }
}

Sequence Pass::ScrollTo(int item, float speed) {
    const int row = std::clamp(item, 0, ladder.Rows() - 1);
    Object& content = scrollRect->ContentObject();
    const float viewHeight = scrollRect->Viewport().RectSize().y;
    const float rowY = passItems.at(row)->Transform().position.y;
    // Centres the row in the view without passing either end of the content. With a view of 800,
    // content of 1500 and a row at y -1000, the target is 600; a row at -200 would give -200 and
    // is held at 0.
    const float target = std::clamp(-0.5f * viewHeight - rowY, 0.f, std::max(0.f, content.size.y - viewHeight));
    // A negative speed jumps there at once and gives an empty sequence.
    if (speed < 0) {
        scrollRect->StopMovement();
        content.position.y = target;
        Scrolled();
        return {};
    }
    return Step(
        [this, target, speed] {
            scrollRect->StopMovement();
            TweenMoveY(&scrollRect->ContentObject(), target, speed).Ease(Ease::Linear).OnUpdate(this, [this] {
                Scrolled();
            });
        },
        speed);
}

Sequence Pass::HideHighlighter() {
    return Step(
        [this] {
            TweenFade(highlighter.Get(), 0, highlightAnimationSpeed);
            const float width = highlighter->GetObject().RectSize().x;
            for (int child = 0; child < std::min(2, highlighter->GetObject().ChildCount()); ++child) {
                TweenMoveX(&highlighter->GetObject().Child(child), width, highlightAnimationSpeed);
            }
        },
        highlightAnimationSpeed);
}

// Undoes the slide and fade of HideHighlighter on the new row. Moving that row to the end of its
// siblings means that sibling order no longer tells the row number, so rows have to be found
// through passItems.
Sequence Pass::HighlightItem(int row) {
    return Step(
        [this, row] {
            PassItem& item = *passItems.at(row);
            Object& frame = highlighter->GetObject();
            frame.SetParent(item.Transform());
            frame.SetSiblingIndex(0);
            frame.position = Vec3(0);
            item.Transform().SetSiblingIndex(item.Transform().Parent()->ChildCount() - 1);
            item.FadeTo(BADGE_NEXT, highlightAnimationSpeed);
            TweenFade(highlighter.Get(), highlighterAlpha, highlightAnimationSpeed);
            for (int child = 0; child < std::min(2, frame.ChildCount()); ++child) {
                TweenMoveX(&frame.Child(child), 0, highlightAnimationSpeed);
            }
        },
        highlightAnimationSpeed);
}

float Pass::RowHeight() const {
    return passItems.empty() ? 0 : passItems.front()->Transform().size.y;
}

void Pass::Scrolled() {
    if (!initialized) {
        return;
    }
    const float height = RowHeight();
    const float offset = scrollRect->ContentObject().position.y;
    const float viewHeight = scrollRect->Viewport().RectSize().y;
    for (int row = 0; row < std::ssize(passItems); ++row) {
        const float top = height * static_cast<float>(row);
        // The second row height keeps one extra row active above the view. With rows of 200, a
        // view of 800 and an offset of 600, rows 2 to 6 are on, though row 2 ends just at the top
        // edge. It takes the first row's height for all of them.
        passItems[row]->Transform().SetActive(offset + viewHeight > top && offset < top + 2 * height);
    }
}

}  // namespace vantorel
