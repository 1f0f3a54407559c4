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

/// The depth-first search for a move range. It comes back to a tile many times, so all that
/// depends on the tile alone is worked out once. The order in which it finds tiles decides ties
/// between paths and between the computer's choices.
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

  void run(const BoardTile& start, int points) {
    spread(neighboursOf(start), points, Ring{}, true);
  }

 private:
  struct Cell;
  /// Neighbours in row order; null where there is none to step on.
  using Ring = std::array<Cell*, hex::kSides>;

  struct Step {
    int cost = 0;  ///< 0 where the mover cannot go.
    bool mayStop = false;
  };
  struct Cell {
    BoardTile* tile = nullptr;
    Step step;
    bool isEntered = false;
    bool isStop = false;
    std::optional<bool> isControlled;
    std::optional<Ring> neighbours;
  };

  void spread(Ring ahead, int points, const Ring& ignored, bool isFirstStep) {
    // What could be reached from the tile before is not worth a detour.
    for (Cell*& cell : ahead) {
      if (std::ranges::find(ignored, cell) != ignored.end()) cell = nullptr;
    }
    for (Cell* cell : ahead) {
      if (!cell || cell->step.cost > points) continue;
      const int left = isControlled(*cell) ? 0 : points - cell->step.cost;
      if (enter(*cell, points, left, isFirstStep) && left > 0) {
        if (!cell->neighbours) cell->neighbours = neighboursOf(*cell->tile);
        spread(*cell->neighbours, left, ahead, false);
      }
    }
  }

  /// Records the visit and answers whether to search on from there.
  bool enter(Cell& cell, int points, int left, bool isFirstStep) {
    if (!std::exchange(cell.isEntered, true)) m_entered.push_back(cell.tile);
    int& record = cell.tile->mTempInt;
    if (cell.isStop) {
      if (record >= points || (left <= 0 && !isFirstStep)) return false;
      record = points;
      return true;
    }
    record = left;
    cell.isStop = cell.step.mayStop;
    if (cell.isStop) m_stops.push_back(cell.tile);
    return true;
  }

  Ring neighboursOf(const BoardTile& tile) {
    Ring ring{};
    auto place = ring.begin();
    for (BoardTile* neighbour : tile.neighbours()) {
      if (Cell& cell = cellOf(*neighbour); cell.step.cost > 0) *place++ = &cell;
    }
    return ring;
  }

  Cell& cellOf(BoardTile& tile) {
    const auto [found, isNew] = m_cells.try_emplace(&tile);
    if (isNew) found->second = {.tile = &tile, .step = stepInto(tile)};
    return found->second;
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
  bool isControlled(Cell& cell) const {
    if (!m_heedsEnemies) return false;
    if (!cell.isControlled) {
      cell.isControlled = std::ranges::any_of(cell.tile->neighbours(), [this](const BoardTile* n) {
        const PiecesLogic* other = n->top();
        return other && other->countryIdx >= 0 && other->countryCamp != m_mover.countryCamp &&
               other->attackedAble() && !other->isPlane();
      });
    }
    return *cell.isControlled;
  }

  const PiecesLogic& m_mover;
  TileList& m_entered;
  TileList& m_stops;
  const int m_offRoadSaving;
  const bool m_heedsEnemies;
  std::unordered_map<const BoardTile*, Cell> m_cells;
};

}  // namespace

void BoardLogic::getMoveAbleTile(TileList& canMoveTile, TileList& tilelist,
                                 const PiecesLogic& pltarget, const BoardTile& tile,
                                 int moveDistance) {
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
