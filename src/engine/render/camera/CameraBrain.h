#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Camera;
class VirtualCamera;

/// After the late updates, moves the Camera of its object to the live VirtualCamera, blending when that changes.
class CameraBrain final : public Component {
public:
    VirtualCamera* Live() const;
    bool IsBlending() const { return blendShare < 1; }

    /// The next frame shows the live camera without a blend.
    void Cut() { isCutDue = true; }

    /// The camera has its place for this frame: the moment to pin things on screen to points of the world.
    Event<> Moved;

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    static Shot ShotOf(const VirtualCamera& source);
    void Create() override;
    void Direct();
    void SwitchTo(VirtualCamera& next);
    void Show(const Shot& target);

    Ref<Camera> camera;
    Ref<VirtualCamera> live;

    /// Null when the blend starts from a still: in the middle of another one, or from a camera that has gone.
    Ref<VirtualCamera> outgoing;
    Shot from;
    float blendShare = 1;
    bool isCutDue = true;
};

}  // namespace vantorel
