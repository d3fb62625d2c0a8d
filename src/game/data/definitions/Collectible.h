#pragma once

#include "engine/core/Event.h"
#include "game/data/definitions/Definition.h"

namespace vantorel {

/// Base of whatever the player can come to own, and then wears a badge until it has been seen.
class Collectible : public Definition {
public:
    bool IsNew() const;
    virtual void SetIsNew(bool value);

    /// Raised only by a real change.
    Event<> IsNewChanged;

private:
    std::string IsNewKey() const { return name + "_is_new"; }
};

}  // namespace vantorel
