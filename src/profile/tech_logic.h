#pragma once

#include <span>
#include <vector>

#include "core/enums.h"
#include "core/piece_kinds.h"

namespace cvn {

/// The categories of the piece registry against which a tech can be a bonus, numbered as in the
/// tech table.
enum class TechTarget { None = -1, Soldier, Tank, Gun, Plane, Navy, Defence };

/// What the tech rules need to know of a piece in a battle. `PiecesLogic` implements it.
class TechSubject {
 public:
  struct Nearby {
    int typeId;
    pieces_type kind;
  };

  virtual pieces_type techKind() const = 0;
  /// It belongs to the camp of the player's country. False when there is no battle.
  virtual bool usesPlayerTechs() const = 0;
  /// The techs that the level gives the other camps. Empty when there is no battle.
  virtual std::span<const int> enemyTechs() const = 0;
  /// The registry's list that holds it.
  virtual TechTarget techTarget() const = 0;
  /// The top pieces, of any side, on the board's range fill around its tile; none without a tile.
  virtual std::vector<Nearby> piecesWithin(int range) const = 0;

 protected:
  ~TechSubject() = default;
};

/// What techs add to a piece in battle, or to a kind of piece in the menus. A null piece has no
/// techs, and ids that the table lacks are skipped.
struct TechLogic {
  using TechIds = std::vector<int>;

  static bool isTechHasPiece(KindMask pieceLink, pieces_type pt) { return hasKind(pieceLink, pt); }

  /// The ordinary techs on an attribute of the piece; for `attribute_type_none`, all its techs.
  static TechIds getTech(const TechSubject* pl, attribute_type type);
  /// The same for the selected camp's pieces of a kind, where special techs count too.
  static TechIds getTech(pieces_type pt, attribute_type type);

  /// What the techs add to `baseValue`.
  static float getTechValue(const TechIds& techs, float baseValue);
  /// The sum of the flat values (0) or of the fractions (1).
  static float getTechValue(const TechIds& techs, int valueType);
  static float getTechValue(const TechSubject* pl, attribute_type type, int valueType);

  /// What techs add to an attribute whose value is `baseValue`.
  static float checkBaseTech(const TechSubject* pl, attribute_type type, float baseValue);
  static float checkBaseTech(pieces_type pt, attribute_type type, float baseValue);

  /// Those of the techs that are a bonus against the target. Any `type` but 0 asks for the second
  /// set of categories, numbered from 10.
  static TechIds siftTempIdx(const TechIds& techs, const TechSubject* pltarget, int type);
  /// What the piece's techs add to `baseValue` against the target.
  static float checkTempTech(const TechSubject* pl, const TechSubject* pltarget, float baseValue,
                             int type);

  /// The special skill works for the piece.
  static bool getIsHasSkill(const TechSubject* pl, specialTechType skillType);
  /// The camp owns a tech with that skill, for the piece's kind if a piece is given.
  static bool isPlayerHasSpecialTech(specialTechType type, Camp camp,
                                     const TechSubject* pl = nullptr);
  /// The value of the first tech with that skill.
  static float getSpecialTechVal(specialTechType type);

  /// The buffs that can work on an attribute of the piece.
  static TechIds getLockSurroundTech(const TechSubject* pl, attribute_type type);
  /// The sum of the flat values (0) or of the fractions (1) of the buffs that work now.
  static float getSurroundTechValue(const TechSubject* pl, int valueType, attribute_type type);
};

}  // namespace cvn
