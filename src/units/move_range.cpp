// Movement points, and the tiles that they reach.
#include <array>
#include <unordered_map>

#include "units/battle.h"

namespace cvn {
namespace {

using enum attribute_type;
using enum pieces_type;
using enum skillValueType;
using enum specialTechType;

/// The cost of open ground, and of any tile to a plane.
constexpr int kOpenGroundCost = 15;
/// A piece that costs this much or more fills its tile.
constexpr int kBlockingCost = 1000;
constexpr KindMask kNavigableKinds = kShipKinds | maskOf(pieces_haiyang, piece_chuanwu);

int specialTechPoints(specialTechType skill) {
  return truncated(TechLogic::getSpecialTechVal(skill));
}

int offRoadSaving(const PiecesLogic& mover) {
  for (const specialTechType skill : {activeSkill_Yueye_bubing, activeSkill_YueYe_HuoPao}) {
    if (mover.hasSkill(skill)) return specialTechPoints(skill);
  }
  return 0;
}

/// A set of the six directions around a tile: bit n is the nth clockwise.
using Directions = unsigned;
constexpr Directions kAllDirections = (1u << hex::kSides) - 1;

constexpr Directions turned(Directions set, int sixths) {
  return ((set << sixths) | (set >> (hex::kSides - sixths))) & kAllDirections;
}

/// Where to search on after a step in direction `step`, out of the directions that were `open`.
/// The two tiles beside the step are left out if they could be stepped on directly.
constexpr Directions openAfter(Directions step, Directions open) {
  constexpr int kRight = 1;
  constexpr int kLeft = hex::kSides - 1;
  return kAllDirections & ~turned(open & turned(step, kRight), kRight) &
         ~turned(open & turned(step, kLeft), kLeft);
}

/// The depth-first search for a move range. The order in which it finds tiles decides ties between
/// paths and between the computer's choices. It comes back to a tile many times, so all that
/// depends on the tile alone is worked out once.
class RangeSearch {
 public:
  RangeSearch(const PiecesLogic& mover, TileList& entered, TileList& stops)
      : m_mover(mover),
        m_entered(entered),
        m_stops(stops),
        m_offRoadSaving(offRoadSaving(mover)),
        m_heedsEnemies(!mover.isPlane() && mover.attackedAble() && mover.getMoveDistance() >= 1) {
    for (BoardTile* tile : entered) cellOf(*tile).isEntered = true;
    for (BoardTile* tile : stops) cellOf(*tile).isStop = true;
  }

  void run(BoardTile& start, int points) { spread(cellOf(start), kAllDirections, points, true); }

 private:
  struct Step {
    int cost = 0;  ///< 0 where the mover cannot go.
    bool mayStop = false;
  };
  struct Cell;
  struct Exit {
    Cell* cell = nullptr;
    Directions direction = 0;
  };
  struct Cell {
    BoardTile* tile = nullptr;
    Step step;
    bool isControlled = false;
    bool isEntered = false;
    bool isStop = false;
    bool hasExits = false;
    /// The neighbours that the mover can step on, in row order; the rest have no direction.
    std::array<Exit, hex::kSides> exits{};
    /// For each set of open directions, the most points with which passing through found nothing.
    std::vector<int> fruitlessPoints;
  };

  void spread(Cell& from, Directions open, int points, bool isFirstStep) {
    if (!from.hasExits) findExits(from);
    for (const auto& [cell, direction] : from.exits) {
      if (!(open & direction) || cell->step.cost > points) continue;
      const int left = cell->isControlled ? 0 : points - cell->step.cost;
      if (!enter(*cell, points, left, isFirstStep) || left <= 0) continue;
      if (cell->isStop) {
        spread(*cell, openAfter(direction, open), left, false);
      } else {
        passThrough(*cell, openAfter(direction, open), left);
      }
    }
  }

  /// A tile with a unit on it keeps no record that would turn the search away, and a crowd has
  /// countless ways through it. But what is known only grows, so a way that once led to nothing
  /// never leads to anything with as many points or fewer.
  void passThrough(Cell& cell, Directions open, int points) {
    cell.fruitlessPoints.resize(kAllDirections + 1);
    if (points <= cell.fruitlessPoints[open]) return;
    const int findsBefore = m_finds;
    spread(cell, open, points, false);
    if (m_finds == findsBefore) cell.fruitlessPoints[open] = points;
  }

  /// Records the visit and answers whether to search on from there.
  bool enter(Cell& cell, int points, int left, bool isFirstStep) {
    if (!std::exchange(cell.isEntered, true)) {
      m_entered.push_back(cell.tile);
      ++m_finds;
    }
    int& record = cell.tile->mTempInt;
    if (cell.isStop) {
      if (record >= points || (left <= 0 && !isFirstStep)) return false;
      record = points;
      ++m_finds;
    } else if (cell.step.mayStop) {
      record = left;
      cell.isStop = true;
      m_stops.push_back(cell.tile);
      ++m_finds;
    }
    return true;
  }

  void findExits(Cell& from) {
    const hex::Ring around = hex::clockwise(from.tile->mIdx);
    auto exit = from.exits.begin();
    for (BoardTile* neighbour : from.tile->neighbours()) {
      Cell& cell = cellOf(*neighbour);
      const auto direction = std::ranges::find(around, neighbour->mIdx) - around.begin();
      if (cell.step.cost > 0) *exit++ = {&cell, 1u << direction};
    }
    from.hasExits = true;
  }

  Cell& cellOf(BoardTile& tile) {
    const auto [found, isNew] = m_cells.try_emplace(&tile);
    Cell& cell = found->second;
    if (isNew) {
      cell.tile = &tile;
      cell.step = stepInto(tile);
      cell.isControlled = m_heedsEnemies && cell.step.cost > 0 && isBesideEnemy(tile);
    }
    return cell;
  }

  Step stepInto(const BoardTile& tile) const {
    if (!tile.useable) return {};
    const PiecesLogic* top = tile.top();
    const PiecesLogic* lower = tile.lower();
    if (!top) return m_mover.isNavy() ? Step{} : Step{kOpenGroundCost, true};

    const bool isFilled = top->mPiecesData.mCostMove >= kBlockingCost;
    if (m_mover.isPlane()) return {kOpenGroundCost, !isFilled && !isOffLimits(lower)};
    if (isOffLimits(top) || isOffLimits(lower)) return {};
    if (m_mover.isNavy() && !top->isAnyOf(kNavigableKinds)) return {};
    if (!isFilled) return {std::max(top->mPiecesData.mCostMove - m_offRoadSaving, 1), true};
    if (top->countryIdx != m_mover.countryIdx) return {};
    return {lower ? std::max(lower->mPiecesData.mCostMove, 1) : kOpenGroundCost, false};
  }

  bool isOffLimits(const PiecesLogic* piece) const {
    return piece &&
           std::ranges::count(m_mover.mPiecesData.m_moveLimit, toInt(piece->getPieceType())) > 0;
  }

  /// A step next to an enemy on the ground or at sea ends the move, even next to a hidden one.
  bool isBesideEnemy(const BoardTile& tile) const {
    return std::ranges::any_of(tile.neighbours(), [this](const BoardTile* neighbour) {
      const PiecesLogic* other = neighbour->top();
      return other && other->countryIdx >= 0 && other->countryCamp != m_mover.countryCamp &&
             other->attackedAble() && !other->isPlane();
    });
  }

  const PiecesLogic& m_mover;
  TileList& m_entered;
  TileList& m_stops;
  const int m_offRoadSaving;
  const bool m_heedsEnemies;
  std::unordered_map<const BoardTile*, Cell> m_cells;
  int m_finds = 0;  ///< Counts every change to the lists and the records.
};

}  // namespace

void BoardLogic::getMoveAbleTile(TileList& canMoveTile, TileList& tilelist,
                                 const PiecesLogic& pltarget, BoardTile& tile, int moveDistance) {
  if (moveDistance > 0) RangeSearch(pltarget, canMoveTile, tilelist).run(tile, moveDistance);
}

void PiecesLogic::findMoveRange(BoardTile& from) {
  canmoveTile.clear();
  moveAblePath.clear();
  BoardLogic::getMoveAbleTile(canmoveTile, moveAblePath, *this, from, getMoveDistance());
}

bool PiecesLogic::canMoveTo(const BoardTile* bt) const {
  return contains(moveAblePath, bt);
}

int PiecesLogic::getBaseMoveDistance() const {
  if (teachmove < 0) {
    teachmove = std::max(wholeTechBonus(*this, attribute_type_move, mPiecesData.mMoveDistance), 0);
  }
  return mPiecesData.mMoveDistance + teachmove;
}

int PiecesLogic::getGeneralMoveDis() const {
  float share = 0;
  int points = 0;
  if (const GeneralData* own = general()) {
    share = own->getMoveCoe(m_GeneralLevl) +
            getGeneralSkillVal(attribute_type_move, skillValueType_pecent);
    points = truncated(getGeneralSkillVal(attribute_type_move, skillValueType_num));
  }
  share += auraBonus(*this, skillValueType_pecent, attribute_type_move);
  points += truncated(auraBonus(*this, skillValueType_num, attribute_type_move));
  return points + truncated(share * static_cast<float>(getBaseMoveDistance()) + 0.5f);
}

int PiecesLogic::getMoveDistance() const {
  // An aura that acts on every kind must not set a town or a forest marching.
  if (isGround()) return 0;
  int points = getBaseMoveDistance() + getGeneralMoveDis();
  if (m_workState == workstate::WORK_STATE_FANGWEI) {
    points -= specialTechPoints(activeSkill_MoShiQieHuan);
    if (hasSkill(activeSkill_Penqishi)) points += specialTechPoints(activeSkill_Penqishi);
  }
  return points;
}

}  // namespace cvn
