// How a piece comes into play.
#include "core/game_loader.h"
#include "core/object_pool.h"
#include "engine/io/log.h"
#include "engine/motion/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "profile/player_data.h"
#include "units/battle.h"
#include "units/pieces_child_data.h"

namespace cvn {
namespace {

using enum attribute_type;
using enum pieces_type;
using enum specialTechType;

constexpr const char* kDefaultAttackEffect = "atkEft_pao";
constexpr int kSpareAttackEffects = 3;
constexpr int kIncendiaryRounds = 99;
constexpr float kIncendiaryDamage = 10;

void bringIntoView(const PiecesLogic& piece) {
  // A move already under way keeps its goal, so a request made while the camera is moving is
  // dropped.
  if (!battleCamera().isCameraMoving()) battleCamera().CameraMove(piece.node().position());
}

bool isInForest(const BoardTile& tile) {
  // Both slots count, because a unit that enters the tile pushes the trees into the lower one.
  const auto isForest = [](const PiecesLogic* p) { return p && p->is(pieces_type_senlin); };
  return isForest(tile.top()) || isForest(tile.lower());
}

}  // namespace

void PiecesLogic::describe(engine::Schema& schema) {
  Component::describe(schema);
  schema.field("mPiecesIdx", &PiecesLogic::mPiecesIdx)
      .field("isFriend", &PiecesLogic::isFriend)
      .field("isOnBattleView", &PiecesLogic::isOnBattleView)
      .field("m_level", &PiecesLogic::m_level)
      .field("m_AIName", &PiecesLogic::m_AIName)
      .field("m_AINameDefence", &PiecesLogic::m_AINameDefence)
      .field("m_isCanAiAtk", &PiecesLogic::m_isCanAiAtk)
      .field("m_atkAnimaName", &PiecesLogic::m_atkAnimaName)
      .field("m_atkEft", &PiecesLogic::m_atkEft)
      .field("m_fireTransform", &PiecesLogic::m_fireTransform)
      .field("m_badges", &PiecesLogic::m_badges)
      .field("m_HpPecent", &PiecesLogic::m_HpPecent)
      .field("m_flagSprite", &PiecesLogic::m_flagSprite)
      .field("m_lowOilFlag", &PiecesLogic::m_lowOilFlag)
      .field("m_lowBulletFlag", &PiecesLogic::m_lowBulletFlag)
      .field("m_troopFlag", &PiecesLogic::m_troopFlag)
      .field("m_generalFlag", &PiecesLogic::m_generalFlag)
      .field("m_levelFlag", &PiecesLogic::m_levelFlag);
  // What the figures of a close-up fight take over from the unit.
  schema.copied(&PiecesLogic::countryIdx)
      .copied(&PiecesLogic::countryCamp)
      .copied(&PiecesLogic::m_allHp)
      .copied(&PiecesLogic::m_curHp);
}

// The type table is loaded on demand when it is still empty. The piece then copies its row; for a
// type that the table lacks, the error is logged and the node destroyed.
void PiecesLogic::onCreate() {
  if (GameData.mPiecesData.empty()) GameLoader::initData();
  m_myRender = node().get<engine::SpriteRenderer>();
  m_skelAnimation = node().get<engine::Skeleton>();
  m_pieceChildData = node().get<PiecesChildData>();
  if (m_atkEft.empty()) m_atkEft = kDefaultAttackEffect;
  if (const piecesData* record = GameData.mPiecesData.find(mPiecesIdx)) {
    mPiecesData = *record;
  } else {
    engine::logError("the piece {} names the unknown type {}", node().name(), mPiecesIdx);
    node().destroy();
  }
}

void PiecesLogic::onDestroy() {
  PieceManager::forget(*this);
}

void PiecesLogic::setUp() {
  // A removed piece returns before the flag is touched. Otherwise the first call marks the piece
  // as set up, even if one of the returns below ends it early, so onStart does nothing after an
  // explicit call.
  if (m_isRemoved || std::exchange(m_isSetUp, true)) return;
  if (isOnBattleView) {
    showFiguresOnly();
    return;
  }
  // A level that is being edited has no battle to enter.
  if (!Global.mBoardLogic) return;

  // This has to be known before updateUnitCounters, since unitCounter leaves out the player's
  // units that the computer plays.
  if (isFriend) m_isPlayerAi = true;
  if (isdynamic) m_guid = m_maxpGuid++;
  if (is(pieces_troop)) {
    deployTroop();
    return;
  }
  takeValues();
  takePlace();
  setUpLooks();
  updateUnitCounters();
  if (Global.m_loadDataFromFile && isPlayerCountry() &&
      (is(pieces_type_town) || is(piece_chuanwu))) {
    bringIntoView(*this);
  }
}

/// A troop slot makes way for the troop that the player has brought for it, if any.
void PiecesLogic::deployTroop() {
  // A name without a slot gives -1, which is taken as slot 0 and keeps the index below from going
  // negative.
  const int slot = std::max(troopSlotOf(node().name()), 0);
  if (slot == 0) bringIntoView(*this);
  // The tile is noted first, because a removed piece no longer has one.
  BoardTile* place = m_tileObject;
  PieceManager::mInstance().removePiece(this);

  const int troopId = Global.m_troopIdxInGame[static_cast<std::size_t>(slot)];
  const troopData* troop = troopId >= 0 ? PlayerData.getTroopData(troopId) : nullptr;
  if (!troop || !place) return;
  PiecesLogic* unit =
      battle().BuildPieces(troop->PiecesIdx(), battle().m_CurrentPlayerCountry, *place);
  if (!unit) return;
  unit->m_isMoved = unit->m_isAttack = false;
  // addTroopBattleNum finds the troop through m_troopId, so the id has to be set before the call.
  unit->m_troopId = troopId;
  unit->addTroopBattleNum();
}

void PiecesLogic::takeValues() {
  // A waiting save record is applied here. Without one, a piece marked m_isFromserialized keeps
  // the values it has, and any other starts fresh.
  if (m_isNeedLoadserializedData) {
    executeSerialized();
  } else if (!m_isFromserialized) {
    takeFreshValues();
  }
  if (!isGround() &&
      (hasSkill(activeSkill_RanShaoDan_ZhanDouJi) || hasSkill(activeSkill_RanShaoDan_huoPao))) {
    m_ranShaoBullet = kIncendiaryRounds;
    // A piece that is burning keeps the damage of its own fire, which is held in the same field.
    if (!m_isRanShao) m_ranshaoVal = kIncendiaryDamage;
  }
  // Adding nothing still derives the level anew from the experience, which for a troop lies in the
  // profile.
  if (m_troopId >= 0 || m_exp > 0) addExp(0);
  if (m_GeneralId >= 0) setGeneral(m_GeneralId);
}

// A 0 in the table leaves that maximum as it was. The troop's bonus is a percentage of the hit
// points with techs included: 200 from the table, 20 from techs and a bonus of 10 give 220 + 22 =
// 242.
void PiecesLogic::computeMaxima() {
  const piecesData& type = mPiecesData;
  if (type.mHp != 0) m_allHp = type.mHp + techBonus(*this, attribute_type_hp, type.mHp);
  if (const troopData* troop = getTroopData()) {
    m_allHp += m_allHp * troop->getHpBufferValue() / 100;
  }
  if (type.m_oilCap != 0) {
    m_allOil = type.m_oilCap + wholeTechBonus(*this, attribute_type_maxOil, type.m_oilCap);
  }
  if (type.m_bulletCap != 0) {
    m_allBullet = type.m_bulletCap + wholeTechBonus(*this, attribute_type_bullet, type.m_bulletCap);
  }
}

void PiecesLogic::takeFreshValues() {
  if (isdynamic) PieceManager::mInstance().addALLPieces(*this);
  computeMaxima();
  const troopData* troop = getTroopData();
  // A troop starts with the share of health kept in its profile: a maximum of 242 at a share of
  // 0.5 gives 121.
  m_curHp = troop ? m_allHp * troop->m_hp_pecent : m_allHp;
  if (m_createRound > 0) {
    m_curHp =
        std::min(foundationHitPoints(m_allHp, mPiecesData.mBuildRound, m_createRound), m_allHp);
  }
  m_curOil = m_allOil;
  m_curBullet = m_allBullet;

  // Seasoned crews of fixed guns make up for their immobility.
  if (m_level != 0 && mPiecesData.mMoveDistance <= 0 && canBattleAble()) ++m_level;
  // The cap comes after the extra level, so a fixed gun already at kMaxUnitLevel gains nothing
  // from it.
  m_level = is(pieces_type_fangkongzhengdi) ? 0 : std::clamp(m_level, 0, kMaxUnitLevel);
  // The experience is set to match the level, because addExp derives the level from the experience
  // again.
  m_exp = Global.expByJunJieLevel(m_level);
}

void PiecesLogic::takePlace() {
  // A unit that a scripted event brings in is gliding to its place.
  if (m_tileObject && !engine::tween::isTweening(node())) {
    node().setPosition(restingPlace(*m_tileObject));
  }
  resetDepth();
}

void PiecesLogic::setUpLooks() {
  if (canBattleAble()) GameobjectPool::getIntance().addPools(m_atkEft, kSpareAttackEffects);
  face(facesLeft());
  updateFlag();
  updateHpPecent();
  showTroopBadge();
  showOwnerMarks();
  showFlame(m_isRanShao);
  showWorkStateEft();

  if (isDiLei()) {
    m_isRendered = isPlayerCountry();
    if (m_tileObject && isInForest(*m_tileObject)) setDileiApha();
  }
  // A piece outside the player's camp starts hidden only if it can move, so immobile ones in the
  // fog are not hidden here.
  if (battle().isUpdateMiWuInit() && m_tileObject && !isPlayerCamp() &&
      BoardLogic::isInMiWu(*m_tileObject) && getMoveDistance() > 0) {
    m_ishide = true;
  }
  showVisibility();
}

}  // namespace cvn
