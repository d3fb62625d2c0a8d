#pragma once

#include <string>

#include "engine/render/world/Material.h"
#include "engine/scene/Component.h"

namespace vantorel {

class Model;

enum class BallShader {
    Default,
    /// In the shade of the cup or of a pipe's mouth.
    InHole,
    /// Bright in front of the CameraOverlay.
    AboveOverlay
};

/// What any ball wears: its skin, its trail and its hat. Each is loaded by its asset's name in a later frame, and a
/// load that fails leaves what was there.
class BallOutfit final : public Component {
public:
    void Describe(Fields& fields) override;

    void LoadBallMaterial(const std::string& name);
    void LoadTrail(const std::string& name);
    void LoadHat(const std::string& name);

    void SetShader(BallShader value);

    /// Hiding the trail also wipes it.
    void ShowTrail(bool isShown);

    Ref<Model> renderer;
    Ref<Object> trailParent;
    Ref<Object> hatParent;
    Ref<Object> trail;
    Ref<Object> hat;

private:
    void Create() override;

    void WearMaterial(const std::string& name);
    void WearTrail(const std::string& name);
    void WearHat(const std::string& name);

    /// The skin, whatever the shader.
    Material defaultMaterial;
    BallShader shader = BallShader::Default;

    // A later wish replaces one that is still loading.
    RoutineHandle trailLoad;
    RoutineHandle hatLoad;
};

}  // namespace vantorel
