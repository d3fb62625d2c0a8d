#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// Chooses where replays and content come from and which developer tools are on. Settings override the scene's values.
class DevelopOptions final : public Component {
public:
    enum class Environments { Local, Test, Devel, Prod };

    static inline Ref<DevelopOptions> I;

    void Describe(Fields& fields) override;

    bool AreAssetsLocal() const { return AssetsEnv == Environments::Local; }

    Environments ReplaysEnv = Environments::Local;
    Environments AssetsEnv = Environments::Local;
    bool developMenu = false;
    bool debugConsole = false;

private:
    void Create() override;
    void Start() override;
};

}  // namespace vantorel
