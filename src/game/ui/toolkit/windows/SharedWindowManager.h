#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ui/toolkit/windows/Window.h"

namespace vantorel {

/// Finds and opens windows, and knows which are open.
class SharedWindowManager final : public Component {
public:
    static inline Ref<SharedWindowManager> I;

    /// The back key acts on the last.
    static inline std::vector<Ref<WindowBase>> OpenedWindows;

    /// Asks the windows that must not outlast the menu or a round to close.
    static inline Event<> CloseRequest;

    /// Null when there is no such window or it is refused, so check the result before setting the window up.
    template <class T>
    static T* Open() {
        T* window = Find<T>();
        return TryOpen(window) ? window : nullptr;
    }

    template <class T>
    static bool IsOpened() {
        return Window<T>::I && Window<T>::I->IsOpened;
    }

    static void CloseWindows() { CloseRequest.Raise(); }

    /// The classes of the open windows, the top one last.
    static std::vector<std::string> OpenedWindowNames();

    void Describe(Fields& fields) override;

private:
    template <class T>
    static T* Find() {
        T* window = Window<T>::I;
        if (!window && I) {
            window = FindBelow<T>(I->windowContainer);
            window = window ? window : FindBelow<T>(I->sharedWindowContainer);
        }
        return window;
    }

    template <class T>
    static T* FindBelow(const Object* container) {
        return container ? container->GetInChildren<T>(Search::IncludeInactive) : nullptr;
    }

    static bool TryOpen(WindowBase* window);

    void Create() override;

    Ref<Object> windowContainer;
    Ref<Object> sharedWindowContainer;
};

}  // namespace vantorel
