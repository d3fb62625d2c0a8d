#pragma once

#include "game/data/definitions/Reward.h"
#include "game/ui/menus/road/TrophyRoadItem.h"
#include "game/ui/toolkit/scrolling/ScrollViewPooledItem.h"

namespace vantorel {

class ImageFader;
class Label;
class Object;

/// One rank of the trophy road: the trophies it needs, its pointer on the fill, and its free and exclusive cards.
class TrophyRoadRank final : public ScrollViewPooledItem {
public:
    void Describe(Fields& fields) override;

    void Init() override;

    /// 0 for level rows, which have no exclusive card; 2 for a row that has one but not its reward; else 1.
    int GetTypeID() const override;

    /// `rank` is the level rank's number, or -1 on an ordinary rank.
    void Setup(int rank, const Reward& free, const Reward& exclusive, ImageFader& pointer, bool reached);

    /// `force` shows the state again without the effects of a rank that has just been reached.
    void SetUnlocked(bool reached, bool force);

    Object& GetFreeItem() const;
    float PointerY() const;
    int TrophiesNeeded() const { return freeReward ? freeReward->unlockValue : 0; }

    /// Of the free or the exclusive card; a row without an exclusive card counts as claimed there.
    TrophyRoadItem::States GetState(bool exclusive) const;

    Ref<ImageFader> Pointer;

private:
    void ActiveChanged() override;

    void FreeClaimed();
    void ExclusiveClaimed();
    bool HasExclusive() const;
    void SendReachedEvent() const;

    /// Found inside the pointer, which the screen makes and which stays with the row.
    Ref<Label> labelText;
    Ref<TrophyRoadItem> freeItem;
    Ref<TrophyRoadItem> exclusiveItem;
    bool unlocked = false;
    int rank = -1;
    const Reward* freeReward = nullptr;
    const Reward* exclusiveReward = nullptr;
};

}  // namespace vantorel
