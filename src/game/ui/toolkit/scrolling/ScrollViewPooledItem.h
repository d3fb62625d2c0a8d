#pragma once

#include "engine/scene/Object.h"

namespace vantorel {

/// Base of the rows of a ScrollViewPooler.
class ScrollViewPooledItem : public Component {
public:
    /// Fills the row for its Index. It may change its height here.
    virtual void Init() = 0;

    /// Only rows of one kind are reused for each other.
    virtual int GetTypeID() const = 0;

    bool IsFree() const { return isFree; }

    /// A free row is switched off.
    void SetIsFree(bool value) {
        isFree = value;
        object->SetActive(!value);
        ActiveChanged();
    }

    int Index = 0;

private:
    virtual void ActiveChanged() = 0;

    bool isFree = false;
};

}  // namespace vantorel
