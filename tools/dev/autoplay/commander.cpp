/*
 * Turns what is known of the battle into one turn of orders: generals in the first round, the
 * leader's skill, the army, and then new units with the stock that remains. Decisions rest on
 * m_situation, whose lists go stale with each order, so canGoOn() or look() refreshes them between
 * orders. Units are kept as PieceRef and tested again, because an order may cost the unit itself
 * or decide the battle.
 */
#include "tools/dev/autoplay/commander.h"

#include "profile/player_data.h"
#include "tools/dev/autoplay/recruiting.h"
#include "tools/dev/autoplay/tactics.h"

namespace tools {
namespace {

using namespace cvn;

/// The leader's skill is kept until so many enemies are in sight.
constexpr std::size_t kEnemiesWorthTheSkill = 4;

/// Guns soften a target up, armour breaks it, infantry walks in, and transports tidy up behind.
int placeInOrder(const PiecesLogic& unit) {
  // The hold is asked about first, so even an armed transport goes last. Infantry comes before the
  // range test and stays at 2 whatever its range; of the others, range 3 gives 0 and range 1 gives
  // 1, or 0 for a plane.
  if (unit.mPiecesData.m_loadingCap > 0 || !unit.canBattleAble()) return 3;
  if (unit.occupyAble()) return 2;
  return unit.getAttackDistance() > 1 || unit.isPlane() ? 0 : 1;
}

template <class Test>
TileList neighboursWith(const PiecesLogic& unit, Test isWanted) {
  TileList tiles;
  std::ranges::copy_if(unit.tile()->neighbours(), std::back_inserter(tiles),
                       [&](const BoardTile* tile) {
                         const PiecesLogic* other = tile->top();
                         return other && !other->isGround() && other->isPlayerCountry() &&
                                other->isPlayerControlled() && isWanted(*other);
                       });
  return tiles;
}

}  // namespace

// The look replaces every list in m_situation, so nothing taken from them by reference or iterator
// may be used after this call.
bool Commander::canGoOn(const PiecesLogic* piece) {
  if (battle().isDecided()) return false;
  m_situation.look();
  return piece && piece->tile();
}

void Commander::playTurn() {
  m_situation.look();
  if (battle().m_trunData.m_RoundCount == 1) postGenerals();
  if (m_situation.enemies.size() >= kEnemiesWorthTheSkill) m_controls.useLeaderSkill();
  commandArmy();
  recruit();
}

void Commander::postGenerals() {
  for (const auto& [id, general] : PlayerData.m_Generals) {
    if (general.record()->m_camp != toInt(Global.m_curSelectedCamp) || id == Global.m_leaderIdx)
      continue;
    // A unit that is not free gains 0 and a general goes only to a gain above 0, so he may stay
    // unposted. The 0.1 lets the unit's strength count even where his coefficient for the type is
    // 0. A coefficient of 0.2 with attack 50 and 100 hit points gives 0.3 * 50 * 100 = 1500.
    const auto gain = [&, &candidate = general](const PiecesLogic* unit) {
      const bool isFree =
          unit->GeneralIdx() < 0 && unit->canBattleAble() && unit->getMoveDistance() > 0;
      return isFree ? (candidate.getCoeByType(unit->getPieceType()) + 0.1f) * unit->getBaseAtk() *
                          unit->m_allHp
                    : 0;
    };
    const auto best = std::ranges::max_element(m_situation.army, {}, gain);
    if (best != m_situation.army.end() && gain(*best) > 0) m_controls.giveGeneral(**best, id);
  }
}

// Those who can strike go first, and then the rest, each group from the front to the rear.
void Commander::commandArmy() {
  struct Entry {
    // Tuples compare from left to right and false sorts before true, so {false, 1, 90} goes before
    // {true, 0, 15}: a strike outweighs the place in the order, and that outweighs the distance.
    std::tuple<bool, int, float> rank;
    PieceRef unit;
  };
  std::vector<Entry> order;
  for (PiecesLogic* unit : m_situation.army) {
    const Routes routes = routesFor(*unit, m_situation);
    const bool strikes = planFor(*unit, m_situation, routes).target != nullptr;
    order.push_back({{!strikes, placeInOrder(*unit), routes.estimateFrom(*unit->tile())}, unit});
  }
  std::ranges::stable_sort(order, {}, &Entry::rank);
  for (const Entry& entry : order) command(entry.unit);
  // What the later ones have uncovered or cleared away is a second chance for the earlier ones.
  for (const Entry& entry : order) command(entry.unit);
}

void Commander::command(const PieceRef& unit) {
  // A unit that has only moved, or only struck, is taken up again, which gives the second pass of
  // commandArmy() something to do.
  if (!unit || (unit->m_isMoved && unit->m_isAttack) || !canGoOn(unit)) return;
  serveNeighbours(unit);

  const Routes routes = routesFor(*unit, m_situation);
  Plan plan = planFor(*unit, m_situation, routes);
  if (plan.stop != unit->tile()) {
    m_controls.move(*unit, *plan.stop);
    if (!canGoOn(unit)) return;
    serveNeighbours(unit);
    landCargo(unit);
    if (!canGoOn(unit)) return;
    // With m_isMoved set the planner weighs only the cell the unit now stands on, so this picks a
    // target among enemies the move may have uncovered, never a second move.
    plan = planFor(*unit, m_situation, routes);
  } else {
    landCargo(unit);
  }

  if (plan.target) return m_controls.attack(*unit, *plan.target);
  const TileList mines = BoardLogic::getSurroundEnemyMineTiles(*unit->tile(), unit->countryCamp);
  if (!mines.empty() && !unit->m_isAttack && unit->ClearMineAble()) {
    m_controls.order(*unit, Global.CMD_TAG_DILEI, {mines.front()});
  }
}

void Commander::serveNeighbours(const PieceRef& unit) {
  if (unit->isNavy() && unit->loadAble()) {
    TileList boarding = neighboursWith(*unit, [&](const PiecesLogic& other) {
      return !other.m_isdroping && isStranded(other, m_situation);
    });
    // Capacity 3 with 2 aboard leaves room for 1, so only the first of those waiting is sent. With
    // no room the list is empty and order() does nothing.
    const auto room =
        static_cast<std::size_t>(unit->mPiecesData.m_loadingCap - unit->getCurZhuangzaiNum());
    boarding.resize(std::min(boarding.size(), room));
    m_controls.order(*unit, Global.CMD_TAG_ZHUANGZAI, boarding);
    m_situation.look();
  } else if (unit->canBuji()) {
    m_controls.order(*unit, Global.CMD_TAG_BUJI,
                     neighboursWith(*unit, [](const PiecesLogic& other) {
                       return !other.isPlane() && wantsSupplies(other);
                     }));
  }
}

void Commander::landCargo(const PieceRef& ship) {
  while (canGoOn(ship) && !ship->m_zhuangzai.empty()) {
    const piecesData& cargo = ship->m_zhuangzai.back()->mPiecesData;
    Goals objectives;
    for (const PiecesLogic* objective : m_situation.objectives)
      addRing(objectives, *objective->tile(), 0, 1, 0);
    const Routes inland(cargo, objectives);
    const TileList shore = battle().getXiezaiTiles(*ship->tile(), true);
    // Cells without a way cost infinity, so if even the cheapest does not lead to an objective, no
    // other does and the cargo stays aboard.
    const auto best = std::ranges::min_element(
        shore, {}, [&](const BoardTile* tile) { return inland.costFrom(*tile); });
    if (best == shore.end() || !inland.leadFrom(**best)) return;
    // Without this count a refused order would leave the hold as it is and the loop would never
    // end.
    const int aboard = ship->getCurZhuangzaiNum();
    m_controls.order(*ship, Global.CMD_TAG_XIEXIA, {*best});
    if (ship && ship->getCurZhuangzaiNum() == aboard) throw Failure("a transport would not unload");
  }
}

void Commander::recruit() {
  if (battle().isDecided()) return;
  m_situation.look();
  // A copy, because canGoOn() below rebuilds ownBuildings during the loop.
  Pieces sites = m_situation.ownBuildings;
  const Pieces& aims = m_situation.isDefence ? m_situation.wards : m_situation.objectives;
  std::ranges::stable_sort(sites, {}, [&](const PiecesLogic* site) {
    int nearest = std::numeric_limits<int>::max();
    for (const PiecesLogic* aim : aims)
      nearest = std::min(nearest, stepsBetween(*site->tile(), *aim->tile()));
    return nearest;
  });

  for (PiecesLogic* site : sites) {
    if (!canGoOn(site)) return;
    if (!site->canProductAble() || !site->isPlayerCountry() || !site->isPlayerControlled() ||
        site->tile()->top() != site)
      continue;
    if (const piecesData* type = chooseRecruit(*site, m_situation)) {
      m_controls.produce(*site, *type,
                         type->isSanBing() ? chooseDropZone(*site, *type, m_situation) : nullptr);
    }
  }
}

}  // namespace tools
