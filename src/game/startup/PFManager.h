#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantorel {

/// Logs the player in and keeps the game's clock. The only login is the offline one that local content comes with.
class PFManager final : public Component {
public:
    static inline Ref<PFManager> I;

    /// The offline login happens in the creation step, so a later listener must also ask IsLoggedIn.
    static inline Event<> OnLoggedIn;

    static bool IsLoggedIn() { return I && !I->playerID.empty(); }

    /// Empty before the login.
    static const std::string& PlayerID() { return I->playerID; }

    /// Runs with real time from the login on, whatever is done to the device's date.
    static DateTime CurrentTime();

private:
    void Create() override;
    void LogInOffline();

    std::string playerID;
    DateTime launchTime;
};

}  // namespace vantorel
