/*
 * Presents one customization as a card: its ownership state, progress, level, elements and ribbon.
 * Setup binds the item, subscribes to its events and draws it, and must come before the calls that
 * read the item. Nearly every later change ends in UpdateProgress, which derives the state afresh
 * from the item. Two members bend that result for animations: uncountedParts hides parts already
 * credited, and holdState keeps a completed item looking unfinished. Taps are handled only for
 * cards set up with a list.
 */
#include "game/ui/menus/equipment/EquipmentCard.h"

#include "engine/animation/SequencePlayer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Shine.h"
#include "game/data/TemporaryStorage.h"
#include "game/devtools/DevelopMenuController.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/equipment/EquipmentWindow.h"
#include "game/ui/menus/pass/PassPurchaseWindow.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/buttons/CustomButton.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/InGameNotifications.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/UIClock.h"
#include "game/ui/toolkit/windows/SharedWindowManager.h"

namespace vantorel {
namespace {

// The badge is found by the position of the list that holds the item: the third list has offset 2
// and gives EqClub + 2. The badge ids must therefore follow the order of the catalogue's lists,
// and the item must be in one of them, since the search has no result of its own for a miss.
InGameNotifications::IDs BadgeOf(const Customization& item) {
    const auto& kinds = Catalogue::I->customizations;
    const auto kind =
        std::ranges::find_if(kinds, [&item](const auto& items) { return std::ranges::count(items, &item) > 0; });
    using IDs = InGameNotifications::IDs;
    return static_cast<IDs>(static_cast<int>(IDs::EqClub) + (kind - kinds.begin()));
}

void Equip(Customization& item) {
    const TemporaryStorage& player = *TemporaryStorage::I;
    // When the item is the hat that the lookup with -1 gives, the first hat of the list is
    // selected in its place; any other item is selected itself.
    const bool takesHatOff = &item == player.GetCustomization<Customization>(Enums::Customization::Hat, -1);
    (takesHatOff ? *player.CustomizationsOf(Enums::Customization::Hat).front() : item).Select();
}

}  // namespace

REGISTER_COMPONENT(EquipmentCard);

void EquipmentCard::Describe(Fields& fields) {
    ToggleButton::Describe(fields);
    fields.Add("allowLockedOverlay", AllowLockedOverlay);
    fields.Add("countForNotifications", CountForNotifications);
    fields.Require("smallCardHeight", smallCardHeight);
    fields.Require("largeCardHeight", largeCardHeight);
    fields.Require("shortProgressBarWidth", shortProgressBarWidth);
    fields.Require("longProgressBarWidth", longProgressBarWidth);
    fields.Require("mainAnim", mainAnim);
    fields.Require("sliderAnim", sliderAnim);
    fields.Require("outline", outline);
    fields.Require("backgroundFader", backgroundFader);
    fields.Require("glowFader", glowFader);
    fields.Require("rarityBackgroundFader", rarityBackgroundFader);
    fields.Require("levelBorderFader", levelBorderFader);
    fields.Require("levelBackgroundFader", levelBackgroundFader);
    fields.Require("progressBorderFader", progressBorderFader);
    fields.Require("progressBackgroundFader", progressBackgroundFader);
    fields.Require("progressFillFader", progressFillFader);
    fields.Require("icon", icon);
    fields.Require("rarityText", rarityText);
    fields.Require("titleText", titleText);
    fields.Require("levelText", levelText);
    fields.Require("progressBarText", progressBarText);
    fields.Require("rarityTextColors", rarityTextColors);
    fields.Require("overlay", overlay);
    fields.Require("lockImage", lockImage);
    fields.Require("newRibbon", newRibbon);
    fields.Require("progressBarMask", progressBarMask);
    fields.Require("progressMaxLevelFill", progressMaxLevelFill);
    fields.Require("clock", clock);
    fields.Require("crown", crown);
    fields.Require("readyToUpgradeShine", readyToUpgradeShine);
    fields.Require("hintAll", hintAll);
    fields.Require("hintElements", hintElements);
    fields.Require("progressBar", progressBar);
    fields.Require("elements", elements);
}

void EquipmentCard::Setup(Customization& customization, TwoWayScrollRect* list) {
    item = &customization;
    state = States::None;
    // A count-up left from the previous item would go on writing uncountedParts for the new one.
    countUp.Kill();
    uncountedParts = 0;
    sortedElements = AsClub() ? AsClub()->elements : "";
    // Sorted so that an element's place in the string is also the index of its icon: "cab" becomes
    // "abc", and 'b' has index 1.
    std::ranges::sort(sortedElements);
    Listen(list != nullptr);
    newRibbon->SetActive(false);
    if (list) {
        UpdateIsNew();
    }
    UpdateGraphics();
    UpdateProgress();
}

// The order of the cases matters: a locked item shows no progress, an incomplete or held one
// counts towards its unlock, and only a complete club goes on to levels.
void EquipmentCard::UpdateProgress() {
    const Club* club = AsClub();
    if (!item->Unlocked()) {
        UpdateState(States::Locked);
        ShowCaption(IsPassHat() ? "" : Helper::Translate("Locked"));
    } else if (!item->IsComplete() || holdState) {
        UpdateState(States::NotOwned);
        // The uncounted parts come off before the cap: 12 points with 5 uncounted and a maximum of
        // 10 show 7, and once all are counted the bar stops at 10.
        ShowProgress(std::min(item->UnlockPoints() - uncountedParts, item->maxUnlockPoints), item->maxUnlockPoints);
    } else if (!club) {
        // The table is indexed by level, so a level equal to its size has no next price and counts
        // as the highest.
        UpdateState(States::Owned);
    } else if (club->level >= std::ssize(TemporaryStorage::I->clubPartsToLevelUp)) {
        UpdateState(States::Max);
        ShowCaption(Helper::Translate("MaxLevel"));
    } else {
        const int parts = club->Parts() - uncountedParts;
        // The state follows the shown parts, not the real ones: with 30 parts, 20 of them
        // uncounted, and a price of 25, the card starts at 10 as Owned and turns Upgradable when
        // the count passes 25 on its way to 30.
        UpdateState(parts >= GetNextLevelPoints() ? States::Upgradable : States::Owned);
        ShowProgress(parts, GetNextLevelPoints());
        levelText->text = std::to_string(club->level);
    }
}

void EquipmentCard::DisableInteraction() {
    Button().SetInteractable(false);
}

// Expects the gained parts to be in the item already, as it only hides them and lets them reappear
// while the uncounted number falls to 0.
Tween EquipmentCard::CountUpParts(int gained, float seconds) {
    const auto show = [this](int uncounted) {
        uncountedParts = uncounted;
        UpdateProgress();
    };
    // Applied at once, so the full amount does not show before the tween's first step.
    show(gained);
    countUp.Kill();
    countUp = TweenInt(this, gained, 0, seconds, show);
    return countUp;
}

void EquipmentCard::OverrideLevel(int level) {
    // Later events of the item would otherwise put its real progress back over this caption.
    StopListening();
    UpdateState(States::Max);
    ShowCaption(Helper::Translate("Level") + " " + std::to_string(level));
}

void EquipmentCard::ForceIsNew() {
    // Touches the ribbon alone: the item's own flag stays as it is, and no notification is
    // registered.
    newRibbon->SetActive(true);
}

// A selected outline jumps to the large scale, appears and shrinks to 1. A deselected one grows
// first, is hidden at its largest, and returns to 1 out of sight, ready for the next time. The
// running pulse is killed first so that two do not fight over the scale.
void EquipmentCard::Select(bool selected) {
    outlineSequence.Kill();
    outlineSequence = Sequence(this)
                          .Append(TweenScale(outline, PULSE_SCALE, selected ? 0 : PULSE_SECONDS))
                          .Call([this, selected] { outline->SetActive(selected); })
                          .Append(TweenScale(outline, 1, PULSE_SECONDS));
    if (selected) {
        object->SetSiblingIndex(object->Parent()->ChildCount());
    }
}

Enums::Rarity EquipmentCard::VisualRarity() const {
    return item->showAsLimited ? Enums::Rarity::Limited : item->rarity;
}

Object& EquipmentCard::Padding() const {
    return object->Child(0);
}

void EquipmentCard::SetHoldState(bool value) {
    holdState = value;
    // Starting a hold redraws nothing by itself; ending it shows at once what was held back. There
    // may be no item yet if this comes before Setup.
    if (!holdState && item) {
        UpdateProgress();
    }
}

int EquipmentCard::GetNextLevelPoints() const {
    const std::vector<int>& parts = TemporaryStorage::I->clubPartsToLevelUp;
    // 0 stands for no next level: an item that is not a club, or a club whose level is past the
    // end of the table.
    return AsClub() && AsClub()->level < std::ssize(parts) ? parts[AsClub()->level] : 0;
}

int EquipmentCard::GetElementIconIndex(char element) const {
    const std::size_t index = sortedElements.find(element);
    // -1 means that the club lacks the element, or that the item is no club. Check for it before
    // passing the index to GetElementIcon or GetElementAnim, which use it as a child index.
    return index == std::string::npos ? -1 : static_cast<int>(index);
}

Object& EquipmentCard::GetElementIcon(int index) const {
    return elements->Child(index);
}

SequencePlayer& EquipmentCard::GetElementAnim(int index) const {
    return *GetElementIcon(index).Get<SequencePlayer>();
}

Club* EquipmentCard::AsClub() const {
    // Null for any other kind of item, and also before Setup, since the cast passes a null pointer
    // through.
    return dynamic_cast<Club*>(item);
}

bool EquipmentCard::IsPassHat() const {
    return TemporaryStorage::I->IsCurrentPassUnlockHat(item->name);
}

void EquipmentCard::Listen(bool isInList) {
    // Drops the previous item's events first, so a card that is set up again does not redraw for
    // an item it no longer shows.
    StopListening();
    TemporaryStorage& player = *TemporaryStorage::I;
    subscriptions = {item->UnlockChanged.Subscribe(this, &EquipmentCard::UpdateProgress),
                     item->UnlockPointsChanged.Subscribe(this, &EquipmentCard::UpdateProgress),
                     player.OnElementUnlocked.Subscribe(this, &EquipmentCard::UpdateElements)};
    if (Club* club = AsClub()) {
        subscriptions.push_back(club->PartsChanged.Subscribe(this, &EquipmentCard::UpdateProgress));
    }
    if (IsPassHat()) {
        subscriptions.push_back(player.PassCountdownChanged.Subscribe(this, &EquipmentCard::UpdateRemainingTime));
    }
    if (isInList) {
        subscriptions.push_back(item->IsNewChanged.Subscribe(this, &EquipmentCard::UpdateIsNew));
        subscriptions.push_back(OnTap.Subscribe(this, &EquipmentCard::OnTapped));
    }
}

void EquipmentCard::StopListening() {
    // The member is emptied before the cancelling starts, so calling this twice does no harm.
    for (const Subscription& subscription : std::exchange(subscriptions, {})) {
        subscription.Cancel();
    }
}

// The first case that fits wins. A club opens its window in any state, another item is equipped
// only when owned, the pass hat that is not owned leads to the purchase window, and whatever is
// left plays the lock's animation. In debug mode a tap on a missing item completes it instead.
void EquipmentCard::OnTapped() {
    if (DevelopMenuController::DebugMode && IsMissing()) {
        item->Complete();
    } else if (AsClub()) {
        // If the window cannot be opened, the tap has no effect.
        if (auto* window = SharedWindowManager::Open<EquipmentWindow>()) {
            window->Init(*this);
        }
    } else if (state == States::Owned) {
        Equip(*item);
    } else if (IsPassHat()) {
        SharedWindowManager::Open<PassPurchaseWindow>();
    } else {
        lockImage->Get<SequencePlayer>()->Play(0);
        Helper::Vibrate();
    }
}

void EquipmentCard::UpdateIsNew() {
    newRibbon->SetActive(item->IsNew());
    if (item->IsNew() && CountForNotifications) {
        CountAsNew(*item);
    }
}

void EquipmentCard::CountAsNew(const Customization& customization) {
    // Registered twice on purpose: once for the item's own kind and once for equipment as a whole.
    InGameNotifications::I->RegisterNotification(BadgeOf(customization));
    InGameNotifications::I->RegisterNotification(InGameNotifications::IDs::Equipment);
}

void EquipmentCard::UpdateRemainingTime(TimeSpan time) {
    // Countdown events keep coming while the clock is hidden, and are ignored until it is visible
    // again.
    if (clock->GetObject().IsActiveInHierarchy()) {
        clock->SetRemainingTime(time);
    }
}

}  // namespace vantorel
