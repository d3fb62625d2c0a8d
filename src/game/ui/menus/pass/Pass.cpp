/*
 * Builds the pass window's rows from the current season and keeps them in step with the crowns and
 * claims saved in TemporaryStorage. Start reads the season into the ladder and runs SpawnItems,
 * which copies one row a frame, binds them all and only then lets the window close. From there
 * taps and claims come back as events of the rows, while purchases arrive as an event of the
 * storage. The ladder turns crowns into levels and caps; the badge is counted straight from the
 * saved data, so it needs no rows.
 */
#include "game/ui/menus/pass/Pass.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/core/Log.h"
#include "engine/platform/Console.h"
#include "engine/render/flat/Atlas.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameTime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/startup/AnalyticsController.h"
#include "game/ui/menus/home/HomeScreen.h"
#include "game/ui/menus/pass/PassInfobox.h"
#include "game/ui/menus/pass/PassPurchaseWindow.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/UILabel.h"
#include "game/ui/toolkit/sound/SoundController.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// In seconds.
constexpr float CHEST_DROP_DELAY = 0.25f;
constexpr float DEVELOPER_CROWN_INTERVAL = 0.1f;

// In canvas units.
constexpr float BOB_HEIGHT = 8;

// Of the infobox, a share of the tapped row's height below its top.
constexpr float INFOBOX_ROW_SHARE = 0.75f;

TemporaryStorage& Player() {
    return *TemporaryStorage::I;
}

}  // namespace

REGISTER_COMPONENT(Pass);

// The developer's button, the banner pictures and the overlays are registered with Add, not
// Require, and are tested for null before use.
void Pass::Describe(Fields& fields) {
    Window::Describe(fields);
    fields.Add("buttonAnimationSpeed", buttonAnimationSpeed);
    fields.Add("highlightAnimationSpeed", highlightAnimationSpeed);
    fields.Add("scrollAnimationSpeed", scrollAnimationSpeed);
    fields.Require("menuProgressBar", menuProgressBar);
    fields.Require("windowProgressBar", windowProgressBar);
    fields.Add("pirateButton", pirateButton);
    fields.Require("windowLevelText", windowLevelText);
    fields.Require("menuTimeLabel", menuTimeLabel);
    fields.Require("windowTimeLabel", windowTimeLabel);
    fields.Require("scrollRect", scrollRect);
    fields.Require("highlighter", highlighter);
    fields.Require("menuFader", menuFader);
    fields.Require("menuShine", menuShine);
    fields.Require("crownIcon", crownIcon);
    fields.Require("activateButton", activateButton);
    fields.Require("bonusBanner", bonusBanner);
    fields.Require("infobox", infobox);
    fields.Add("bannerBackground", bannerBackground);
    fields.Add("bannerChest", bannerChest);
    fields.Add("bannerOverlay1", bannerOverlays[0]);
    fields.Add("bannerOverlay2", bannerOverlays[1]);
    fields.Require("rowTemplate", rowTemplate);
    fields.AddHandler("OpenPassPurchaseWindow", [] { SharedWindowManager::Open<PassPurchaseWindow>(); });
    fields.AddHandler("CrownsAdded", [this] { UpdateMenuProgress(); });
    fields.AddHandler("ResetProgress", [] { Player().ResetPass(); });
}

void Pass::AddCrowns(int amount) {
    TemporaryStorage& player = Player();
    if (!player.CurrentPass) {
        return;
    }
    // Only the room left under the cap is added: with a cap of 100, 95 crowns and an amount of 10,
    // min(10, 5) gives 100. The ladder is built afresh because a static method has no window to
    // take one from.
    const int cap = PassLadder(*player.CurrentPass).Cap(player.PassPurchased);
    player.Crowns = player.Crowns + std::min(amount, cap - player.Crowns);
}

// With ignorePurchaseState the ladder answers as for an owner of the pass; without it, the saved
// purchase decides.
int Pass::GetTargetCrowns(int level, bool relative, bool ignorePurchaseState) const {
    return ladder.TargetCrowns(level, relative, Player().PassPurchased || ignorePurchaseState);
}

int Pass::GetRelativeCrowns(int level) const {
    return ladder.RelativeCrowns(Player().Crowns, level, Player().PassPurchased);
}

// ---- Creation

void Pass::Create() {
    Window::Create();
    // The rows are built while the window stays open behind the loading screen.
    KeepOpen = true;
    highlighterAlpha = highlighter->color.a;
    rowTemplate->GetObject().SetActive(false);
    // The button's face bobs, since a layout places the button itself.
    Object& face = activateButton->GetObject().Child(0);
    buttonBob = TweenMoveY(&face, face.position.y + BOB_HEIGHT, buttonAnimationSpeed)
                    .Ease(Ease::Linear)
                    .Loops(FOREVER, Loop::BackAndForth);
    scrollRect->Moved.Subscribe(this, [this](Vec2) { Scrolled(); });
    Console::I->Register(this, "add.cr", "Add crowns to pass", {"amount"}, [this](int amount) {
        AddCrowns(amount);
        UpdateMenuProgress();
    });
    OnOpened.Subscribe(this, &Pass::Opened);
    activateButton->OnTap.Subscribe(this, [this] { OpenPurchase(activateButton->GetObject()); });
}

void Pass::Start() {
    Window::Start();
    TemporaryStorage& player = Player();
    player.PassCountdownChanged.Subscribe(this, [this](TimeSpan left) {
        menuTimeLabel->SetRemainingTime(left);
        windowTimeLabel->SetRemainingTime(left);
    });
    infobox->OnClosed.Subscribe(this, [this] { SetOverlays(-1, PassItem::Overlay::Off); });
    // A purchase made while the rows are still being built changes nothing in Activate, which
    // SpawnItems calls again once they stand.
    player.OnPassPurchased.Subscribe(this, [this](bool purchased) {
        if (purchased) {
            Activate();
            RecalculateNotifications();
        }
    });
    // Without a season the ladder keeps zero levels, so the check below also covers a null
    // CurrentPass, which ShowSeasonArt and SpawnItems follow unchecked.
    if (player.CurrentPass) {
        ladder = PassLadder(*player.CurrentPass);
    }
    if (ladder.Levels() == 0) {
        Log::Error("There is no season with levels for the pass window");
        KeepOpen = false;
        SetActive(false);
        return;
    }
    ShowSeasonArt();
    StartRoutine(SpawnItems());
}

void Pass::ShowSeasonArt() {
    const PassSO& season = *Player().CurrentPass;
    // A season without a picture of its own keeps the scene's.
    if (const Sprite background = Atlas::I->Find(season.windowBackground); background && bannerBackground) {
        bannerBackground->sprite = background;
    }
    if (const Sprite chest = Atlas::I->Find(season.GetLimitedChest(false, false)); chest && bannerChest) {
        bannerChest->sprite = chest;
    }
    // The overlays are a season's own: without its picture, there is nothing to lay over the banner.
    const std::array overlays{season.windowOverlay1, season.windowOverlay2};
    for (std::size_t index = 0; index < overlays.size(); ++index) {
        if (Image* overlay = bannerOverlays[index]) {
            overlay->sprite = Atlas::I->Find(overlays[index]);
            overlay->GetObject().SetActive(static_cast<bool>(overlay->sprite));
        }
    }
}

// Holds a reference to the season's rewards from frame to frame, as the rows' tap listeners do
// later, so the season must stay loaded.
Routine Pass::SpawnItems() {
    const std::vector<Reward>& rewards = Player().CurrentPass->rewards;
    const int rows = ladder.Rows();
    Object& content = scrollRect->ContentObject();
    const float height = rowTemplate->GetObject().size.y;
    for (int row = 0; row < rows; ++row) {
        Object& copy = rowTemplate->GetObject().Copy(content);
        copy.name = fmt::format("Row{}", row);
        copy.SetActive(true);
        // Rows hang downward from the content's top: at a height of 200, row 3 sits at -600 and
        // the content grows to 800.
        copy.position.y = -height * static_cast<float>(row);
        PassItem& item = *copy.Get<PassItem>();
        // In the season's list a row's free reward comes first, the exclusive one right after it.
        item.Init(rewards[row * PassSO::REWARDS_PER_ROW], rewards[row * PassSO::REWARDS_PER_ROW + 1]);
        passItems.emplace_back(&item);
        content.size.y = height * static_cast<float>(row + 1);
        co_await NextFrame();
    }
    crownIcon->SetActive(false);
    UpdateProgress(true);
    // Listeners are bound once all rows exist, so the one that records a claim comes after the one
    // from Init that grants it.
    for (int row = rows - 1; row >= 0; --row) {
        BindRow(row);
    }
    PassItem& bonus = *passItems.back();
    bonus.SetAsBonus();
    bonus.OnClaim.Subscribe(this, &Pass::BonusClaimed);
    // The bonus level has no free reward to claim; marking it as claimed keeps
    // RecalculateNotifications from counting it.
    Player().SetPassItem(ladder.BonusRow(), false, true);
    // Its place in the row is the one that the scene gives it.
    bonusBanner->GetObject().SetParent(bonus.Transform());

    // Set before Activate, which returns early without it and would leave an owner's exclusive
    // track closed.
    initialized = true;
    Scrolled();
    Activate();
    UpdateMenuProgress();
    KeepOpen = false;
    SetActive(false);
}

// Rows not yet reached keep the state that they were created with. Only the free side is set here;
// Activate opens the exclusive one, going by the free states it finds.
void Pass::BindRow(int row) {
    PassItem& item = *passItems[row];
    item.OnClaim.Subscribe(this, [this, row](bool isExclusive) { RowClaimed(row, isExclusive); });
    item.OnTap.Subscribe(this,
                         [this, row](bool isExclusive, const Reward* reward) { RowTapped(row, isExclusive, reward); });
    const Reward& free = Player().CurrentPass->rewards[row * PassSO::REWARDS_PER_ROW];
    if (Player().Crowns < free.unlockValue) {
        return;
    }
    const bool claimed = Player().GetPassItem(row, false);
    item.SetState(PassItem::FREE, claimed ? PassItem::States::Claimed : PassItem::States::Unlocked, 0);
    // Row 0 is left out, as RowClaimed reports it when it is claimed.
    if (!claimed && row > 0) {
        SendUnlockAnalytics(row);
    }
}

// ---- Opening and closing

void Pass::OnClick(const PointerEvent& /*event*/) {
    // The pass is closed by its button or the back key, never by a tap beside it.
}

void Pass::Init() {
    ShowSavedClaims();
    menuFader->FadeTo(0, 0);
    menuShine->Reset();
    menuProgressBar->FadeImageTo(1);
    canClaim = false;
    // Waits a second before it scrolls and moves the progress. From row 2 on it scrolls to the
    // last item; below that it goes to the top, which is position 1.
    Delay(1, [this] {
        if (lastItem >= 2) {
            ScrollTo(lastItem, -1);
        } else {
            scrollRect->SetVerticalPosition(1);
            Scrolled();
        }
        UpdateProgress(false);
    });
}

// Only unlocked items turn to claimed, and the bonus row is left out since its exclusive claim is
// not saved. The second bound lets this run while rows are still being built.
void Pass::ShowSavedClaims() {
    // Rewards can also be claimed without the window, all at once.
    for (int row = 0; row < ladder.BonusRow() && row < std::ssize(passItems); ++row) {
        for (const int track : {PassItem::FREE, PassItem::EXCLUSIVE}) {
            PassItem& item = *passItems[row];
            if (item.GetState(track) == PassItem::States::Unlocked &&
                Player().GetPassItem(row, track == PassItem::EXCLUSIVE)) {
                item.SetState(track, PassItem::States::Claimed, 0);
            }
        }
    }
}

void Pass::Opened(bool opened) {
    SoundController& sound = *SoundController::I;
    if (!opened) {
        infobox->Hide();
        UpdateMenuProgress();
        sound.UpdateMusic(Enums::Music::Menu);
        return;
    }
    sound.UpdateMusic(Enums::Music::Pass);
    sound.PlaySound(Enums::Sounds::PassWelcome, true, 1);
    Delay(CHEST_DROP_DELAY, [] { SoundController::I->PlaySound(Enums::Sounds::ChestPassDrop); });
}

void Pass::ToggleScroll(bool active) {
    scrollRect->vertical = active;
    if (!active) {
        scrollRect->SetVerticalPosition(1);
    }
}

Object* Pass::GetFirstReward() const {
    return passItems.empty() ? nullptr : &passItems.front()->GetFreeClaimButton();
}

// ---- Claims

void Pass::RowClaimed(int row, bool isExclusive) {
    // The bonus can be won again, so its claim is not saved; a saved one would keep the next off
    // the badge.
    if (row != ladder.BonusRow()) {
        Player().SetPassItem(row, isExclusive, true);
    }
    if (row == 0) {
        SendUnlockAnalytics(0);
    }
}

// Runs after the reward was granted. At a price of 30, 130 crowns fall back to 100. Clearing the
// unlock mark lets the analytics go out again for the next bonus, and the locked state tells
// PassItem::Claim to empty the bar instead of marking the row as claimed.
void Pass::BonusClaimed(bool isExclusive) {
    if (!isExclusive) {
        return;
    }
    TemporaryStorage& player = Player();
    player.Crowns = player.Crowns - ladder.BonusCrowns();
    player.SetPassItemUnlocked(ladder.BonusRow(), false);
    passItems.back()->SetState(PassItem::EXCLUSIVE, PassItem::States::Locked);
    UpdateMenuProgress();
    UpdateProgress(false);
}

// Does its work once, when there are both a purchase and finished rows, whichever comes last.
void Pass::Activate() {
    if (!Player().PassPurchased || activated || !initialized) {
        return;
    }
    activated = true;
    for (int row = 0; row < std::ssize(passItems); ++row) {
        PassItem& item = *passItems[row];
        // Rows are reached in order, so the first locked free side ends the search.
        if (item.GetState(PassItem::FREE) == PassItem::States::Locked) {
            break;
        }
        const bool claimed = Player().GetPassItem(row, true);
        item.SetState(PassItem::EXCLUSIVE, claimed ? PassItem::States::Claimed : PassItem::States::Unlocked, 0);
    }
    TweenFade(bonusBanner.Get(), 0, scrollAnimationSpeed).Ease(Ease::Linear).OnComplete(this, [this] {
        bonusBanner->GetObject().SetActive(false);
    });
    activateButton->GetObject().SetActive(false);
    if (level == ladder.Levels() - 1) {
        windowLevelText->GetObject().SetActive(false);
        crownIcon->SetActive(true);
        UpdateProgress(false);
    }
}

void Pass::OpenPurchase(const Object& tapped) {
    if (!SharedWindowManager::Open<PassPurchaseWindow>()) {
        HomeScreen::Refuse(tapped);
    }
}

// ---- A chest's contents

void Pass::RowTapped(int row, bool isExclusive, const Reward* reward) {
    // A null reward comes from the first row's exclusive side when it holds no chest, and leads to
    // the offer.
    if (!reward) {
        OpenPurchase(passItems[row]->Transform());
        return;
    }
    infobox->Show(isExclusive, *reward);
    // Just below the tapped chest, wherever the rows have been scrolled to.
    Object& box = infobox->Transform();
    // The box keeps its own x and z and takes the row's height in world space; the offset then
    // follows in local units, 150 down for a row of 200.
    const Vec3 rowTop = passItems[row]->Transform().WorldPosition();
    box.SetWorldPosition(Vec3(box.WorldPosition().x, rowTop.y, box.WorldPosition().z));
    box.position.y -= INFOBOX_ROW_SHARE * RowHeight();
    SetOverlays(row, isExclusive ? PassItem::Overlay::HighlightExclusive : PassItem::Overlay::HighlightFree);
}

// Row -1 matches none, which turns the overlay off everywhere. With row 3, that row gets the
// highlight and the others are dimmed.
void Pass::SetOverlays(int tappedRow, PassItem::Overlay tapped) {
    for (int row = 0; row < std::ssize(passItems); ++row) {
        const bool isTapped = row == tappedRow;
        passItems[row]->SetOverlay(isTapped ? tapped : tappedRow < 0 ? PassItem::Overlay::Off : PassItem::Overlay::On);
    }
}

// ---- Badges

void Pass::RecalculateNotifications() {
    const TemporaryStorage& player = Player();
    RewardsToClaim = 0;
    if (player.CurrentPass) {
        for (const Reward& reward : player.CurrentPass->rewards) {
            const bool mayClaim = !reward.isExclusive || player.PassPurchased;
            const bool isReached = player.Crowns >= reward.unlockValue;
            // The index is divided to find the row: with two rewards to a row, index 7 belongs to
            // row 3. An exclusive bonus counts whenever its crowns are reached, as its claim is
            // not recorded.
            if (mayClaim && isReached &&
                !player.GetPassItem(reward.index / PassSO::REWARDS_PER_ROW, reward.isExclusive)) {
                ++RewardsToClaim;
            }
        }
    }
    InGameNotifications::I->RegisterNotification(InGameNotifications::IDs::Pass, RewardsToClaim);
    if (HomeScreen::I) {
        HomeScreen::I->UpdateHomeNotifications();
    }
}

// The saved mark is checked first and set before sending, so a row reports once, also over later
// starts. BonusClaimed clears it for the bonus row.
void Pass::SendUnlockAnalytics(int index) {
    TemporaryStorage& player = Player();
    if (player.GetPassItemUnlocked(index)) {
        return;
    }
    player.SetPassItemUnlocked(index, true);
    AnalyticsController::Send("pass", {{"level", index}, {"premium", player.PassPurchased ? 1 : 0}});
}

// ---- The developer's crowns

void Pass::Update() {
    if (!pirateButton || ladder.Levels() == 0) {
        return;
    }
    pirateButton->GetObject().SetActive(DevelopMenuController::DebugMode);
    if (pirateButton->IsPressed()) {
        // Time adds up only while the button is held: frames of 0.04 s reach 0.12 on the third,
        // which gives one crown and starts again from 0.
        slower += GameTime::I->Delta();
        if (slower >= DEVELOPER_CROWN_INTERVAL) {
            slower = 0;
            AddDeveloperCrowns();
        }
    }
}

void Pass::AddDeveloperCrowns() {
    AddCrowns(1);
    UpdateMenuProgress();
    int shown = 0;
    // Finds the highest level whose total is reached, from the top down. With totals of 10, 25 and
    // 45 for levels 1 to 3, 30 crowns give 30 / 45 = 0, then 30 / 25 = 1, so the text reads lvl 2
    // -> 3. A zero total is skipped, since it would be the divisor.
    for (int k = ladder.Levels() - 1; k >= 1; --k) {
        const int crowns = ladder.TargetCrowns(k, false, false);
        if (crowns != 0 && Player().Crowns / crowns >= 1) {
            shown = k;
            break;
        }
    }
    pirateButton->SetContentText(fmt::format("AddPassCrowns (lvl {} -> {})\n{} / {}", shown, shown + 1,
                                             GetRelativeCrowns(shown), GetTargetCrowns(shown + 1, true, false)));
}

}  // namespace vantorel
