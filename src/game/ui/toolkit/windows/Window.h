#pragma once

#include "game/ui/toolkit/windows/WindowBase.h"

namespace vantorel {

/// Base of the pop-up class T, of which there is one; docs/windows.md shows how to add another.
template <class T>
class Window : public WindowBase {
public:
    /// Null until the window has been created.
    static inline Ref<T> I;

protected:
    void Create() override {
        I = static_cast<T*>(this);
        WindowBase::Create();
    }
};

}  // namespace vantorel
