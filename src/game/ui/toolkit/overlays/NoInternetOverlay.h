#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

class Animator;

/// The banner that says the connection is lost.
class NoInternetOverlay final : public Component {
public:
    static inline Ref<NoInternetOverlay> I;

    void Describe(Fields& fields) override;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void Create() override;

    void SetShown(bool shown);

    Ref<Animator> animator;
};

}  // namespace vantorel
