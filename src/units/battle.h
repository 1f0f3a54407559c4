#pragma once

// What the rules of the units share. Only their source files include this.

#include <algorithm>
#include <string_view>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/global.h"
#include "units/effects.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {

/// The running battle.
inline BoardLogic& battle() {
  return *Global.mBoardLogic;
}

inline bool contains(const TileList& tiles, const BoardTile* tile) {
  return std::ranges::find(tiles, tile) != tiles.end();
}

/// Rules round toward zero.
constexpr int truncated(float value) {
  return static_cast<int>(value);
}

/// What the piece's techs add to an attribute whose value is `base`.
inline float techBonus(const PiecesLogic& piece, attribute_type attribute, float base) {
  return TechLogic::checkBaseTech(&piece, attribute, base);
}

/// The same for a whole number.
inline int wholeTechBonus(const PiecesLogic& piece, attribute_type attribute, int base) {
  return truncated(techBonus(piece, attribute, static_cast<float>(base)));
}

inline float auraBonus(const PiecesLogic& piece, skillValueType type, attribute_type attribute) {
  return BoardLogic::getvalSurroundByGneralSkill(piece, type, attribute);
}

/// A skill names the piece's kind, or with a negative mask every kind.
inline bool isInSkillMask(KindMask kinds, const PiecesLogic& piece) {
  return kinds < 0 || piece.isAnyOf(kinds);
}

/// A record may leave its sounds empty.
inline void playSound(std::string_view clip) {
  if (!clip.empty()) AudioManager::playAudio(clip);
}

/// Draws against a chance out of 99. Without a chance nothing is drawn.
bool rollChance(int chance);

/// Records for good that the player has met the situation which a hint is about.
void noteHint(bool& given, std::string_view setting);

/// Frees the player's input, unless scripted events have taken it over.
void releaseInput();

}  // namespace cvn
