/*
 * Keeps a piece's slot on its tile, its side, its hit points and its experience, and answers what
 * the tech rules ask of it. A tile has a top slot, a lower one for what the top piece stands on,
 * and one for a mine; enterTile and leaveTile keep these in step with m_tileObject. A change of
 * side also moves the piece between the counters of Global. For a piece that stands for a troop,
 * getTroopData leads to the profile, where its experience and share of health are stored.
 */
#include "units/pieces_logic.h"

#include "profile/player_data.h"
#include "units/battle.h"

namespace cvn {

using enum attribute_type;
using enum skillValueType;

void PiecesLogic::enterTile(BoardTile& tile) {
  m_tileObject = &tile;
  if (isDiLei()) {
    tile.mObjPiece3 = this;
    return;
  }
  if (PiecesLogic* below = tile.top()) {
    tile.mObjPiece2 = below;
    below->resetDepth();
  }
  tile.mObjPiece = this;
}

void PiecesLogic::leaveTile() {
  BoardTile* tile = std::exchange(m_tileObject, nullptr);
  if (!tile) return;
  if (tile->mine() == this) tile->mObjPiece3 = nullptr;
  // This has to come before the top slot is refilled from the lower one; otherwise a piece that
  // held both slots would be put back on top.
  if (tile->lower() == this) tile->mObjPiece2 = nullptr;
  if (tile->top() != this) return;
  tile->mObjPiece = std::exchange(tile->mObjPiece2, nullptr);
  if (PiecesLogic* uncovered = tile->top()) uncovered->resetDepth();
}

PiecesLogic* PiecesLogic::ground() const {
  PiecesLogic* lower = m_tileObject ? m_tileObject->lower() : nullptr;
  return lower == this ? nullptr : lower;
}

bool PiecesLogic::isPlayerCountry() const {
  return Global.mBoardLogic && countryIdx == battle().m_CurrentPlayerCountry;
}

bool PiecesLogic::isPlayerCamp() const {
  return Global.mBoardLogic && countryCamp == battle().playerCamp();
}

troopData* PiecesLogic::getTroopData() const {
  return m_troopId >= 0 ? PlayerData.getTroopData(m_troopId) : nullptr;
}

void PiecesLogic::addTroopBattleNum() const {
  if (troopData* troop = getTroopData()) ++troop->m_battleNum;
}

int* PiecesLogic::unitCounter() const {
  // Generals and auras come and go, so only its own movement decides whether it is a unit.
  const bool isUnit = !isDiLei() && canBattleAble() && getBaseMoveDistance() > 0;
  if (!isUnit || isOnBattleView || m_isRemoved) return nullptr;
  // Every unit outside the player's camp counts as an enemy, while allied countries and the
  // player's units under the computer's control are in neither counter.
  if (!isPlayerCamp()) return &Global.m_curEnemyNum;
  return isPlayerCountry() && !m_isPlayerAi ? &Global.m_curPlayerUnitNum : nullptr;
}

void PiecesLogic::updateUnitCounters() {
  enterCounter(unitCounter());
}

void PiecesLogic::enterCounter(int* counter) {
  // Leaving the old counter before entering the new one makes a repeated call harmless: a count of
  // 5 goes to 4 and back to 5.
  if (m_countedIn) --*m_countedIn;
  m_countedIn = counter;
  if (m_countedIn) ++*m_countedIn;
}

void PiecesLogic::changeSide(int country, int camp) {
  countryIdx = country;
  countryCamp = camp;
  dropOverlays();
  updateFlag();
  if (m_isSetUp) showOwnerMarks();
  updateUnitCounters();
  for (PiecesLogic* cargo : m_zhuangzai) cargo->changeSide(country, camp);
}

void PiecesLogic::addHp(float v) {
  // Only the upper end is capped: 90 of 100 hit points plus 20 gives 100.
  m_curHp = std::min(m_curHp + v, m_allHp);
  updateHpPecent();
  storeTroopHealth();
}

void PiecesLogic::storeTroopHealth() const {
  if (troopData* troop = getTroopData()) troop->m_hp_pecent = health();
}

void PiecesLogic::addExp(int num) {
  const int oldLevel = m_level;
  if (troopData* troop = getTroopData()) {
    troop->Exp = troop->Exp + num;
    m_level = troop->Level();
  } else {
    m_exp += num;
    m_level = Global.getJunJieLevelByExp(m_exp);
  }
  if (mPiecesData.mMoveDistance <= 0) return;
  showLevel();
  if (m_level > oldLevel) playSound("hmk_levelup");
}

// The flat bonuses are summed before the aura's share multiplies them: 4 from the table, 1 from
// techs and 1 from auras make 6, which a share of 1 doubles to 12.
int PiecesLogic::getShiyeVal() const {
  const int range = mPiecesData.mShiye +
                    wholeTechBonus(*this, attribute_type_shiye, mPiecesData.mShiye) +
                    truncated(auraBonus(*this, skillValueType_num, attribute_type_shiye));
  return range * (truncated(auraBonus(*this, skillValueType_pecent, attribute_type_shiye)) + 1);
}

std::span<const int> PiecesLogic::enemyTechs() const {
  if (!Global.mBoardLogic) return {};
  return battle().m_enemyTech;
}

TechTarget PiecesLogic::techTarget() const {
  PieceManager& registry = PieceManager::mInstance();
  // The position found is cast to TechTarget, so this order must match the values of that enum.
  const std::array categories = {&registry.mSolider, &registry.mTank, &registry.mPao,
                                 &registry.mPlane,   &registry.mNavy, &registry.mDefenceBulid};
  const auto found = std::ranges::find(categories, registry.getTargetType(*this));
  if (!m_isRegistered || found == categories.end()) return TechTarget::None;
  return static_cast<TechTarget>(found - categories.begin());
}

std::vector<TechSubject::Nearby> PiecesLogic::piecesWithin(int range) const {
  TileList tiles;
  if (m_tileObject) BoardLogic::getSurroundTileIdxs(tiles, *m_tileObject, range);
  std::vector<Nearby> pieces;
  for (const BoardTile* near : tiles) {
    if (const PiecesLogic* top = near->top())
      pieces.push_back({top->mPiecesIdx, top->getPieceType()});
  }
  return pieces;
}

}  // namespace cvn
