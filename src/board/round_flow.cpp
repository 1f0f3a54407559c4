// A round is the player's turn and then the computer's pass over everything else. Only the player's
// country and the one after it ever get a turn start.

#include <algorithm>

#include "board/battle_screen.h"
#include "board/board_logic.h"
#include "board/prices.h"
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/global.h"
#include "profile/player_data.h"
#include "units/piece_manager.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

using enum GeneralSpecialSkillType;
using enum materials;

constexpr float kVipShare = 0.5f;

constexpr float kBeforeFirstCrashSeconds = 0.3f;
constexpr float kCameraToCrashSeconds = 0.6f;
constexpr float kCrashTextSeconds = 1.5f;
constexpr float kWreckSeconds = 0.15f;
constexpr float kBetweenCrashesSeconds = 1;

/// The upkeep of every piece at the start of one country's turn.
class Upkeep {
 public:
  Upkeep(BoardLogic& board, int country)
      : m_board(board), m_country(country), m_isRepeat(board.isfirstTrunInLoadFile) {}

  // Goes over all pieces, not just the country's own. On a continued turn, building progress,
  // recovery, fuel use, morale and burning are left out, while income, supplies and the readiness
  // marks are worked out again.
  void run() {
    const bool hasSkillExpired = countLeaderSkillDown();
    // A copy, since a piece may burn to death on the way.
    for (PiecesLogic* piece : PieceManager::Pieces(PieceManager::mInstance().mPiecedata)) {
      if (piece->isRemoved()) continue;
      if (hasSkillExpired) piece->removeGeneralSkillBufIcon();
      if (!m_isRepeat) piece->addBuildRound();
      if (piece->countryIdx == m_country) {
        keepUp(*piece);
      } else {
        piece->showCanAct(false);
      }
      if (m_isRepeat) continue;
      payMorale(*piece);
      if (burnsNow(*piece)) piece->tickBurning();
    }
    // Cleared after the loop, since payMorale reads them for piece after piece and the next turn
    // must not pay them again.
    m_board.m_playerShiqi = 0;
    m_board.m_enemyShiqi = 0;
  }

  bool hasStronghold = false;
  /// The player's units that stand where they can buy supplies.
  std::vector<PieceRef> customers;

 private:
  bool isPlayersTurn() const { return m_country == m_board.m_CurrentPlayerCountry; }

  int skillValue(const PiecesLogic* piece, int base, GeneralSpecialSkillType skill) const {
    return static_cast<int>(m_board.getvalByGeneralSkill(piece, static_cast<float>(base), skill));
  }

  /// True when the skill has just run out.
  bool countLeaderSkillDown() {
    int& roundsLeft = m_board.m_curGeneralRound;
    if (!isPlayersTurn() || roundsLeft < 1 || m_isRepeat) return false;
    // The count skips 0 at its end: 2 becomes 1, then 1 becomes -1. The negative value tells run()
    // that the skill has just expired, and from then on the test for less than 1 stops the
    // countdown.
    roundsLeft = roundsLeft == 1 ? -1 : roundsLeft - 1;
    battleScreen().updateSkillPanelData();
    return roundsLeft < 0;
  }

  void keepUp(PiecesLogic& piece) {
    hasStronghold |= piece.isAnyOf(kStrongholdKinds);
    // Income is counted on a continued turn too, because the save holds the stock from before it
    // was added.
    m_board.addgold += incomeFrom(piece, piece.getProductedGold());
    m_board.addsteel += incomeFrom(piece, piece.getProductedSteel());
    m_board.addoil += incomeFrom(piece, piece.getProductedOil());

    if (!m_isRepeat) piece.upkeepWorkState();
    piece.updaeWorkStateNum();
    piece.m_isdroping = false;
    if (piece.m_moveflag && !piece.m_isPlayerAi) makeReady(piece);
    if (!m_isRepeat) recover(piece);
    if (piece.isAnyOf(kSettlementKinds)) supplyGarrison(piece);
    // While the round count is 0 no fuel is burnt; startPlayerTurn raises the count only after
    // this upkeep. Recovery comes earlier, so fuel regained there counts before a plane is found
    // empty.
    if (piece.isPlane() && m_board.m_trunData.m_RoundCount >= 1) burnFuel(piece);
  }

  /// Each bonus is truncated on its own.
  int incomeFrom(const PiecesLogic& piece, int yield) const {
    const auto base = static_cast<float>(yield);
    const float tech =
        TechLogic::checkBaseTech(&piece, attribute_type::attribute_type_cityResource, base);
    // The VIP and technology shares are summed before the cut to an integer; only the skill's
    // share is cut separately. A yield of 25 with shares of 12.5 and 2.5 gives 25 + 15 = 40 before
    // the skill, where separate cuts would give 39.
    return yield + static_cast<int>(BoardLogic::checkVipResourceImp(base) + tech) +
           skillValue(nullptr, yield, GENERAL_SPEICLSKILL_fengshuo);
  }

  /// A piece that cannot move counts as moved, and has something to do only with a target.
  static void makeReady(PiecesLogic& piece) {
    bool canAct = true;
    if (piece.getMoveDistance() < 1) {
      piece.m_isMoved = true;
      piece.m_isAttack = false;
      if (piece.tile()) {
        piece.getAttackAbleList(*piece.tile());
        canAct = piece.getNearsetAtkTarget() != nullptr;
      }
    } else if (piece.m_createRound >= 1) {
      // Marked as having done both, so showCanAct gets false. A piece that cannot move does not
      // reach this test.
      piece.m_isMoved = piece.m_isAttack = true;
    }
    piece.showCanAct(canAct && !(piece.m_isMoved && piece.m_isAttack));
  }

  void recover(PiecesLogic& piece) const {
    piece.checkRecover();
    const int rounds = skillValue(&piece, piece.getAllBullet(), GENERAL_SPEICLSKILL_huifu);
    if (rounds > 0) piece.addBullet(rounds);
    const int fuel = skillValue(&piece, piece.getAllOil(), GENERAL_SPEICLSKILL_huifu);
    if (fuel > 0) piece.addOil(fuel);
  }

  /// The computer's units are refilled for nothing; the player's buy, and only ships at a dock.
  void supplyGarrison(const PiecesLogic& building) {
    const BoardTile* tile = building.tile();
    // A building serves only the unit above it, so one that fills the top slot itself has nobody
    // to supply.
    PiecesLogic* unit = tile && tile->lower() == &building ? tile->top() : nullptr;
    if (!unit || unit->countryIdx != m_country) return;
    if (!isPlayersTurn()) {
      unit->fullOil();
      unit->fullBullet();
    } else if (!building.is(pieces_type::piece_chuanwu) || unit->isNavy()) {
      // Served later by startPlayerTurn, after this turn's income has reached the stock.
      customers.emplace_back(unit);
    }
  }

  void burnFuel(PiecesLogic& plane) {
    if (!m_isRepeat) plane.costOil();
    // Tested on a continued turn as well: the fuel is already spent, but setCountryTurn has
    // emptied the list and it must be filled again.
    if (plane.getCurOil() < 1) m_board.m_dropPlanes.emplace_back(&plane);
  }

  void payMorale(PiecesLogic& piece) const {
    if (!piece.isPlayerCamp()) return piece.addShiqi(m_board.m_enemyShiqi);
    piece.addShiqi(skillValue(&piece, 0, GENERAL_SPEICLSKILL_tigaoshiqi));
    piece.addShiqi(m_board.m_playerShiqi);
  }

  // On the player's turn only pieces of the player's country burn. On the computer's turn its own
  // country's do, and with them the pieces flagged m_isPlayerAi and the rest of that country's
  // camp, since the remaining countries get no turn start.
  bool burnsNow(const PiecesLogic& piece) const {
    if (piece.countryIdx == m_country) return true;
    return !isPlayersTurn() &&
           (piece.m_isPlayerAi || piece.countryCamp == m_board.campOf(m_country));
  }

  BoardLogic& m_board;
  const int m_country;
  /// The turn is continued from a save, whose pieces have had this upkeep already.
  const bool m_isRepeat;
};

/// As much as the stock pays for.
void sellSupplies(BoardLogic& board, PiecesLogic& unit) {
  int& money = board.stock(materials_qian);
  int& oil = board.stock(materials_oil);
  // Integer division leaves the money for a part of a round unspent: a unit short of 8 rounds with
  // 130 in stock gets 130 / 20 = 6, pays 120 and leaves 10.
  const int rounds = std::min(unit.getBulletBujiNum(), money / kMoneyPerRound);
  const int fuel = std::min(unit.getOilBujiNum(), oil);
  unit.addBullet(rounds);
  unit.addOil(fuel);
  money -= rounds * kMoneyPerRound;
  oil -= fuel;
}

void crash(BoardLogic& board, PiecesLogic& plane) {
  // The loss is recorded first, before the troop's strength is set to zero and the piece is
  // removed.
  board.recordLoss(plane);
  if (troopData* troop = plane.getTroopData()) troop->m_hp_pecent = 0;
  plane.showDeadEft();
  plane.showToastText(GameData.text("key_trs_rlbz"), kCrashTextSeconds);
  AudioManager::playAudio("hmk_explosive");
  PieceManager::mInstance().removePiece(&plane, kWreckSeconds);
  battleScreen().updateSurplusNum();
}

}  // namespace

// Past the last country it starts over: with countries 0 to 2, country 2 is followed by 0.
int BoardLogic::nextCountry() const {
  const int next = m_trunData.m_curRoundCountry + 1;
  return hasCountry(next) ? next : 0;
}

// Starts one country's turn in a fixed order. The income totals and the list of falling planes are
// reset, the upkeep fills them, the player or the computer takes over, and then the planes still
// without fuel are dealt with. Nothing happens once the battle is decided.
void BoardLogic::setCountryTurn(int cvalue) {
  if (isDecided()) return;
  CheckNeedReduceMiwu();
  addgold = addsteel = addoil = 0;
  m_trunData.m_curRoundCountry = cvalue;
  m_trunData.m_curRoundCounterCamp = campOf(cvalue);
  m_dropPlanes.clear();

  Upkeep upkeep(*this, cvalue);
  upkeep.run();

  const bool isPlayersTurn = cvalue == m_CurrentPlayerCountry;
  if (isPlayersTurn) {
    startPlayerTurn(upkeep.hasStronghold, upkeep.customers);
  } else {
    handOverToComputer();
  }
  // startPlayerTurn loses the battle for a player without a stronghold, so the outcome is asked
  // for again.
  if (isDecided()) return;

  for (BoardTile* tile : m_tiles) updateBaoweiShiqi(*tile, false);
  // A plane that could buy fuel flies on. The player watches the others crash.
  std::erase_if(m_dropPlanes, [](const PieceRef& plane) {
    return plane->isRemoved() || plane->getCurOil() >= 1;
  });
  if (!isPlayersTurn) {
    // The computer's planes go at once and without a crash effect, while the player's stay in
    // m_dropPlanes for dropPlaneEffect. The exchange empties the member before the first removal.
    for (const PieceRef& plane : std::exchange(m_dropPlanes, {})) {
      PieceManager::mInstance().removePiece(plane);
    }
  }
  // Cleared only now, because both Upkeep and startPlayerTurn had to see it.
  isfirstTrunInLoadFile = false;
}

void BoardLogic::startPlayerTurn(bool hasStronghold, const std::vector<PieceRef>& customers) {
  refreshNoMove();
  // The save holds the pieces after their upkeep, but the round and the stock from before it.
  if (!isfirstTrunInLoadFile) saveToFile();
  Global.m_isAiContral = false;
  Global.m_clearInput = false;
  Global.m_skipAIEft = false;
  Global.m_skipAIEftTmp = false;
  // Raised after the save: a save made at 2 is loaded with 2, and the continued turn raises it to
  // 3 just as the uninterrupted one did.
  ++m_trunData.m_RoundCount;
  if (!hasStronghold) {
    lose();
    return;
  }

  stock(materials_qian) += addgold;
  stock(materials_steel) += addsteel;
  stock(materials_oil) += addoil;
  // Income goes in first, then comes the event and last the purchases, so units can spend what
  // this turn brought. A customer that is gone by then is passed over.
  fireTurnEvent();
  for (const PieceRef& unit : customers) {
    if (!unit->isRemoved()) sellSupplies(*this, *unit);
  }
  battleScreen().updateMaterials();
  battleScreen().DisAiFlag();
  battleScreen().showPauseButton();
}

// The round counter goes up even when the battle is decided and the panel stays closed.
void BoardLogic::openTurnPanel() {
  if (!isDecided()) battleScreen().showTurnPanel(addgold, addsteel, addoil);
  mCurSelectedTile = nullptr;
  ++Global.m_roundInGame;
}

void BoardLogic::handOverToComputer() {
  if (mCurSelectedTile) mCurSelectedTile->mObjTile->tileUnSelected();
  battleScreen().showAiFlag();
  UpdateFlags(m_trunData.m_curRoundCountry);
  startComputerPass();
  battleScreen().showCommandBar(false);
  mSelectedFlag->setActive(false);
}

void BoardLogic::startComputerPass() {
  Global.m_isAiContral = true;
  Global.m_curPiecesAiIdx = -1;
  Global.m_curPiecesAiIsEnding = true;
  Global.m_clearInput = true;
}

// Changes whose turn it is, not just the flag: country and camp are both set, and a country that
// does not exist is replaced by the player's.
void BoardLogic::UpdateFlags(int cvalue) {
  const int country = hasCountry(cvalue) ? cvalue : m_CurrentPlayerCountry;
  m_trunData.m_curRoundCountry = country;
  m_trunData.m_curRoundCounterCamp = campOf(country);
  battleScreen().setAiFlag(flagOf(country));
}

// Adds to the list without clearing it first.
void BoardLogic::getPlayerAiPieceLogic(std::vector<PieceRef>& list) const {
  for (PiecesLogic* piece : PieceManager::mInstance().mPiecedata) {
    if (piece->m_isPlayerAi &&
        (piece->countryIdx == m_CurrentPlayerCountry || piece->countryCamp == playerCamp())) {
      list.emplace_back(piece);
    }
  }
}

// Returns the bonus alone, not the total: a base of 25 gives 12.5, or 0 without VIP.
float BoardLogic::checkVipResourceImp(float baseValue) {
  return PlayerData.m_isVip ? kVipShare * baseValue : 0;
}

// Takes over the list at once, so a second call finds it empty. Input stays blocked until the last
// plane has been handled. A plane may be removed during the waits, so it is tested again right
// before its crash.
engine::Routine BoardLogic::dropPlaneEffect(bool firstwaite) {
  const std::vector<PieceRef> planes = std::exchange(m_dropPlanes, {});
  const auto isFlying = [](const PieceRef& plane) { return plane && !plane->isRemoved(); };
  battleScreen().showInputBlocker(true);
  if (firstwaite && !planes.empty()) co_await engine::Seconds{kBeforeFirstCrashSeconds};
  for (const PieceRef& plane : planes) {
    if (!isFlying(plane)) continue;
    battleCamera().CameraMove(plane->node().position());
    co_await engine::Seconds{kCameraToCrashSeconds};
    if (isFlying(plane)) crash(*this, *plane);
    co_await engine::Seconds{kBetweenCrashesSeconds};
  }
  battleScreen().showInputBlocker(false);
}

}  // namespace cvn
