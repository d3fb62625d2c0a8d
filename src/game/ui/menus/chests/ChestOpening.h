#pragma once

#include "game/data/chests/Chest.h"

namespace vantorel::ChestOpening {

/// Where an opening that is under way is kept, as JSON, until it has given all that it holds.
inline constexpr std::string_view SAVE_KEY = "chest_opening";

/// Call in the frame of each credit, so that the save and what it says has been given go together.
void Save(const Chest& chest, bool coinsCredited);

/// Gives what an opening still owes: its coins unless they came, and every slot not yet drawn. Then forgets it.
void Settle(Chest& chest, bool coinsCredited);

/// Settles the opening that a closed app left in the save, if there is one.
void SettleSaved();

}  // namespace vantorel::ChestOpening
