#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

class CustomButton;

/// Gives the CustomButton and the ImageFader on its object an icon that changes and a lock.
class MiddleButton final : public Component {
public:
    void Describe(Fields& fields) override;

    bool Interactable() const;
    void SetInteractable(bool value);

    /// To one of the fader's pictures.
    void SwitchIcon(int index);
    void ToggleLock(bool active);

    Event<> OnTap;

private:
    void Create() override;

    CustomButton& Button() const;

    Ref<Object> icon;
    Ref<Object> lockIcon;
    bool defaultIconVisibility = true;
};

}  // namespace vantorel
