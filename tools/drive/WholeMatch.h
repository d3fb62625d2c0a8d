#pragma once

#include "drive/Driver.h"

/// Has a driver's golfer play matches, as a player whose lessons are finished. What does not come about in its time
/// throws a std::runtime_error.
namespace vantorel::WholeMatch {

/// Taps through the podium's rewards before the way home counts as lost.
inline constexpr int MOST_TAPS = 30;

/// The same launch, as such a player's. It writes to the player's folder.
GameLaunch AfterLessons(GameLaunch launch);

/// Runs frames until the home screen is up, and closes any window over it.
void AwaitHome(Driver& driver);

/// Taps the first Continue or Claim in sight, as the podium and its rewards ask.
void TapOnward(Driver& driver);

/// From the home screen through three rounds, the podium and the rewards, and back. Gives the place, from 1.
int Play(Driver& driver);

}  // namespace vantorel::WholeMatch
