// Paratroopers: armed at a building, and paid for when they land.
#include "ai/product_ai.h"
#include "board/prices.h"
#include "engine/motion/skeleton.h"
#include "units/battle.h"

namespace cvn {
namespace {

using enum GeneralSpecialSkillType;

// Relative to the target tile, because the effect is created as a child of its node.
constexpr engine::Vec3 kLandingPlace{0, 0, -4.5f};

bool isDropZone(const BoardTile* tile) {
  const PiecesLogic* top = tile->top();
  if (!tile->useable || tile->lower()) return false;
  return !top || (top->isTerrain() && !top->is(pieces_type::pieces_haiyang));
}

}  // namespace

bool PiecesLogic::canProductAble() const {
  return isAnyOf(kSettlementKinds) && node().get<ProductAI>();
}

// Drop zones share moveAblePath with ordinary movement, so the movement display is taken down
// before the list is filled.
void PiecesLogic::showCanKongTou() {
  disMoveAblePath();
  if (m_tileObject) {
    BoardLogic::getKongTouArea(moveAblePath, Global.m_kongTouDistance, *m_tileObject);
  }
  showFlyAblePath();
}

void PiecesLogic::showFlyAblePath() {
  mFlyFlag.clear();
  for (const BoardTile* zone : moveAblePath) mFlyFlag.add(Global.m_flyFlag, *zone);
}

void PiecesLogic::disFlyAblePath() {
  clearMoveAbleList();
  disAloneMoveAblePath();
  mFlyFlag.clear();
}

// The filter runs over the whole list, including tiles that the caller had put in it before.
void BoardLogic::getKongTouArea(TileList& tilelist, int distance, const BoardTile& tile) {
  getAttackAbleTile(tilelist, tile, distance);
  std::erase_if(tilelist, std::not_fn(isDropZone));
}

// Nothing is paid or built yet: the record waits in m_airDropData until landParatroopers uses it.
void BoardLogic::excuteKongTou(const piecesData& pd) {
  if (!mCurSelectedTile || !mCurSelectedTile->top()) return;
  m_airDropData = pd;
  mCurSelectedTile->top()->showCanKongTou();
  m_curCmd = Global.CMD_TAG_KONGTOU;
  battleScreen().showBackButton(true);
  battleScreen().showEndTurnButton(false);
}

engine::Routine BoardLogic::showAirDropEftDelay(BoardTile* target, float dt) {
  co_await engine::Seconds{dt};
  engine::Node* canopies = instantiatePrefab(Global.m__eftSanbing, &target->node());
  // Without the effect there is no completed signal to wait for, so the landing follows at once.
  if (!canopies) {
    landParatroopers(*target);
    co_return;
  }
  canopies->setLocalPosition(kLandingPlace);
  playOnce(*canopies).completed.connect(this, [this, canopies, target] {
    canopies->destroy();
    landParatroopers(*target);
  });
}

void BoardLogic::landParatroopers(BoardTile& tile) {
  releaseInput();
  clearCmd();
  clearCurCmd();
  battleScreen().showEndTurnButton(true);

  // BuildPieces is not handed the tile; the selection marks it for the call and is cleared
  // straight after.
  mCurSelectedTile = &tile;
  PiecesLogic* unit = BuildPieces(m_airDropData.mIdx, m_CurrentPlayerCountry);
  clearSelected();
  if (!unit) return;
  // Charged after the null check, so a unit that could not be built costs nothing.
  pay(*this, priceOf(*this, m_airDropData));
  battleScreen().updateMaterials();
  if (getvalByGeneralSkill(unit, 1, GENERAL_SPEICLSKILL_kongjiangjianshe) > 0) {
    unit->m_isMoved = unit->m_isAttack = false;
  }
  // It needs its hit points before it can step on a mine.
  unit->setUp();
  battleScreen().updateSurplusNum();
  // Passing the tile as both attacker and hurter makes attackingPiece choose the mine.
  if (tile.hasEnemyDeiLei(unit->countryCamp)) excuteZaoYuZhanAtk(tile, tile);
}

}  // namespace cvn
