#pragma once

#include <algorithm>
#include <vector>

#include "core/records.h"

namespace cvn {

/// Something that the player did, as daily tasks and achievements count it. The `Filter` that its
/// tests take is a `dailyTask` or an `AchieveFrameData`.
struct Deed {
  int amount = 0;
  int difficulty = 0;
  int actor = 0;
  int target = 0;

  template <class Filter>
  bool hasDifficultyOf(const Filter& filter) const {
    return filter.m_levelType == kAny || filter.m_levelType == difficulty;
  }

  template <class Filter>
  bool isKillFor(const Filter& filter) const {
    return hasDifficultyOf(filter) && admits(filter.m_excuteMber, actor) &&
           admits(filter.m_tarMber, target);
  }

  /// What is to be built must be named: there is no wildcard here.
  template <class Filter>
  bool isBuildFor(const Filter& filter) const {
    return hasDifficultyOf(filter) && lists(filter.m_tarMber, target);
  }

 private:
  static bool lists(const std::vector<int>& kinds, int kind) {
    return std::ranges::find(kinds, kind) != kinds.end();
  }
  static bool admits(const std::vector<int>& kinds, int kind) {
    return lists(kinds, kind) || lists(kinds, kAny);
  }
};

}  // namespace cvn
