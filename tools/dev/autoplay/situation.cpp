/*
 * Gathers what the player may know of the battle and turns it into goals for Routes. look() sorts
 * the pieces before it reads the tasks, because readTask() draws on foreignBuildings. frontFor()
 * then states every wish as a handicap, where a lower one pulls harder, and leaves the choice to
 * the route costs. The lists hold plain pointers and must be refreshed after orders; only
 * m_lastSeen passes from one look to the next.
 */
#include "tools/dev/autoplay/situation.h"

namespace tools {

using namespace cvn;

namespace {

using enum BoardLogic::GameMianTask;

constexpr int kCaptureReach = 5;
/// How near to a ward its defenders stand, and how near an enemy must come to draw them out.
constexpr int kGuardRing = 2;
constexpr int kSortieRange = 4;

// Handicaps, in steps: an objective draws units from further away than a chance encounter does.
constexpr float kEnemyHandicap = 3 * kStepCost;
// At the start, a foreign building 2 open steps away counts 30 + 105 = 135, as much as a goal
// without handicap 9 steps away.
constexpr float kSpoilsHandicap = 7 * kStepCost;
constexpr float kSearchHandicap = 12 * kStepCost;

void addFiringPlaces(Goals& goals, const piecesData& type, const BoardTile& target,
                     float handicap) {
  // The floor of 1 keeps the target's own cell out, and sends a type without a range next to it.
  addRing(goals, target, std::max(type.m_minAtkDis, 1), std::max(type.mAttackDistance, 1),
          handicap);
}

void readTask(const BoardLogic::GameTaskData& task, Situation& situation) {
  const bool protects = task.m_taskType == GameMianTask_protectedTargets ||
                        task.m_taskType == GameMianTask_protectedTargetsAll;
  for (PiecesLogic* piece : task.m_objList) {
    if (!piece || !piece->tile()) continue;
    if (protects) situation.wards.push_back(piece);
    // A protected target outside the player's camp lands in both lists: it has to be taken and
    // then held.
    if (!piece->isPlayerCamp()) situation.objectives.push_back(piece);
  }
  situation.isHunt |= task.m_taskType == GameMianTask_clearEnemy;
  if (task.m_taskType == GameMianTask_occupyAllCity || task.m_taskType == GameMianTask_clearEnemy) {
    // The towns to take may be listed as the task's targets already.
    std::ranges::copy_if(situation.foreignBuildings, std::back_inserter(situation.objectives),
                         [&](const PiecesLogic* building) {
                           return building->is(pieces_type::pieces_type_town) &&
                                  !situation.isObjective(building);
                         });
  }
  // Without a turn limit neither isDefence nor urgency changes; with one, round 6 of 20 gives an
  // attack an urgency of 0.3.
  if (task.m_TurnNum <= 0) return;
  situation.isDefence |= protects;
  if (!protects) {
    situation.urgency =
        static_cast<float>(battle().m_trunData.m_RoundCount) / static_cast<float>(task.m_TurnNum);
  }
}

}  // namespace

// Assigning a new Situation clears all lists and flags together, so a field added later needs no
// reset here.
void Situation::look() {
  *this = Situation(std::move(m_lastSeen));
  for (const BoardTile* tile : battle().tiles()) {
    if (!BoardLogic::isInMiWu(*tile)) m_lastSeen[tile] = battle().m_trunData.m_RoundCount;
  }
  for (PiecesLogic* piece : PieceManager::mInstance().m_nonTerrain) {
    if (!piece->tile() || piece->isDiLei()) continue;
    if (piece->canOccupied()) {
      (piece->isPlayerCamp() ? ownBuildings : foreignBuildings).push_back(piece);
    } else if (piece->isPlayerControlled()) {
      // A unit of the player's camp that takes no orders from the player falls through both tests
      // and enters no list.
      army.push_back(piece);
    } else if (!piece->isPlayerCamp() && !BoardLogic::isInMiWu(*piece->tile()) &&
               !piece->isCamouflaged()) {
      enemies.push_back(piece);
    }
  }
  for (const auto& task : battle().m_GameTask) readTask(task, *this);
}

bool Situation::isObjective(const PiecesLogic* piece) const {
  return std::ranges::count(objectives, piece) > 0;
}

bool Situation::isWard(const PiecesLogic* piece) const {
  return std::ranges::count(wards, piece) > 0;
}

bool Situation::isThreatened(const PiecesLogic& building) const {
  return std::ranges::any_of(enemies, [&](const PiecesLogic* enemy) {
    return enemy->occupyAble() && stepsBetween(*enemy->tile(), *building.tile()) <= kCaptureReach;
  });
}

Goals Situation::frontFor(const piecesData& type) const {
  const bool captures = hasKind(kInfantryKinds, type.mType);
  const auto isNearWard = [&](const PiecesLogic& enemy) {
    return std::ranges::any_of(wards, [&](const PiecesLogic* ward) {
      return stepsBetween(*ward->tile(), *enemy.tile()) <= kSortieRange;
    });
  };

  Goals goals;
  for (const PiecesLogic* enemy : enemies) {
    if (!canHit(type, *enemy)) continue;
    if (isNearWard(*enemy) || isHunt) {
      addFiringPlaces(goals, type, *enemy->tile(), 0);
    } else if (!isDefence) {
      // In a defence this goal is left out, so far enemies do not draw the defenders away. The
      // handicap grows from 45 to 135 as the turn limit nears.
      addFiringPlaces(goals, type, *enemy->tile(), kEnemyHandicap * (1 + 2 * urgency));
    }
  }
  for (const PiecesLogic* objective : objectives) {
    if (objective->canOccupied() && captures) goals.push_back({objective->tile(), -kStepCost});
    if (objective->canOccupied() || canHit(type, *objective)) {
      // Only infantry is needed at a building that stands empty in plain sight.
      const bool isEmpty = objective->canOccupied() && objective->tile()->top() == objective &&
                           !BoardLogic::isInMiWu(*objective->tile());
      // At 180, infantry prefers the building's own cell at -15, and other types seek better work
      // before they surround an empty one.
      addFiringPlaces(goals, type, *objective->tile(),
                      isEmpty || (captures && objective->canOccupied()) ? kSearchHandicap : 0);
    }
  }
  for (const PiecesLogic* ward : wards) {
    if (isDefence) addRing(goals, *ward->tile(), 1, kGuardRing, kStepCost);
    // The top test finds the ward empty; at -30 its cell pulls harder than the ring around it at
    // 15.
    if (ward->canOccupied() && ward->tile()->top() == ward && (isDefence || isThreatened(*ward))) {
      goals.push_back({ward->tile(), -2 * kStepCost});
    }
  }
  if (captures && !isDefence) {
    for (const PiecesLogic* building : foreignBuildings) {
      goals.push_back({building->tile(), kSpoilsHandicap * (1 + 3 * urgency)});
    }
  }
  if (isHunt && objectives.empty() && enemies.empty()) {
    for (const BoardTile* tile : battle().tiles()) {
      const auto seen = m_lastSeen.find(tile);
      const int round = seen == m_lastSeen.end() ? 0 : seen->second;
      // Cells never seen cost 0 and one last seen in round 3 costs 90, so the search tends to the
      // stalest.
      if (BoardLogic::isInMiWu(*tile))
        goals.push_back({tile, 2 * kStepCost * static_cast<float>(round)});
    }
  }
  return goals;
}

PiecesLogic* buildingOn(const BoardTile& tile) {
  PiecesLogic* ground = tile.lower() ? tile.lower() : tile.top();
  return ground && ground->canOccupied() ? ground : nullptr;
}

bool canHit(const piecesData& weapon, const PiecesLogic& target) {
  if (!weapon.m_attackAble || weapon.mAttackDistance < 1) return false;
  if (target.is(pieces_type::pieces_qianting) && !hasKind(kSubmarineHunterKinds, weapon.mType))
    return false;
  return PiecesLogic::reachesDomainOf(weapon, target);
}

// The health is a parameter because a counter-attack comes from a target already wounded by the
// blow it answers.
float expectedLoss(const PiecesLogic& attacker, const PiecesLogic& target, float health) {
  const float attack = attackValue({.base = attacker.getBaseAtk(),
                                    .bonus = attacker.getDamagePlusPecent(),
                                    .suppression = attacker.getSuppressData(target.getPieceType()),
                                    .health = health,
                                    .level = attacker.m_level,
                                    .morale = attacker.m_shiqi});
  return lossThroughDefence(attack, target.getDefense(&attacker));
}

}  // namespace tools
