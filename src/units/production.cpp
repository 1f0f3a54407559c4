// New pieces, their construction, and what buildings yield.
#include "engine/io/log.h"
#include "units/battle.h"

namespace cvn {
namespace {

using enum workstate;

constexpr int kMineLayingRounds = 1;
constexpr int kConstructionRounds = 2;

// The tile pointer must not be null. A mine or a lower piece rules the tile out, and a top piece
// is accepted only if it is one of the dry terrain kinds.
bool isBuildSite(const BoardTile* tile) {
  if (!tile->useable || tile->mine() || tile->lower()) return false;
  return !tile->top() || tile->top()->isAnyOf(kDryTerrainKinds);
}

// A mine only needs a tile without another mine, whatever stands on it. Any other piece needs an
// empty top, or a ground piece on top with the lower place still free.
bool hasRoomFor(const BoardTile& tile, const piecesData& type) {
  if (type.mType == pieces_type::piece_dilei) return !tile.mine();
  return !tile.top() || (tile.top()->isGround() && !tile.lower());
}

void lookForMines(const BoardLogic& board, const PiecesLogic& unit) {
  if (unit.isPlayerCamp() && unit.ClearMineAble()) board.showEnemyMine(unit.tile());
}

}  // namespace

// Shared by the three build methods, which add their own fog, sound and task handling. An unknown
// type or country is logged as an error, while a null or full tile just returns null, so callers
// must check the result.
PiecesLogic* BoardLogic::placeNewPiece(int piecesIdx, int countryIdx, BoardTile* tile) {
  const piecesData* type = GameData.mPiecesData.find(piecesIdx);
  if (!type || !hasCountry(countryIdx)) {
    engine::logError("cannot build piece type {} for country {}", piecesIdx, countryIdx);
    return nullptr;
  }
  if (!tile || !hasRoomFor(*tile, *type)) return nullptr;
  PiecesLogic* piece = PieceManager::createPieces(*type, &node());
  if (!piece) return nullptr;

  piece->setDynamic();
  piece->countryIdx = countryIdx;
  piece->countryCamp = campOf(countryIdx);
  // A new piece counts as having moved and attacked, so it has no action left on the turn it
  // appears.
  piece->m_isMoved = piece->m_isAttack = true;
  piece->enterTile(*tile);
  piece->updateFlag();
  PieceManager::mInstance().addALLPieces(*piece);
  return piece;
}

// Builds on the selected tile. Unlike the overload that takes a tile, it also counts towards the
// build tasks and applies the general's skills.
PiecesLogic* BoardLogic::BuildPieces(int piecesIdx, int countryIdx) {
  PiecesLogic* unit = placeNewPiece(piecesIdx, countryIdx, mCurSelectedTile);
  if (!unit) return nullptr;
  if (unit->isPlayerCamp()) updateXieXiaMiwu(*unit->tile());
  lookForMines(*this, *unit);
  addGeneralSkillFlagByBuild(*unit);
  ++m_BuildNumTask[toInt(unit->getPieceType())];

  // A positive skill value lifts the block set by placeNewPiece, so the unit can act at once.
  if (getvalByGeneralSkill(unit, 0, GeneralSpecialSkillType::GENERAL_SPEICLSKILL_likexingdong) >
      0) {
    unit->m_isMoved = unit->m_isAttack = false;
    // Its commands are shown at once, and depend on its values.
    unit->setUp();
    resetCurrentTile();
  }
  return unit;
}

PiecesLogic* BoardLogic::BuildPieces(int piecesIdx, int countryIdx, BoardTile& tile) {
  PiecesLogic* unit = placeNewPiece(piecesIdx, countryIdx, &tile);
  if (!unit) return nullptr;
  if (unit->isPlayerCamp()) startRoutine(updateBuidPiecesMiWu(&tile));
  lookForMines(*this, *unit);
  return unit;
}

PiecesLogic* BoardLogic::BuildPiecesForShiBing(int piecesIdx, int countryIdx, BoardTile& site) {
  PiecesLogic* work = placeNewPiece(piecesIdx, countryIdx, &site);
  if (!work) return nullptr;
  if (work->isDiLei()) {
    work->MineShowOut();
    playSound("hmk_put_mine");
    if (work->isPlayerCamp()) updateAddDileiMiwu(site);
  } else {
    playSound("hm_build_2");
    if (work->isPlayerCamp()) updateXieXiaMiwu(site);
  }
  return work;
}

// Terrain on top is acceptable only if its type is absent from the m_moveLimit list of the piece
// to be built; any other top piece refuses.
bool BoardLogic::canTileBulid(const BoardTile& tile, const piecesData& pd) {
  const PiecesLogic* top = tile.top();
  return !top ||
         (top->isTerrain() && std::ranges::count(pd.m_moveLimit, toInt(top->getPieceType())) == 0);
}

bool BoardLogic::cheackBuildEnable(const BoardTile& tile) {
  return std::ranges::any_of(tile.neighbours(), isBuildSite);
}

// Rebuilds the list and its markers together from the neighbouring tiles. isCanBuild only searches
// this list, so its answer is as fresh as the last call here.
void PiecesLogic::showBuildAblePath() {
  clearBuildAbleList();
  if (!m_tileObject) return;
  for (BoardTile* neighbour : m_tileObject->neighbours()) {
    if (!isBuildSite(neighbour)) continue;
    canBuild.push_back(neighbour);
    mCanBuildFlag.add(Global.m_buildFlag, *neighbour);
  }
}

bool PiecesLogic::isCanBuild(const BoardTile* tile) const {
  return contains(canBuild, tile);
}

// The builder holds the work state and the link to the structure. For anything but a mine, both
// count 2 rounds and show the work effect; a mine takes 1 round and leaves its own m_createRound
// alone.
void PiecesLogic::startBuilding(PiecesLogic& structure) {
  m_workState = WORK_STATE_BUILDING;
  m_WorkPieces = &structure;
  if (structure.mPiecesIdx == kMineId) {
    m_curWorkRound = kMineLayingRounds;
  } else {
    m_curWorkRound = structure.m_createRound = kConstructionRounds;
    structure.showWorkStateEft();
    showWorkStateEft();
  }
  ++battle().m_BuildNumTask[toInt(structure.getPieceType())];
  m_isMoved = m_isAttack = true;
  unSelected();
}

void PiecesLogic::addBuildRound() {
  // Counts down only during its own country's turn, so one full cycle of turns takes off one
  // round, not one per country.
  if (m_createRound < 1 || countryIdx != battle().m_trunData.m_curRoundCountry) return;
  --m_createRound;
  // One that takes less than two rounds was whole from the start.
  if (mPiecesData.mBuildRound >= 2) addHp(m_allHp / static_cast<float>(mPiecesData.mBuildRound));
  if (m_createRound == 0) hideWorkStateEft();
  updaeWorkStateNum();
}

void PiecesLogic::clearBuildState() {
  if (m_createRound < 1) return;
  m_createRound = 0;
  m_workState = WORK_STATE_NONE;
  hideWorkStateEft();
}

// The position of the kind in m_materials is also the index of its amount: for kinds {2, 5},
// asking for 5 reads amount 1. A kind that is not listed yields 0, and the first match wins if one
// is listed twice.
int PiecesLogic::yieldOf(materials kind) const {
  const std::vector<int>& kinds = mPiecesData.m_materials;
  const auto found = std::ranges::find(kinds, toInt(kind));
  if (found == kinds.end()) return 0;
  return mPiecesData.materialAmount(static_cast<std::size_t>(found - kinds.begin()));
}

}  // namespace cvn
