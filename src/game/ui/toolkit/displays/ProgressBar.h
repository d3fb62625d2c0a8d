#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantorel {

class CanvasGroup;
class Label;
class SequencePlayer;

/// A bar that fills as a value nears its maximum.
class ProgressBar final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The text is a percentage or "3/10", and at the maximum the phrase of `completeTextID` if one is given.
    void Setup(int maximum, bool asPercentage = false, std::string completeTextID = {});
    void Set(int newValue);
    void Resize(float width);

    /// To one of the pictures of the ImageFader on its object.
    void FadeImageTo(int index);

    /// 2 celebrates a completed bar; any other value varies the shine.
    void AnimationUpdate(int progress);

    CanvasGroup& Group() const;

private:
    void Create() override;
    void LateUpdate() override;

    std::string Caption() const;

    /// Stretches over the full bar's room, and its right anchor then follows the value. Its first child is the fill.
    Ref<Object> mask;
    Ref<Label> text;
    Ref<SequencePlayer> barAnim;
    Ref<Object> shiny;
    int maxValue = 0;
    int value = 0;
    bool showPercentage = false;
    std::string customCompleteTextID;
};

}  // namespace vantorel
