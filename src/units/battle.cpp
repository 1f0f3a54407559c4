/*
 * Draws chances, saves a hint the first time it is given, and unblocks input unless events are
 * playing.
 */
#include "units/battle.h"

#include "engine/io/random.h"
#include "engine/io/settings.h"

namespace cvn {

bool rollChance(int chance) {
  // A chance of 1 needs a draw of exactly 1.
  return chance >= 1 && chance >= engine::random().nextInt(1, 100);
}

void noteHint(bool& given, std::string_view setting) {
  if (given) return;
  given = true;
  engine::settings().setInt(setting, 1);
  engine::settings().save();
}

void releaseInput() {
  Global.m_clearInput = battle().isPlayingEvents();
}

}  // namespace cvn
