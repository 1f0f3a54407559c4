#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/production_plan.h"
#include "units/unit_enums.h"

// A piece as level files and saves hold it. The readers throw `engine::FormatError`.

namespace cvn {

class BoardLogic;
class PiecesLogic;

/// The troop slot that a placeholder's name stands for, or -1.
int troopSlotOf(std::string_view name);

/// A general and his level, which the files pack into one number.
struct GeneralCode {
  int id = -1;
  int level = 0;

  static GeneralCode unpack(int code);
  int pack() const;
};

/// What a level's designer placed.
struct PieceLevelRecord {
  int guid = 0;
  bool isFriend = false;
  std::string attackTree;
  std::string defenceTree;
  AIProtect guards = AIProtect::AI_PROTECT_NONE;
  AIProtect label = AIProtect::AI_PROTECT_NONE;
  GeneralCode general;
  int country = -1;
  int camp = -1;
  int level = 0;
  int morale = 0;
  int troopSlot = -1;
  std::optional<ProductionPlan> production;
  bool playedByComputer = false;

  static PieceLevelRecord read(engine::BinaryReader& reader);
  void write(engine::BinaryWriter& writer) const;
};

/// The whole state of a piece in a battle under way.
struct serializedData {
  int mPiecesIdx = 0;
  int m_guid = 0;
  bool isFriend = false;
  std::string m_AIName;
  std::string m_AINameDefence;
  int m_tarProtectID = -1;
  int m_curProtectId = -1;
  int m_GeneralId = -1;  ///< A packed `GeneralCode`.
  int m_troopId = -1;
  int countryIdx = -1;
  int countryCamp = -1;
  bool m_isMoved = false;
  bool m_isAttack = false;
  float m_allHp = 0;
  float m_curHp = 0;
  int m_curOil = 0;
  int m_curBullet = 0;
  int m_createRound = 0;
  int m_level = 0;
  int m_exp = 0;
  int m_shiqi = 0;        ///< Morale.
  int m_baoweiShiqi = 0;  ///< The level of encirclement.
  int m_killNum = 0;
  bool m_ishide = false;
  std::optional<ProductionPlan> production;
  int m_objTileIdx = -1;            ///< -1 for cargo.
  bool m_ispl1 = false;             ///< It stands in the top slot.
  std::vector<int> m_zhuangzaiidx;  ///< The guids of its cargo, last loaded first.
  bool m_isRanShao = false;         ///< Burning.
  float m_ranshaoVal = 0;           ///< The damage of the burning.
  int m_isRanShaoNum = 0;           ///< Rounds of burning left.
  int m_workId = -1;                ///< A `workstate`.
  int m_tarGuid = -1;               ///< The piece that it works on.
  int m_workRound = 0;

  static serializedData read(engine::BinaryReader& reader);
  void write(engine::BinaryWriter& writer) const;

  bool operator==(const serializedData&) const = default;
};

/// Creates a saved piece under the board, places and registers it. Its guid, country and camp hold
/// at once, the rest from its start. Null when the board has no such tile or the slot is taken;
/// throws `engine::FormatError` for an unknown type.
PiecesLogic* restorePiece(BoardLogic& board, serializedData saved);

/// Puts the restored cargo back into its carriers and drops what no carrier claims. The last step
/// of reading a save, after `m_isPlayerAi` has been set.
void restoreCargo();

}  // namespace cvn
