/*
 * Decides where a unit should stop and what it should strike from there. routesFor() picks the aim
 * of its journey, such as a depot or the front, and planFor() scores each cell within reach as
 * ground value less danger less distance to that aim, plus the best attack from the cell. All
 * terms are in money, so they can be weighed against each other. Both need a Situation looked at
 * since the last order, and the routes must have been built for the same unit.
 */
#include "tools/dev/autoplay/tactics.h"

namespace tools {
namespace {

using namespace cvn;

// Pieces are weighed in money. The shares below are of the acting unit's own worth.

constexpr float kLeastWorth = 150;
constexpr float kObjectiveWorth = 1200;
constexpr float kKillShare = 0.5f;
constexpr float kCounterWeight = 0.55f;
// A unit worth 400 gives up 18 for each open step that separates it from its goal, and twice that
// at full urgency.
constexpr float kStepShare = 0.045f;
constexpr float kCaptureWorth = 120;
constexpr float kBlockingShare = 0.25f;
constexpr float kRetreatHealth = 0.25f;
/// A unit on land turns back for fuel only when the depot is within so many moves.
constexpr float kLongestDetour = 3;
constexpr int kBoardingRange = 3;

float worthOf(const PiecesLogic& piece) {
  return std::max(kLeastWorth, static_cast<float>(piece.mPiecesData.mCoastMoney));
}

bool isFerry(const PiecesLogic& unit) {
  return unit.isNavy() && unit.mPiecesData.m_loadingCap > 0;
}

/// How much of the fire that could reach it the unit reckons with.
float cautionOf(const PiecesLogic& unit, const Situation& situation) {
  if (situation.isWard(&unit)) return 4;
  if (isFerry(unit)) return 0.08f;
  if (!unit.canBattleAble()) return 0.8f;
  const float caution = unit.getAttackDistance() > 1 ? 0.35f : 0.16f;
  return caution * (1 - 0.7f * situation.urgency);
}

/// A visible enemy, with what it would do to the planning unit.
struct Threat {
  const BoardTile* tile;
  int reach;
  float loss;
};

class Planner {
 public:
  Planner(PiecesLogic& unit, const Situation& situation, const Routes& routes)
      : m_unit(unit),
        m_situation(situation),
        m_routes(routes),
        m_worth(worthOf(unit)),
        m_caution(cautionOf(unit, situation)) {
    for (const PiecesLogic* enemy : situation.enemies) {
      if (!canHit(enemy->mPiecesData, unit)) continue;
      // Towed guns are counted from where they stand. Others reach their open-ground steps plus
      // range: 50 points give 3 steps, and with range 2 a reach of 5.
      const int stride = enemy->isAnyOf(kTowedGunKinds)
                             ? 0
                             : enemy->mPiecesData.mMoveDistance / static_cast<int>(kStepCost);
      m_threats.push_back({enemy->tile(), stride + enemy->getAttackDistance(),
                           expectedLoss(*enemy, unit, enemy->health())});
    }
  }

  Plan best() {
    // Staying is the plan to beat, and the only one for a unit that has moved or cannot pay for a
    // move.
    Plan best = planAt(*m_unit.tile());
    if (m_unit.m_isMoved || !m_unit.cheackMoveByOil()) return best;
    TileList entered;
    TileList stops;
    BoardLogic::getMoveAbleTile(entered, stops, m_unit, *m_unit.tile(), m_unit.getMoveDistance());
    for (BoardTile* stop : stops) {
      if (const Plan plan = planAt(*stop); plan.value > best.value) best = plan;
    }
    return best;
  }

 private:
  Plan planAt(BoardTile& stop) const {
    const bool stays = &stop == m_unit.tile();
    const float stepWorth = kStepShare * m_worth * (1 + m_situation.urgency) / kStepCost;
    const float ground = groundValue(stop) - dangerAt(stop) -
                         stepWorth * m_routes.estimateFrom(stop) + (stays ? 1.0f : 0.0f);
    // The plan without a target sets the mark, so an attack that would cost more than it gains is
    // left out.
    Plan plan{&stop, nullptr, ground};
    if (m_unit.m_isAttack || !m_unit.cheackAttackByBullet() ||
        (!stays && !m_unit.canFireAfterMoving()))
      return plan;

    // The game's own range, which goes around peaks rather than over them.
    const PiecesLogic::Tiles range = m_unit.rangeFrom(stop);
    for (const PiecesLogic* enemy : m_situation.enemies) {
      if (!contains(range, enemy->tile()) || !m_unit.canTarget(*enemy->tile())) continue;
      const int steps = stepsBetween(stop, *enemy->tile());
      if (const float value = ground + attackValueOn(*enemy, steps); value > plan.value)
        plan = {&stop, enemy->tile(), value};
    }
    return plan;
  }

  float attackValueOn(const PiecesLogic& enemy, int steps) const {
    const bool isInTheWay =
        m_situation.isObjective(&enemy) || m_situation.isObjective(enemy.ground());
    const float worth = worthOf(enemy) + (isInTheWay ? kObjectiveWorth : 0);
    const float loss = std::min(expectedLoss(m_unit, enemy, m_unit.health()), enemy.m_curHp);
    // Wounds count for more the nearer they bring the kill, which makes units join their fire.
    const float left = (enemy.m_curHp - loss) / enemy.m_allHp;
    // Take a worth of 300 and a loss of 40 with 100 points at full health. From 100 points, left
    // is 0.6 and the gain 300 * 0.4 * 1.4 = 168; from 60 points, left is 0.2 and the gain 216.
    const float gain = worth * loss / enemy.m_allHp * (2 - left);
    // A kill adds half the worth and skips the part below, since the dead do not answer.
    if (left <= 0) return gain + kKillShare * worth;
    if (steps > enemy.getAttackDistance() || steps < enemy.mPiecesData.m_minAtkDis ||
        !canHit(enemy.mPiecesData, m_unit))
      return gain;

    // The target answers with the health it has left, so a heavy blow also lowers the risk.
    const float counter = kCounterAttackShare * expectedLoss(enemy, m_unit, left);
    const float risk = (m_situation.isWard(&m_unit) ? m_caution : kCounterWeight) * m_worth;
    return gain - risk * (counter >= m_unit.m_curHp ? 2 : counter / m_unit.m_allHp);
  }

  float dangerAt(const BoardTile& stop) const {
    float loss = 0;
    for (const auto& [tile, reach, hit] : m_threats) {
      // An enemy that falls just short may still get there by road.
      const int margin = stepsBetween(stop, *tile) - reach;
      // One step out of reach leaves a quarter of the hit, two steps an eighth.
      loss += margin <= 0 ? hit : hit / static_cast<float>(4 * margin);
    }
    // For a ward the sum is not capped, so each further enemy adds to the danger even past its
    // death.
    const float lost = m_situation.isWard(&m_unit) ? loss
                                                   : std::min(loss, m_unit.m_curHp) *
                                                         (loss >= m_unit.m_curHp ? 2.0f : 1.0f);
    const PiecesLogic* mine = stop.mine();
    const bool isMined = mine && !mine->isPlayerCamp() && mine->isRenderShow() && !m_unit.isPlane();
    return m_worth * (m_caution * lost / m_unit.m_allHp + (isMined ? kBlockingShare : 0));
  }

  float groundValue(const BoardTile& stop) const {
    const PiecesLogic* building = buildingOn(stop);
    if (!building) return 0;
    if (!building->isPlayerCamp()) {
      const float prize = m_situation.isObjective(building) ? kObjectiveWorth : 0;
      // Only those who can occupy gain here; any other unit would block the capture, so an
      // objective costs it 1200.
      return m_unit.occupyAble() ? prize + kCaptureWorth : -prize;
    }
    const bool isVital = m_situation.isWard(building) ||
                         (building->isAnyOf(kStrongholdKinds) && strongholdCount() == 1);
    // A unit on a threatened building keeps it from being taken, which is worth 1200 for a ward or
    // the last stronghold and 60 otherwise.
    if (m_situation.isThreatened(*building)) return isVital ? kObjectiveWorth : kCaptureWorth / 2;
    const bool isInUse = m_routes.costFrom(stop) <= 0 || m_situation.isWard(building);
    // A unit on top stops production, as recruit() passes over a covered building, so it is
    // charged a quarter of its worth.
    return building->canProductAble() && !isInUse ? -kBlockingShare * m_worth : 0;
  }

  long strongholdCount() const {
    return std::ranges::count_if(m_situation.ownBuildings, [](const PiecesLogic* own) {
      return own->isAnyOf(kStrongholdKinds);
    });
  }

  PiecesLogic& m_unit;
  const Situation& m_situation;
  const Routes& m_routes;
  const float m_worth;
  const float m_caution;
  std::vector<Threat> m_threats;
};

Goals depotsFor(const PiecesLogic& unit, const Situation& situation) {
  // Strong enough to keep a unit there until it has been refilled.
  constexpr float kPull = -20 * kStepCost;
  Goals depots;
  for (const PiecesLogic* building : situation.ownBuildings) {
    // A depot with another unit on top is of no use now; the unit's own place counts, so it stays
    // while it refills.
    const PiecesLogic* top = building->tile()->top();
    if (building->isPlayerCountry() && building->isAnyOf(kSettlementKinds) &&
        (top == building || top == &unit) &&
        building->is(pieces_type::piece_chuanwu) == unit.isNavy()) {
      depots.push_back({building->tile(), kPull});
    }
  }
  return depots;
}

std::optional<Routes> wayToDepot(const PiecesLogic& unit, const Situation& situation) {
  const Goals depots = depotsFor(unit, situation);
  Routes routes(unit.mPiecesData, depots);
  if (!routes.leadFrom(*unit.tile())) return std::nullopt;

  // Taking the shared handicap off gives the bare way: (-120 + 300) / 60 = 3 moves. A way exists,
  // so depots has a front, and routesFor() has ruled out a move distance below 1.
  const float moves = std::ceil((routes.costFrom(*unit.tile()) - depots.front().handicap) /
                                static_cast<float>(unit.getMoveDistance()));
  // At 3 moves and a thirst of 10, a land unit counts as dry at 40 or less and a plane at 50 or
  // less.
  const int thirst = unit.mPiecesData.mCostGongOil;
  // Going on for a turn makes the way back a move longer, and costs a move itself.
  const bool isDry = unit.m_allOil > 0 && unit.m_curOil < unit.m_allOil &&
                     static_cast<float>(unit.m_curOil) <=
                         static_cast<float>(thirst) * (moves + (unit.isPlane() ? 2.0f : 1.0f));
  const bool isSpent = unit.canBattleAble() && !unit.cheackAttackByBullet();
  const bool isBeaten = unit.health() < kRetreatHealth && situation.urgency < 0.6f;
  // A spent unit or a dry plane goes back however far it is; the rest only within kLongestDetour.
  if (isSpent || (isDry && unit.isPlane()) || ((isDry || isBeaten) && moves <= kLongestDetour))
    return routes;
  return std::nullopt;
}

Goals beside(const Pieces& pieces, const std::function<bool(const PiecesLogic&)>& isWanted) {
  Goals goals;
  for (const PiecesLogic* piece : pieces) {
    if (isWanted(*piece)) addRing(goals, *piece->tile(), 1, 1, 0);
  }
  return goals;
}

Goals ferryGoals(const PiecesLogic& ship, const Situation& situation) {
  const bool isEmpty = ship.m_zhuangzai.empty();
  Goals passengers = beside(situation.army, [&](const PiecesLogic& unit) {
    return ship.loadAble() &&
           (isEmpty || stepsBetween(*unit.tile(), *ship.tile()) <= kBoardingRange) &&
           isStranded(unit, situation);
  });
  if (isEmpty || Routes(ship.mPiecesData, passengers).leadFrom(*ship.tile())) return passengers;

  const piecesData& cargo = ship.m_zhuangzai.back()->mPiecesData;
  const Routes inland(cargo, situation.frontFor(cargo));
  Goals beaches;
  for (const BoardTile* shore : battle().tiles()) {
    if (!inland.leadFrom(*shore) || (shore->top() && !shore->top()->isGround())) continue;
    // Neighbours that are not water do no harm, as Routes drops cells the ship cannot enter. Half
    // the inland cost means that a ship sails up to 4 open steps further to spare its cargo 8.
    for (const BoardTile* water : shore->neighbours())
      beaches.push_back({water, inland.costFrom(*shore) / 2});
  }
  return beaches;
}

Goals goalsFor(const PiecesLogic& unit, const Situation& situation) {
  const auto isComrade = [&](const PiecesLogic& other) {
    return &other != &unit && other.canBattleAble() && !other.isPlane() &&
           other.isNavy() == unit.isNavy();
  };
  // Earlier aims win, and a ward keeps to its comrades before all else. Berths, units in need and
  // the front are passed over when there are none.
  if (situation.isWard(&unit) && (situation.isDefence || !unit.canBattleAble()))
    return beside(situation.army, isComrade);
  if (isFerry(unit)) return ferryGoals(unit, situation);
  if (isStranded(unit, situation)) {
    Goals berths = beside(situation.army,
                          [](const PiecesLogic& ship) { return isFerry(ship) && ship.loadAble(); });
    if (!berths.empty()) return berths;
  }
  if (unit.canBuji()) {
    Goals needy = beside(situation.army, [&](const PiecesLogic& other) {
      return isComrade(other) && wantsSupplies(other);
    });
    if (!needy.empty()) return needy;
  }
  if (unit.canBattleAble()) {
    if (Goals front = situation.frontFor(unit.mPiecesData); !front.empty()) return front;
  }
  return beside(situation.army,
                [&](const PiecesLogic& other) { return isComrade(other) && other.m_allOil > 0; });
}

}  // namespace

bool wantsSupplies(const PiecesLogic& unit) {
  // Below a third: 33 of 100 asks for supplies, 34 does not. A unit without a tank or magazine
  // compares 0 with 0 and never asks for that.
  return 3 * unit.m_curOil < unit.m_allOil || 3 * unit.m_curBullet < unit.m_allBullet;
}

bool isStranded(const PiecesLogic& unit, const Situation& situation) {
  if (!unit.mPiecesData.isLandForce() || unit.getMoveDistance() < 1 || situation.isDefence)
    return false;
  Goals objectives;
  for (const PiecesLogic* objective : situation.objectives)
    addRing(objectives, *objective->tile(), 0, 1, 0);
  // The cells around an objective count as well, so a unit that can come beside it is not
  // stranded.
  return !objectives.empty() && !Routes(unit.mPiecesData, objectives).leadFrom(*unit.tile());
}

Routes routesFor(const PiecesLogic& unit, const Situation& situation) {
  // No goals make each cell as near as another, and wayToDepot() is spared a division by zero.
  if (unit.getMoveDistance() < 1) return {unit.mPiecesData, {}};
  if (auto way = wayToDepot(unit, situation)) return std::move(*way);
  return {unit.mPiecesData, goalsFor(unit, situation)};
}

Plan planFor(PiecesLogic& unit, const Situation& situation, const Routes& routes) {
  return Planner(unit, situation, routes).best();
}

}  // namespace tools
