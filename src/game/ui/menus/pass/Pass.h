#pragma once

#include <array>
#include <vector>

#include "engine/animation/Sequence.h"
#include "game/ui/menus/pass/PassItem.h"
#include "game/ui/menus/pass/PassLadder.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class CanvasGroup;
class Image;
class ImageFader;
class Label;
class PassInfobox;
class ProgressBar;
class ScrollView;
class SequencePlayer;
class UILabel;

/// The season's ladder of rewards, which crowns climb. It also fills the home screen's pass button and counts its
/// badge.
class Pass final : public Window<Pass> {
public:
    void Describe(Fields& fields) override;

    /// Crowns beyond the last level, or beyond the bonus level for owners of the pass, are dropped. It only saves them.
    static void AddCrowns(int amount);

    int GetTargetCrowns(int level, bool relative, bool ignorePurchaseState) const;
    int GetRelativeCrowns(int level) const;

    /// The home button's bar, and whether it invites the player to claim.
    void UpdateMenuProgress();
    void RecalculateNotifications();

    /// For an opening from the home screen.
    void Init();

    /// Opens the exclusive track once the pass is bought.
    void Activate();
    void BonusClaimed(bool isExclusive);

    /// Off, the rows stand still at the top.
    void ToggleScroll(bool active);
    Object* GetFirstReward() const;

    /// Moves the window from the level that it showed last to the one that the crowns reach.
    void UpdateProgress(bool initial);

    PassItem* Row(int row) const { return row >= 0 && row < std::ssize(passItems) ? passItems[row].Get() : nullptr; }
    bool IsInitialized() const { return initialized; }

    /// Claimable rewards.
    int RewardsToClaim = 0;

private:
    void Create() override;
    void Start() override;
    void OnClick(const PointerEvent& event) override;
    void Update() override;

    Routine SpawnItems();
    void BindRow(int row);
    void ShowSeasonArt();
    void ShowSavedClaims();
    void Opened(bool opened);
    void RowClaimed(int row, bool isExclusive);
    void RowTapped(int row, bool isExclusive, const Reward* reward);

    /// Or tells the player that the offer is not open yet.
    void OpenPurchase(const Object& tapped);
    void SetOverlays(int tappedRow, PassItem::Overlay tapped);

    Sequence UpdateWindowProgress(int from, int to, bool initial);
    Sequence UpdateWindowProgressBar(int targetCrowns, int maxCrowns);
    void ShowLevelNumber(int to);
    Sequence UnlockItem(int index);
    void ShowReached(int row, float speed);
    Sequence ScrollTo(int item, float speed);
    Sequence HighlightItem(int row);
    Sequence HideHighlighter();
    void Scrolled();
    void SendUnlockAnalytics(int index);
    void AddDeveloperCrowns();

    /// A call, and then a wait for what it started.
    Sequence Step(std::function<void()> call, float seconds);
    bool HasUnlockedRow() const;
    float RowHeight() const;

    float buttonAnimationSpeed = 1;
    float highlightAnimationSpeed = 0.35f;
    float scrollAnimationSpeed = 0.4f;
    Ref<ProgressBar> menuProgressBar;
    Ref<ProgressBar> windowProgressBar;
    Ref<CustomButton> pirateButton;
    Ref<Label> windowLevelText;
    Ref<UILabel> menuTimeLabel;
    Ref<UILabel> windowTimeLabel;
    Ref<ScrollView> scrollRect;
    Ref<Image> highlighter;
    Ref<ImageFader> menuFader;
    Ref<SequencePlayer> menuShine;
    Ref<Object> crownIcon;
    Ref<CustomButton> activateButton;
    Ref<CanvasGroup> bonusBanner;
    Ref<PassInfobox> infobox;
    Ref<Image> bannerBackground;
    Ref<Image> bannerChest;
    std::array<Ref<Image>, 2> bannerOverlays;
    Ref<PassItem> rowTemplate;

    /// Without levels until a season with levels starts the window.
    PassLadder ladder;
    std::vector<Ref<PassItem>> passItems;
    bool initialized = false;
    bool activated = false;
    bool canClaim = false;
    int level = 0;
    float slower = 0;
    float highlighterAlpha = 1;
    int lastWindowCrowns = 0;
    int lastWindowLevel = 0;
    int lastItem = 0;
    Tween buttonBob;
};

}  // namespace vantorel
