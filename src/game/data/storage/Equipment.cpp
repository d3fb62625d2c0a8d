/*
 * Connects the equipment in the Catalogue with the save file. InitEquipment loads the items and
 * subscribes to their events, and from then on a change to an item saves itself through its
 * handler. Collecting enough points for an item triggers the follow-ups in SaveUnlockPoints, such
 * as revealing the next item to collect. Loading must come before subscribing, and the first
 * reveal after both.
 */
#include "engine/core/EnumNames.h"
#include "game/data/Lists.h"
#include "game/data/TemporaryStorage.h"
#include "game/data/storage/SaveRepair.h"

namespace vantorel {
namespace {

using Kind = Enums::Customization;

// These keys are built from item names, so renaming an item cuts it off from its saved progress.
std::string UnlockedKey(const Customization& item) {
    return item.name + "_unlocked";
}

std::string PointsKey(const Customization& item) {
    return item.name + "_unlock_points";
}

std::string UnlockTimeKey(const Customization& item) {
    return item.name + "_unlocked_at";
}

std::string LevelKey(const Club& club) {
    return fmt::format("club_{}_level", club.name);
}

std::string PartsKey(const Club& club) {
    return fmt::format("club_{}_parts", club.name);
}

void Load(Customization& item) {
    item.SetUnlocked(SaveFile::I->GetBool(UnlockedKey(item)));
    item.SetUnlockPoints(SaveFile::I->GetInt(PointsKey(item)));
    // Without a saved date the item keeps the time it already has.
    item.unlockTime = SaveFile::I->GetDate(UnlockTimeKey(item)).value_or(item.unlockTime);
}

/// Unlocks one item of each rarity of which none is being collected.
void RevealNext(const std::vector<Customization*>& pool) {
    // Limited counts as settled from the start, so such items are not revealed here.
    std::vector<Enums::Rarity> settled{Enums::Rarity::Limited};
    for (const Customization* member : pool) {
        // The first member of a rarity decides for its whole group, and later members are skipped.
        if (Contains(settled, member->rarity)) {
            continue;
        }
        settled.push_back(member->rarity);
        const auto group = Where(pool, [member](const auto* item) { return item->rarity == member->rarity; });
        if (std::ranges::any_of(group, &Customization::IsAvailable)) {
            continue;
        }
        // Once the whole group is unlocked there is nothing left to draw, and null is passed over.
        if (Customization* next = RandomMember(Where(group, std::not_fn(&Customization::Unlocked)))) {
            next->SetUnlocked(true);
        }
    }
}

}  // namespace

void TemporaryStorage::InitEquipment() {
    for (const Kind kind : {Kind::Club, Kind::Ball, Kind::Trail, Kind::HoleEffect, Kind::Hat}) {
        // A saved selection that no longer fits its list is dropped before anything reads it.
        DropUnlessIndexOf(EnumName(kind), CustomizationsOf(kind));
    }
    for (Customization* item : Catalogue::I->allCustomizations) {
        InitCustomization(*item);
    }
    for (Club* club : Clubs()) {
        InitClub(*club);
    }
    // Needs the loaded state of the items to see what is being collected. The handlers are in
    // place by now, so what it unlocks is saved.
    AutoUnlockCustomizations();
}

void TemporaryStorage::InitCustomization(Customization& item) {
    if (Contains(defaultCustomizations, item.name)) {
        // Default items are completed without looking at the save.
        item.Complete();
    } else {
        Load(item);
    }
    // Only now, so that loading writes nothing back.
    item.UnlockPointsChanged.Subscribe(this, [this, &item] { SaveUnlockPoints(item); });
    item.UnlockChanged.Subscribe(this, [&item] { SaveFile::I->SetBool(UnlockedKey(item), item.Unlocked()); });
}

void TemporaryStorage::InitClub(Club& club) {
    // Levels count from 1, and the trophy table sets the highest.
    DropUnlessWithin(LevelKey(club), 1, static_cast<int>(clubTrophiesForUpgrade.size()));
    // Club objects belong to the Catalogue and may carry values from an earlier load, so level and
    // stats start from zero before the saved level is applied.
    club.level = 0;
    club.stats = {};
    club.UpgradeToLevel(SaveFile::I->GetInt(LevelKey(club), 1));
    club.SetParts(SaveFile::I->GetInt(PartsKey(club)));

    // Adds to the handler from InitCustomization, which saves the flag; this one saves the time,
    // or an empty date when the club is locked again.
    club.UnlockChanged.Subscribe(this, [&club] {
        SaveFile::I->SetDate(UnlockTimeKey(club), club.Unlocked() ? std::optional(club.unlockTime) : std::nullopt);
    });
    club.PartsChanged.Subscribe(this, [&club] { SaveFile::I->SetInt(PartsKey(club), club.Parts()); });
    club.ClubUpgraded.Subscribe(this, [this, &club] {
        ClubUpgradeExplained = true;
        SaveFile::I->SetInt(LevelKey(club), club.PaidLevel());
        GetClubForAutoselect();
    });
}

void TemporaryStorage::SaveUnlockPoints(Customization& item) {
    SaveFile::I->SetInt(PointsKey(item), item.UnlockPoints());
    // Runs at every change of points; the steps below are for an item whose points are complete.
    if (item.UnlockPoints() < item.maxUnlockPoints) {
        return;
    }
    item.SetIsNew(true);
    // A finished ball, trail or hole effect leaves its rarity with nothing to collect, so the next
    // one is revealed. Clubs are not part of that and go on below.
    if (!dynamic_cast<Club*>(&item)) {
        AutoUnlockCustomizations();
        return;
    }
    GetClubForAutoselect();
    if (item.rarity == Enums::Rarity::Rare) {
        SetPowerupUnlocked(Enums::Powerup::SuperAim);
    }
}

const std::vector<Customization*>& TemporaryStorage::CustomizationsOf(Kind kind) const {
    // Static, because the function returns a reference that must outlive the call. It serves kinds
    // beyond the equipment lists.
    static const std::vector<Customization*> NONE;
    const auto index = static_cast<std::size_t>(kind);
    return index < Catalogue::EQUIPMENT_KINDS ? Catalogue::I->customizations[index] : NONE;
}

std::vector<Club*> TemporaryStorage::Clubs() const {
    std::vector<Club*> clubs;
    for (Customization* item : CustomizationsOf(Kind::Club)) {
        // The cast is unchecked and relies on the Club list holding nothing but Club objects.
        clubs.push_back(static_cast<Club*>(item));
    }
    return clubs;
}

int TemporaryStorage::GetCustomization(Kind kind) const {
    return SaveFile::I->GetInt(EnumName(kind));
}

void TemporaryStorage::SetCustomization(Kind kind, int index) {
    SaveFile::I->SetInt(EnumName(kind), index);
    CustomizationChanged.Raise(kind, index);
}

Customization* TemporaryStorage::CustomizationAt(Kind kind, int index) const {
    const auto& items = CustomizationsOf(kind);
    // A negative index asks for the current selection. An index past the end gives the first item:
    // with 9 items, 12 becomes 0.
    const int wanted = index < 0 ? GetCustomization(kind) : index;
    return EntryOf(items, wanted < std::ssize(items) ? wanted : 0);
}

std::string TemporaryStorage::GetCustomizationIcon(std::string_view name) const {
    const Customization* item = FindByName(Catalogue::I->allCustomizations, name);
    return item ? item->icon : std::string();
}

void TemporaryStorage::UnlockCustomization(std::string_view name) {
    Customization* item = FindByName(Catalogue::I->allCustomizations, name);
    if (!item) {
        // A name that is no equipment is tried as an emote and as an avatar, so rewards can name
        // these the same way.
        UnlockEmote(name);
        UnlockAvatar(name);
    } else if (item->rarity == Enums::Rarity::Limited) {
        // A Limited item is completed at once, while the others are only opened for collecting.
        item->Complete();
    } else {
        item->SetUnlocked(true);
    }
}

void TemporaryStorage::AutoUnlockCustomizations() {
    RevealNext(CustomizationsOf(Kind::Ball));
    // A copy, so that appending does not change the Catalogue's list. Trails and hole effects
    // share one pool: while a Rare trail is being collected, no Rare hole effect is revealed.
    std::vector<Customization*> effects = CustomizationsOf(Kind::Trail);
    std::ranges::copy(CustomizationsOf(Kind::HoleEffect), std::back_inserter(effects));
    RevealNext(effects);
}

bool TemporaryStorage::BuyClubUpgrade(Club& club) {
    // The last upgrade's animation may have been cut short.
    club.Upgrade_LevelOnly();
    // Checked after the unfinished upgrade is settled, so the answer and the price fit the club's
    // real level. Nothing is spent when this returns false.
    if (!club.CanUpgrade() || Coins < club.UpgradePrice()) {
        return false;
    }
    // Price and trophies are both read before Upgrade, while the club still has its old level.
    // Upgrading first would look up the values of the next step.
    Coins -= club.UpgradePrice();
    Trophies += EntryOf(clubTrophiesForUpgrade, club.level);
    club.Upgrade(false);
    club.Upgrade_SubtractCards(false);
    return true;
}

}  // namespace vantorel
