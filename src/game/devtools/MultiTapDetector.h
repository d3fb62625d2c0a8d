#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

/// The gate of the debug console on a touch screen: four quick taps open or close it, where it is allowed.
class MultiTapDetector final : public Component {
public:
    static constexpr int TAP_COUNT = 4;
    /// Seconds of game time between two taps.
    static constexpr float MAX_TAP_INTERVAL = 0.4f;

    /// Counts a tap that began this frame.
    void DetectMultiTap();
    void MultiTapped();

    /// Once the configuration and the login are both in: whether this player is on the configured list.
    void UpdateConsoleAllowed();

    bool IsConsoleAllowed() const { return consoleAllowed; }

private:
    void Start() override;
    void Update() override { DetectMultiTap(); }

    int tapCount = 0;
    double lastTapTime = 0;
    bool consoleAllowed = false;
    bool configsFetched = false;
    bool backendLoggedIn = false;
};

}  // namespace vantorel
