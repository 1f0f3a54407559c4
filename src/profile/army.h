#pragma once

// The records of the player's army: troops, generals, and their ties to unfinished missions.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/records.h"

namespace engine {
class BinaryWriter;
}

namespace cvn {

/// A named unit that keeps its experience, levels and record from mission to mission.
struct troopData {
  using Tally = std::map<pieces_battle_type, int>;
  /// A zero for each battle class.
  static Tally emptyTally();

  int m_idx = 0;  ///< Unique over both camps.
  std::string m_name;
  float m_hp_pecent = 1;  ///< Its strength, from 0 to 1.
  int m_piecesIdx = 0;    ///< The unit type that it fields.
  int m_iconIdx = 0;      ///< Its badge.
  MaskedInt Exp;
  int m_sortIdx = 0;                    ///< 0 until it has a place; see `SortIdx`.
  int m_camp = 0;                       ///< A `Camp` number.
  std::vector<int> m_useablePiecesIdx;  ///< The unit types that it may field.
  std::vector<int> m_PiecesLevel;       ///< The level of each of them.
  int m_battleNum = 0;
  int m_mainAtkDamage = 0;           ///< Damage dealt.
  int m_mainDefDamage = 0;           ///< Damage taken. Not saved.
  Tally m_atkDanage = emptyTally();  ///< Damage dealt to each class. Not saved.
  Tally m_killedNum = emptyTally();

  /// Its rank, from its experience.
  int Level() const;
  int PiecesIdx() const { return m_piecesIdx; }
  /// Its place in the roster; until it is moved, the order of creation.
  int SortIdx() const { return m_sortIdx != 0 ? m_sortIdx : m_idx + 1; }

  /// Where the fielded type stands in `m_useablePiecesIdx`, or -1.
  int getCurUsedPieceIndex() const;
  /// The level of the fielded type.
  int Level2() const;
  void setLevel2(int level);
  /// Money for the fielded type's next level.
  int nextLevelPrice() const;

  /// What the fielded type's level adds, in percent.
  float getHpBufferValue() const;
  float getAtkBufferValue() const;
  float getDefBufferValue() const;

  /// The fielded type's values at a level, with the selected camp's techs.
  float getBaseHp(int level) const;
  float getBaseAtk(int level) const;
  float getBaseDef(int level) const;

  /// Writes its record of the profile file.
  void writeToBinnary(engine::BinaryWriter& out) const;
};

/// A recruited general. A skill fixed by his table row grows with his level; a learned one keeps
/// the level that training gave it.
struct OwnedGeneral {
  OwnedGeneral() = default;
  explicit OwnedGeneral(int id) : m_idx(id) {}

  int m_idx = 0;
  MaskedInt Level;
  std::array<int, kSkillSlots> otherSkill{-1, -1, -1, -1, -1};  ///< Learned skills.
  std::array<int, kSkillSlots> otherSkillLevel{};

  /// His row of the general table, or null.
  const GeneralData* record() const;

  float getCoeByType(pieces_type type) const;
  float getMoveCoe() const;

  /// The fixed or else the learned skill of every slot, usable or not; -1 for none.
  std::array<int, kSkillSlots> getSkillIndex() const;
  /// How many slots, from the first on, hold fixed skills.
  int getSkillNumInit() const;
  /// The skill in a slot; -1 for an empty slot or one that he cannot use.
  int getSkillIdxBySortIdx(int sortIdx) const;
  int getSkillLevelBySortIdx(int sortIdx) const;
  /// Puts a learned skill into a slot; false when there is no such slot.
  bool changeSkill(int idx, int skillIdx, int level);
  void setSkillLevel(int sortIdx, int lv);
};

/// A troop that is tied to an unfinished mission.
struct usedTroop {
  static constexpr int fieldNum = 3;
  static constexpr int kAlliesOffset = 10000;

  int m_troopId = 0;
  int m_levelId = 0;    ///< The level id, plus `kAlliesOffset` for the Allies.
  int m_levelMode = 0;  ///< The difficulty.

  int LevelId() const { return m_levelId >= kAlliesOffset ? m_levelId - kAlliesOffset : m_levelId; }
  Camp campMode() const { return m_levelId >= kAlliesOffset ? Camp::Camp_Allies : Camp::Camp_Axis; }
  /// The number of fields in its stored record.
  static constexpr int FiledNum() { return fieldNum; }
  void saveToFile(engine::BinaryWriter& out) const;
};

/// The unfinished mission that a general is tied to.
struct useGeneral {
  int camp = 0;
  int m_levelId = 0;
  int m_levelMode = 0;  ///< The difficulty.

  bool operator==(const useGeneral&) const = default;
};

}  // namespace cvn
