/*
 * Dresses the card from two sources: the item, through UpdateGraphics, and the state, through
 * UpdateState. UpdateState stores the new state and then runs passes for the icon, frame, bar,
 * lock and hint, which read the stored member and not an argument. ShowProgress and ShowCaption
 * stand apart from both and fill just the bar and its text.
 */
#include "engine/animation/SequencePlayer.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "engine/render/flat/Atlas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/graphics/Shine.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/HintTrigger.h"
#include "game/ui/menus/equipment/EquipmentCard.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/displays/ProgressBar.h"
#include "game/ui/toolkit/displays/UIClock.h"

namespace vantorel {
namespace {

constexpr int NOT_OWNED_HINT = 27;
constexpr int LOCKED_HINT = 28;
constexpr Color MISSING_CROWN{0.5f, 0.5f, 0.5f, 1};

struct IconPlace {
    float height;
    float scale;
};

constexpr IconPlace CLUB_ICON{73, 1.8f};
constexpr IconPlace MISSING_ICON{0, 1.35f};
constexpr IconPlace OWNED_ICON{-55, 1.4f};

// Carries the number over, so a rarity must share its number with the colour meant for it.
TextStyle StyleOf(Enums::Rarity rarity) {
    return Helper::I->GetFontMaterial(static_cast<Enums::Color>(rarity));
}

}  // namespace

// The text prints both numbers unclamped, so 25 of 20 reads "25/20".
void EquipmentCard::ShowProgress(int value, int maximum) {
    progressBar->Setup(maximum);
    progressBar->Set(value);
    progressBarText->text = std::to_string(value) + "/" + std::to_string(maximum);
}

void EquipmentCard::ShowCaption(std::string text) {
    progressBar->Set(0);
    progressBarText->text = std::move(text);
}

void EquipmentCard::UpdateState(States next) {
    // The new state is stored before the comparison, so the passes below already see it. A
    // repeated state ends here, so a change of AllowLockedOverlay alone redraws nothing through
    // this call.
    if (std::exchange(state, next) == next) {
        return;
    }
    PlaceIcon();
    UpdateFrame();
    UpdateBarLook();
    UpdateLockLook();
    UpdateHint();
}

void EquipmentCard::UpdateGraphics() {
    const int rarity = static_cast<int>(VisualRarity());
    for (ImageFader* fader : {rarityBackgroundFader, progressBorderFader, progressBackgroundFader, levelBorderFader,
                              levelBackgroundFader}) {
        fader->FadeTo(rarity, 0);
    }
    rarityText->color = rarityTextColors[rarity];
    Helper::Translate(rarityText, EnumName(VisualRarity()));
    titleText->text = ToUpper(Helper::Translate(item->translationID));
    titleText->style = StyleOf(VisualRarity());
    icon->sprite = Atlas::I->Find(item->icon);
    UpdateElements();
}

void EquipmentCard::UpdateFrame() {
    // The pass hat is named apart because IsLarge is true for it while it is missing.
    const bool isSmall = !IsLarge() || IsPassHat();
    // Large pictures come first: rarity 2 is picture 2 on a large card and rarityCount + 2 on a
    // small one.
    const int picture = (isSmall ? Enums::rarityCount : 0) + static_cast<int>(VisualRarity());
    backgroundFader->FadeTo(picture, 0);
    glowFader->FadeTo(picture, 0);
    object->size.y = isSmall ? smallCardHeight : largeCardHeight;
}

void EquipmentCard::UpdateElements() {
    for (int index = 0; index < elements->ChildCount(); ++index) {
        Object& badge = elements->Child(index);
        // With two letters, the third badge and those after it are hidden.
        badge.SetActive(index < std::ssize(sortedElements));
        if (!badge.IsActive()) {
            continue;
        }
        const char letter = sortedElements[index];
        // A locked element is passed on as an empty optional, so its icon and hint are looked up
        // without its letter.
        const auto element = TemporaryStorage::I->IsElementUnlocked(letter) ? std::optional(letter) : std::nullopt;
        badge.Get<Image>()->sprite = badge.Child(0).Get<Image>()->sprite = Helper::I->GetElementIcon(element);
        hintElements.at(index)->SetHint(Helper::GetElementHint(element));
    }
}

void EquipmentCard::PlaceIcon() {
    // The club test comes first, so a club keeps height 73 and scale 1.8 even while it is missing.
    const IconPlace& place = AsClub() ? CLUB_ICON : IsMissing() ? MISSING_ICON : OWNED_ICON;
    icon->GetObject().position = {0, place.height, 0};
    icon->GetObject().scale = Vec3(place.scale);
}

void EquipmentCard::UpdateBarLook() {
    const bool isUpgradable = state == States::Upgradable;
    // A club at Max shows no level border and so gets the long bar, with the max fill in place of
    // the mask.
    const bool showsLevel = AsClub() && (state == States::Owned || isUpgradable);
    levelBorderFader->GetObject().SetActive(showsLevel);
    progressBackgroundFader->GetObject().SetActive(state != States::Locked);
    // The season's hat is drawn small with its pass clock where the bar would stand, so it has no bar.
    progressBar->GetObject().SetActive(IsLarge() && !IsPassHat());
    progressBar->Resize(showsLevel ? shortProgressBarWidth : longProgressBarWidth);
    progressBarMask->SetActive(state != States::Max);
    progressMaxLevelFill->SetActive(state == States::Max);
    progressFillFader->FadeTo(isUpgradable ? 1 : 0, 0);
    progressBarText->style =
        state == States::Max ? Helper::I->GetFontMaterial(Enums::Color::Yellow) : StyleOf(VisualRarity());
    if (isUpgradable) {
        sliderAnim->Play(0);
        readyToUpgradeShine->Play();
    } else {
        sliderAnim->Reset();
        readyToUpgradeShine->Stop();
    }
}

void EquipmentCard::UpdateLockLook() {
    lockImage->SetActive(IsMissing() && !IsPassHat());
    overlay->SetActive(IsMissing() && AllowLockedOverlay);
    crown->GetObject().SetActive(IsPassHat());
    crown->color = state == States::Owned ? WHITE : MISSING_CROWN;
    clock->GetObject().SetActive(IsPassHat());
}

void EquipmentCard::UpdateHint() {
    // Clubs and the pass hat get no hint; a text left from an earlier state stays set but cannot
    // be opened.
    const bool explains = IsMissing() && !AsClub() && !IsPassHat();
    if (explains) {
        hintAll->SetHint(state == States::Locked ? LOCKED_HINT : NOT_OWNED_HINT);
    }
    hintAll->SetInteractive(explains);
}

}  // namespace vantorel
