#pragma once

#include "engine/platform/Console.h"
#include "game/data/TemporaryStorage.h"
#include "support/FakeHost.h"
#include "support/WorldTest.h"

namespace vantorel {

/// The player's state over a save in memory, with a fake for the rest of the game.
class PlayerStateTest : public WorldTest {
protected:
    /// Called at each launch, with an empty catalogue.
    virtual void FillCatalogue(Catalogue& tables) = 0;

    /// Starts the game, or starts it again with only the save and the fake left over, and runs its first frame.
    void Launch() {
        world.Clear();
        host.chestWindows.clear();
        host.elementWindows.clear();
        FillCatalogue(catalogue.emplace());
        Build("<Object><TemporaryStorage/></Object>");
        world.RunFrame(FRAME_SECONDS);
    }

    void LaunchAt(std::string_view localTime) {
        SkipTo(localTime);
        Launch();
    }

    /// Reads "2026-03-11T15:00:00" in the device's time zone.
    static DateTime At(std::string_view localTime) { return FromLocal(ParseLocalTime(localTime).value()); }

    void Skip(TimeSpan span) { clock.Advance(ToSeconds(span)); }
    void SkipTo(std::string_view localTime) { Skip(At(localTime) - clock.Now()); }

    SaveFile save;
    Console console;
    FakeHost host;
    std::optional<Catalogue> catalogue;
    const Ref<TemporaryStorage>& storage = TemporaryStorage::I;
};

}  // namespace vantorel
