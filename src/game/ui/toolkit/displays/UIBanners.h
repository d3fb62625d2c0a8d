#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace vantorel {

class Image;

/// The strip that offers the season pass. Each child is a banner, and one shows at a time.
class UIBanners final : public Component {
public:
    static bool ShouldShowBanner();

    void Describe(Fields& fields) override;

    /// Moves on to the next banner.
    void SetBanner();
    void UpdateBanners();
    void UpdateAvatars();
    Routine CycleBanners();

private:
    void Create() override;
    void Start() override;

    float bannersCycleTime = 8;

    /// Makes room for the strip at its bottom.
    Ref<Object> viewport;
    Ref<Image> rewardsIcon;
    std::vector<Ref<Image>> bannerAvatars;

    int currentBanner = 0;
};

}  // namespace vantorel
