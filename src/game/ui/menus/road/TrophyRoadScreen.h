#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Knows how far along the trophy road the player has come.
class TrophyRoadScreen final : public Component {
public:
    static inline Ref<TrophyRoadScreen> I;

    /// Answers at once with the highest rank reached and whether it has been claimed; without one, with -1 and true.
    void GetHighestUnlockedRank(const std::function<void(int rank, bool claimed)>& answer) const;

    bool LoadingDone = false;
    Event<> OnLoadingFinished;

private:
    void Create() override { I = this; }
    void Start() override;
};

}  // namespace vantorel
