/*
 * Keeps the pieces of a battle in one main list, a second list without terrain and one list per
 * category, and answers queries by filtering them. The lists hold plain pointers and own nothing;
 * `m_isRegistered` on the piece records membership and must change together with them. `enter` and
 * `leave` are the two places that do so for a single piece. `createPieces` makes an object without
 * registering it, and `removePiece` detaches a piece from everything before its node is destroyed.
 */
#include "units/piece_manager.h"

#include <iterator>

#include "engine/io/log.h"
#include "engine/scene/prefab.h"
#include "units/battle.h"
#include "units/pieces_child_data.h"

namespace cvn {
namespace {

using enum pieces_type;

constexpr std::string_view kLevelBundle = "mission_level";
constexpr KindMask kVehicleKinds = kArmourKinds | kindBit(pieces_huojianche);

// Copies the matches in list order, so results keep the order in which pieces were registered, and
// callers may change the registry while walking them.
template <class Predicate>
PieceManager::Pieces those(const PieceManager::Pieces& pieces, Predicate predicate) {
  PieceManager::Pieces matches;
  std::ranges::copy_if(pieces, std::back_inserter(matches), predicate);
  return matches;
}

// Prefers the bundle the level has already loaded and opens the common one otherwise. When that
// fails the result is an empty prefab, which `createPieces` reports.
engine::Prefab templateOf(const piecesData& type) {
  if (Global.m_levelAsset) return Global.m_levelAsset->prefab(type.mPrefabPath);
  const auto bundle = engine::Bundle::open(kLevelBundle);
  return bundle ? bundle->prefab(type.mPrefabPath) : engine::Prefab();
}

/// The player advances from the left, on some maps from the right, and the enemy looks his way.
void faceTheFront(PiecesLogic& piece) {
  // On a normal map the player's side looks right and the others look left; `mScaleX == -1` swaps
  // both. Player pieces that cannot move, and ships, keep the facing of their template.
  if (piece.isGround() || piece.isDiLei()) return;
  const LevelData* level = Global.currentLevel();
  const bool fromTheRight = level && level->mScaleX == -1;
  if (!piece.isPlayerCamp()) {
    piece.face(!fromTheRight);
  } else if (piece.mPiecesData.mMoveDistance >= 1 && !piece.isNavy()) {
    piece.face(fromTheRight);
  }
}

}  // namespace

std::unique_ptr<PieceManager> PieceManager::m_instance;

PieceManager& PieceManager::mInstance() {
  if (!m_instance) m_instance = std::make_unique<PieceManager>();
  return *m_instance;
}

void PieceManager::Destory() {
  if (!m_instance) return;
  // Pieces can outlive the registry. Were the flag left set, `addPieces` would turn them away from
  // the next one.
  for (PiecesLogic* piece : m_instance->mPiecedata) piece->m_isRegistered = false;
  m_instance.reset();
}

void PieceManager::addPieces(PiecesLogic& pl) {
  if (pl.m_isRegistered) {
    engine::logInfo("addPieces mPiecesLogic already contains pl.");
    return;
  }
  mInstance().enter(pl);
}

void PieceManager::addALLPieces(PiecesLogic& pl) {
  if (pl.m_isRegistered) return;
  // The tile has to be known before the position, which `restingPlace` takes from it. A piece for
  // which no tile is found is registered where it is.
  if (!pl.tile() && Global.mBoardLogic) pl.m_tileObject = battle().getTileDataByPieces(pl);
  if (pl.tile()) pl.node().setPosition(pl.restingPlace(*pl.tile()));
  enter(pl);
}

// Adds without looking for duplicates, so callers check `m_isRegistered` first. The category
// depends on the piece's type, which must stay the same until `leave` looks it up again.
void PieceManager::enter(PiecesLogic& pl) {
  pl.m_isRegistered = true;
  mPiecedata.push_back(&pl);
  if (!pl.isTerrain()) m_nonTerrain.push_back(&pl);
  if (Pieces* category = getTargetType(pl)) category->push_back(&pl);
  faceTheFront(pl);
}

void PieceManager::leave(PiecesLogic& pl) {
  // Clearing the flag here makes a second call do nothing, as when `forget` follows `removePiece`
  // for the same piece.
  if (!std::exchange(pl.m_isRegistered, false)) return;
  std::erase(mPiecedata, &pl);
  std::erase(m_nonTerrain, &pl);
  if (Pieces* category = getTargetType(pl)) std::erase(*category, &pl);
}

void PieceManager::forget(PiecesLogic& pl) {
  // Tests `m_instance` directly, since `mInstance()` would create a new registry just to remove a
  // piece from it.
  if (m_instance) m_instance->leave(pl);
}

PiecesLogic* PieceManager::createPieces(const piecesData& pd, engine::Node* parent) {
  const engine::Prefab prefab = pd.mPrefabPath.empty() ? engine::Prefab() : templateOf(pd);
  if (!prefab) {
    engine::logError("the piece type {} has no template \"{}\"", pd.mIdx, pd.mPrefabPath);
    return nullptr;
  }
  engine::Node& object = prefab.instantiate(parent);
  auto* piece = object.get<PiecesLogic>();
  // An object that is already marked for destruction counts as a failure too. It is destroyed here
  // so that a failed call leaves nothing in the scene.
  if (!piece || object.isDoomed()) {
    engine::logError("the template \"{}\" holds no piece", pd.mPrefabPath);
    object.destroy();
    return nullptr;
  }
  // Several types may share one template.
  if (piece->mPiecesIdx != pd.mIdx) {
    piece->mPiecesIdx = pd.mIdx;
    piece->mPiecesData = pd;
  }
  return piece;
}

void PieceManager::removePiece(PiecesLogic* pl, float t) {
  if (!pl) {
    engine::logError("PieceManager.removePiece error the param pl must be not null");
    return;
  }
  // The flag stops a second removal and also recursion back into this piece. Cargo goes next,
  // while the carrier is still registered, and without the delay `t`: it vanishes at once even if
  // the carrier's node lingers.
  if (std::exchange(pl->m_isRemoved, true)) return;
  while (PiecesLogic* cargo = pl->popZhuangzaiList()) removePiece(cargo);
  // A piece without a tile may be riding in another one, so it is struck from the cargo lists;
  // otherwise its carrier would keep a pointer to it.
  if (!pl->tile()) {
    for (PiecesLogic* carrier : m_nonTerrain) std::erase(carrier->m_zhuangzai, pl);
  }

  BoardLogic::removeSight(*pl);
  pl->updateUnitCounters();
  pl->dropOverlays();
  if (pl->m_pieceChildData) pl->m_pieceChildData->atkEftComplete();
  pl->leaveTile();
  if (!getTargetType(*pl)) engine::logInfo("棋子属性为空");
  leave(*pl);

  // The registry has let go of the piece by now, so a delayed node is no longer found by any
  // lookup while it waits to disappear.
  if (t > 0) {
    pl->node().destroyAfter(t);
  } else {
    pl->node().destroy();
  }
}

// The first match wins, so the order decides for a piece that fits several tests. Null means that
// it has no category and stands in the general lists alone.
PieceManager::Pieces* PieceManager::getTargetType(const PiecesLogic& pl) {
  if (pl.isBubing()) return &mSolider;
  if (pl.isAnyOf(kVehicleKinds)) return &mTank;
  if (pl.isAnyOf(kTowedGunKinds)) return &mPao;
  if (pl.isPlane()) return &mPlane;
  if (pl.isNavy()) return &mNavy;
  if (pl.isAnyOf(kSettlementKinds)) return &mCityBulid;
  if (pl.isBuildPiece()) return &mDefenceBulid;
  if (pl.isDiLei()) return &mdileiBuild;
  if (pl.isAnyOf(kResourceKinds)) return &mMine;
  return nullptr;
}

PiecesLogic* PieceManager::getPieces(int index) const {
  if (index < 0 || index >= getPiecesCount()) return nullptr;
  return mPiecedata[static_cast<std::size_t>(index)];
}

int PieceManager::PiecesLogicIdx(const PiecesLogic* pl) const {
  const auto found = std::ranges::find(mPiecedata, pl);
  return found == mPiecedata.end() ? -1 : static_cast<int>(found - mPiecedata.begin());
}

PiecesLogic* PieceManager::getPlayerByGuid(int guid) const {
  const auto found = std::ranges::find(mPiecedata, guid, &PiecesLogic::m_guid);
  return found == mPiecedata.end() ? nullptr : *found;
}

PieceManager::Pieces PieceManager::getPieceDatasWithType(pieces_type type, int camp) const {
  // Terrain is missing from `m_nonTerrain`, so the long list is searched just for terrain kinds.
  // The tile test leaves out cargo.
  return those(hasKind(kTerrainKinds, type) ? mPiecedata : m_nonTerrain, [=](const PiecesLogic* p) {
    return p->tile() && p->is(type) && (camp < 0 || p->countryCamp == camp);
  });
}

int PieceManager::getUnUsedUniteNum() const {
  // Counts what still waits for the player's orders: units he has handed to the computer, mines
  // and cargo do not hold up his turn.
  return static_cast<int>(std::ranges::count_if(m_nonTerrain, [](const PiecesLogic* p) {
    return p->showsCanAct() && p->tile() && !p->isDiLei() && !p->m_isPlayerAi &&
           p->isPlayerCountry();
  }));
}

PieceManager::Pieces PieceManager::getPlayerPiecesData() const {
  return those(m_nonTerrain,
               [](const PiecesLogic* p) { return p->canBattleAble() && p->isPlayerCamp(); });
}

PieceManager::Pieces PieceManager::getPlayerNoInHide() const {
  return those(m_nonTerrain, [](const PiecesLogic* p) {
    return p->canBattleAble() && !p->m_ishide && !p->isPlayerCamp();
  });
}

}  // namespace cvn
