#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Service.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/scene/Object.h"

namespace vantorel {

class InterfacePainter;

/// Pictures of parts of the interface, each alone on a plain background. The engine takes them at the end of a frame,
/// opening a hidden window for its context when there is none.
class Snapshots final : public Service<Snapshots> {
public:
    using Done = std::function<void(const Bitmap&)>;

    Snapshots() : Service(this) {}

    /// Of what is drawn below `root`, within its rectangle on the screen, at the end of this frame. `done` is not
    /// called once its owner has gone.
    void Take(const Tracked& owner, Object& root, Color background, Done done);

    bool HasPending() const { return !pending.empty(); }

    /// Needs a GL context.
    void TakePending(InterfacePainter& painter);

private:
    struct Request {
        std::weak_ptr<const void> life;
        Ref<Object> root;
        Color background;
        Done done;
    };

    std::vector<Request> pending;
};

}  // namespace vantorel
