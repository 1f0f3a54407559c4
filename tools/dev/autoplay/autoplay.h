#pragma once

#include <string>

#include "tools/dev/harness.h"

namespace tools {

struct BattleReport {
  bool isVictory = false;
  int rounds = 0;
  int stars = 0;
  /// What the star tasks count.
  int lost = 0;
  int produced = 0;
  int killed = 0;
  int buildingsLeft = 0;
  int enemiesLeft = 0;

  /// "result=victory rounds=9 stars=2".
  std::string summary() const;
};

struct PlayStyle {
  /// Only ends its turns.
  bool passive = false;
  /// Called at the start of each of the player's turns.
  std::function<void(int round)> watch;
};

/// Plays the battle that has just been started until it is decided, checking the books at every
/// turn. Throws `Failure` when they do not balance, or when the battle hangs or never ends.
BattleReport playBattle(Harness& game, const PlayStyle& style = {});

}  // namespace tools
