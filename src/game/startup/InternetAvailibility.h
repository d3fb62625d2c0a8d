#pragma once

#include "engine/scene/Component.h"

namespace vantorel {

enum class NetStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

/// What the game believes about the network. It is always trusted: each request reports its own failure.
class InternetAvailibility final : public Component {
public:
    static inline Ref<InternetAvailibility> I;

    NetStatus GetNetStatus() const { return NetStatus::NetVerified; }
    bool IsNetAvailable() const { return GetNetStatus() == NetStatus::NetVerified; }

private:
    void Create() override { I = this; }
};

}  // namespace vantorel
