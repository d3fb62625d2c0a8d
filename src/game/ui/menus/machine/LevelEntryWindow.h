#pragma once

#include <array>

#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

class EquipmentCard;
class EquipmentStatsProgressBar;
class Image;
class Label;

/// Shows the next match's three courses and the club that will play them, and starts it.
class LevelEntryWindow final : public Window<LevelEntryWindow> {
public:
    void Describe(Fields& fields) override;

    Ref<CustomButton> playButton;
    Ref<EquipmentCard> clubCard;

private:
    /// The picture of one round's course.
    struct Face {
        void Describe(Fields& fields);

        Ref<Image> background;
        Ref<Image> elementIcon;
        Ref<Label> worldText;
        Ref<Label> nameText;
    };

    void Create() override;
    void Start() override;

    void ShowLevels();
    void UpdateCard();
    void OnPlayButtonTapped();

    std::vector<Face> faces;
    std::array<Ref<EquipmentStatsProgressBar>, 4> statBars;
};

}  // namespace vantorel
