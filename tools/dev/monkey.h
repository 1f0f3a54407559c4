#pragma once

// Random play: taps, double taps, drags, holds and the back key anywhere, in the menus and in
// battles, checking after each that the game still holds together.

#include <cstdint>
#include <functional>
#include <string>

#include "tools/dev/harness.h"

namespace tools {

struct MonkeyOptions {
  std::uint32_t seed = 1;
  int taps = 1000;
  /// After this many, the way out is looked for, and the next stretch may start in a battle.
  int tapsPerStretch = 200;
};

struct MonkeyTally {
  int taps = 0;
  int doubleTaps = 0;
  int drags = 0;
  int holds = 0;
  int backs = 0;
  int stretches = 0;
  int battles = 0;
  int restarts = 0;
  /// The most back keys and close buttons that one way out needed.
  int longestWayOut = 0;

  std::string summary() const;
};

/// Plays at random from a new launch. Throws `Failure`, with the seed and the last moves, when a
/// screen cannot be left, when a currency goes below zero, or when the game throws.
MonkeyTally playAtRandom(Harness& game, const MonkeyOptions& options,
                         const std::function<void(const std::string&)>& report = {});

/// Presses back and the obvious close buttons until the main menu or the mission map is on top.
/// Answers how many presses that took; throws `Failure` when it never gets there.
int findWayOut(Harness& game);

/// Whether the main menu or the mission map is shown, with nothing over it.
bool isHome(const Harness& game);

}  // namespace tools
