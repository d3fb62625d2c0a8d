#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantorel {

class Label;
class SequencePlayer;

/// A tooltip that shows a text where its template puts it.
class Hint : public Component {
public:
    void Describe(Fields& fields) override;

    void SetHint(std::string text);
    void FadeOut();

    /// The fade-out ends with this.
    void Anim_OnHintFinished();

protected:
    void Show();

    Ref<Label> hintText;

private:
    /// Its first sequence shows the tooltip and its second fades it out.
    Ref<SequencePlayer> anim;
};

}  // namespace vantorel
