/*
 * Fills a pooled row of the road with one rank's two rewards and keeps its cards and pointer in
 * step with the fill. The pool sets up a row through Init, which goes to the screen's InitRank and
 * comes back as Setup with the rewards, the pointer and whether the fill has reached it. From then
 * on the screen calls SetUnlocked as the fill moves. Claims are kept in SaveFile under
 * TrophyRoadScreen::ClaimedKey and not in the row, so a row can be reused for another rank.
 */
#include "game/ui/menus/road/TrophyRoadRank.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/platform/SaveFile.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Label.h"
#include "game/data/TemporaryStorage.h"
#include "game/onboarding/OnboardingController.h"
#include "game/startup/AnalyticsController.h"
#include "game/ui/menus/road/RoadProgress.h"
#include "game/ui/menus/road/TrophyRoadItem.h"
#include "game/ui/menus/road/TrophyRoadScreen.h"
#include "game/ui/toolkit/Helper.h"
#include "game/ui/toolkit/displays/ImageFader.h"
#include "game/ui/toolkit/sound/SoundController.h"

namespace vantorel {
namespace {

using States = TrophyRoadItem::States;

constexpr int POINTER_LOCKED = 0;
constexpr int POINTER_REACHED = 1;
constexpr float UNLOCK_VOLUME = 1;

bool IsClaimed(const Reward& reward) {
    return SaveFile::I->GetInt(TrophyRoadScreen::ClaimedKey(reward.index), 0) != 0;
}

// Walks the first reward of each pass rank until one needs more crowns than the player has, so the
// unlock values must rise along the list. With 0, 10 and 20 and a player of 15 crowns, the answer
// is 1. Without a pass it is 0, the same as for the first rank.
int PassLevel(const TemporaryStorage& player) {
    if (!player.CurrentPass) {
        return 0;
    }
    const std::vector<Reward>& rewards = player.CurrentPass->rewards;
    int level = 0;
    for (std::size_t index = 0; index < rewards.size(); index += Catalogue::REWARDS_PER_RANK) {
        if (rewards[index].unlockValue > player.Crowns) {
            break;
        }
        level = static_cast<int>(index / Catalogue::REWARDS_PER_RANK);
    }
    return level;
}

}  // namespace

REGISTER_COMPONENT(TrophyRoadRank);

void TrophyRoadRank::Describe(Fields& fields) {
    fields.Require("freeItem", freeItem);
    fields.Add("exclusiveItem", exclusiveItem);
}

void TrophyRoadRank::Init() {
    TrophyRoadScreen::I->InitRank(*this, Index);
}

int TrophyRoadRank::GetTypeID() const {
    if (!exclusiveItem) {
        return 0;
    }
    return freeReward && !exclusiveReward ? 2 : 1;
}

void TrophyRoadRank::ActiveChanged() {
    // The pointer hangs under another parent than the row, so it would stay on the road when the
    // pool frees the row. InitRank switches it on again.
    if (IsFree() && Pointer) {
        Pointer->GetObject().SetActive(false);
    }
}

// Relies on Setup, which switches the exclusive card off when its reward has no content.
bool TrophyRoadRank::HasExclusive() const {
    return exclusiveItem && exclusiveItem->GetObject().IsActive();
}

void TrophyRoadRank::Setup(int levelRank, const Reward& free, const Reward& exclusive, ImageFader& pointer,
                           bool reached) {
    rank = levelRank;
    // The rewards are kept by address, so the catalogue's list must not be rebuilt while rows show
    // it.
    freeReward = &free;
    exclusiveReward = &exclusive;
    // The search has to include inactive objects, because InitRank has already switched off the
    // pointer of rank 0.
    if (Pointer.Get() != &pointer || !labelText) {
        Pointer = &pointer;
        labelText = pointer.GetObject().GetInChildren<Label>(Search::IncludeInactive);
    }
    freeItem->Init(
        free, [this] { FreeClaimed(); }, rank);
    // The exclusive side is a reward card whatever the free side is, hence the -1. Its switch must
    // be set before SetUnlocked, which asks HasExclusive.
    if (exclusiveItem) {
        exclusiveItem->GetObject().SetActive(!exclusive.content.empty());
        if (!exclusive.content.empty()) {
            exclusiveItem->Init(
                exclusive, [this] { ExclusiveClaimed(); }, -1);
        }
    }
    // GetRankHeight takes a place in the reward list, not a rank. MeasureRoad added up the same
    // heights, so the rows must take exactly these to stay in line with the pointers.
    object->size.y = TrophyRoadScreen::I->GetRankHeight(Catalogue::REWARDS_PER_RANK * Index);
    Helper::SetText(labelText.Get(), Helper::FormatNumber(free.unlockValue));
    // Forced, because `unlocked` may still hold the state of the rank shown here before.
    SetUnlocked(reached, true);
}

void TrophyRoadRank::SetUnlocked(bool reached, bool force) {
    // With a pointer at 500, the fill's step from 498 to 503 plays the sound and sends the event,
    // and the step to 508 returns here.
    if (reached == unlocked && !force) {
        return;
    }
    unlocked = reached;
    if (Pointer) {
        Pointer->FadeTo(reached ? POINTER_REACHED : POINTER_LOCKED);
    }
    if (!reached) {
        freeItem->SetState(States::Locked);
        if (HasExclusive()) {
            exclusiveItem->SetState(States::Locked);
        }
        return;
    }
    if (!force) {
        SoundController::I->PlaySound(Enums::Sounds::TrophyRoadUnlock, false, UNLOCK_VOLUME);
        OnboardingController::I->TrophyRoadRankUnlocked();
        SendReachedEvent();
    }
    freeItem->SetState(IsClaimed(*freeReward) ? States::Claimed : States::CanClaim);
    if (HasExclusive()) {
        const bool pass = TemporaryStorage::I->PassPurchased;
        // A saved claim comes first, so a claimed card stays claimed whether or not the pass is
        // owned.
        exclusiveItem->SetState(IsClaimed(*exclusiveReward) ? States::Claimed
                                : pass                      ? States::CanClaim
                                                            : States::LockedExclusive);
    }
}

void TrophyRoadRank::SendReachedEvent() const {
    const TemporaryStorage& player = *TemporaryStorage::I;
    AnalyticsController::Parameters chests;
    for (int rarity = 0; rarity < Enums::rarityCount; ++rarity) {
        const auto kind = static_cast<Enums::Rarity>(rarity);
        chests[std::string(EnumName(kind))] = player.GetOpenedChests(kind);
    }
    const std::vector<Club*> clubs = player.Clubs();
    const auto upgraded = std::ranges::count_if(clubs, [](const Club* club) { return club->level > 1; });
    const auto upgradable =
        std::ranges::count_if(clubs, [](const Club* club) { return club->level < club->GetLevelAfterUpgrades(); });
    // The level is the rank's place on the whole road, not `rank`, which numbers the level ranks:
    // with two rewards to a rank, reward 14 gives 7. A club can be in both counts, being above
    // level 1 and still open to upgrades.
    AnalyticsController::Send("trophy_road", {{"level", freeReward->index / Catalogue::REWARDS_PER_RANK},
                                              {"coins", static_cast<int>(player.Coins)},
                                              {"chests", chests},
                                              {"clubsupg", static_cast<int>(upgraded)},
                                              {"clubsnonupg", static_cast<int>(upgradable)},
                                              {"pass_level", PassLevel(player)}});
}

void TrophyRoadRank::FreeClaimed() {
    // The flag is saved first, since UpdateBarNotifications counts the claimable rewards from
    // these flags.
    SaveFile::I->SetInt(TrophyRoadScreen::ClaimedKey(freeReward->index), 1);
    TrophyRoadScreen::I->UpdateBarNotifications();
    if (rank < 0) {
        return;
    }
    TemporaryStorage& player = *TemporaryStorage::I;
    // At level rank 2, clubs with a rankToUnlock of 2 or less are opened, which catches up on
    // earlier ranks, but only levels whose outRank is exactly 2 are touched.
    for (Club* club : player.Clubs()) {
        if (!club->Unlocked() && !club->showAsLimited && club->rankToUnlock <= rank) {
            club->SetUnlocked(true);
        }
    }
    for (Level* level : Catalogue::I->allLevels) {
        if (level->outRank == rank) {
            player.ToggleLevelUnocked(level, false);
        }
    }
}

void TrophyRoadRank::ExclusiveClaimed() {
    SaveFile::I->SetInt(TrophyRoadScreen::ClaimedKey(exclusiveReward->index), 1);
    TrophyRoadScreen::I->UpdateBarNotifications();
}

TrophyRoadItem::States TrophyRoadRank::GetState(bool exclusive) const {
    if (!exclusive) {
        return freeItem->GetState();
    }
    return HasExclusive() ? exclusiveItem->GetState() : States::Claimed;
}

Object& TrophyRoadRank::GetFreeItem() const {
    return freeItem->GetObject();
}

// InitRank stores the rank's height on the road in the pointer, so UpdateRanks can compare this
// with the fill directly.
float TrophyRoadRank::PointerY() const {
    return Pointer ? Pointer->GetObject().position.y : 0;
}

}  // namespace vantorel
