// Morale, and what being encircled does to it.
#include "engine/motion/skeleton.h"
#include "units/battle.h"

namespace cvn {
namespace {

/// What a kill or a capture is worth to every unit of either side.
constexpr int kMoraleSwing = 5;
constexpr float kArrowSeconds = 2;
constexpr float kRiseSoundDelay = 1;
constexpr engine::Vec3 kArrowOffset{0, 0, -3};

// Looks only at the top piece of each neighbouring tile and compares camps, not countries, so an
// ally of another country is no foe.
template <class Predicate>
int countFoesAround(const BoardTile& tile, const PiecesLogic& unit, Predicate counts) {
  return static_cast<int>(std::ranges::count_if(tile.neighbours(), [&](const BoardTile* neighbour) {
    const PiecesLogic* other = neighbour->top();
    return other && other->countryCamp != unit.countryCamp && counts(*other);
  }));
}

/// Only what can move closes a ring, and a fighter slips out of any.
int encirclersOf(const BoardTile& tile) {
  const PiecesLogic* unit = tile.top();
  if (!unit || unit->is(pieces_type::pieces_plane)) return 0;
  return countFoesAround(tile, *unit, [](const PiecesLogic& p) { return p.getMoveDistance() > 0; });
}

}  // namespace

void PiecesLogic::updateShiqiFlag(bool up) {
  if (Global.m_skipAIEft || !m_tileObject) return;
  // Takes down an earlier arrow and cancels its timer, which would otherwise cut the new arrow
  // short.
  disShiqiEft();
  m_shiqiEft = takePooled(Global.m_shiqiEft, &badgeRoot());
  if (m_shiqiEft) {
    m_shiqiEft->setPosition(m_tileObject->position() + kArrowOffset);
    engine::Skeleton& arrow = playOnce(*m_shiqiEft, up ? "up1" : "down1");
    arrow.completed.connect(&arrow, &engine::Skeleton::clearTracks);
    callLater(kArrowSeconds, &PiecesLogic::disShiqiEft);
  }
  if (!up) {
    playSound("hmk_down");
  } else if (isPlayerCountry()) {
    startRoutine(playsoundDelay(kRiseSoundDelay, "hmk_rise"));
  }
}

void PiecesLogic::disShiqiEft() {
  cancelCalls(&PiecesLogic::disShiqiEft);
  // The member is emptied in the same step, so a second call passes null, which returnPooled
  // ignores.
  returnPooled(Global.m_shiqiEft, std::exchange(m_shiqiEft, nullptr));
}

engine::Routine PiecesLogic::playsoundDelay(float t, std::string str) {
  co_await engine::Seconds{t};
  playSound(str);
}

int BoardLogic::getEnemySurroundNum(const PiecesLogic& target) {
  if (!target.tile()) return 0;
  // Counts by the ability to fight, where encirclersOf goes by movement points and exempts planes.
  return countFoesAround(*target.tile(), target, std::mem_fn(&PiecesLogic::canBattleAble));
}

bool BoardLogic::cheackBaowei(const BoardTile& tile) {
  return encirclersOf(tile) >= kEncirclingEnemies;
}

void BoardLogic::updateBaoweiShiqi(const BoardTile& tile, bool jisuanshiqi) {
  PiecesLogic* unit = tile.top();
  if (!unit || !unit->canBattleAble() || unit->is(pieces_type::pieces_plane)) return;
  const int enemies = encirclersOf(tile);
  if (enemies < kEncirclingEnemies) {
    // Only the recount at the start of a turn forgets a ring, so it is not charged for twice.
    if (!jisuanshiqi) unit->m_baoweiShiqi = 0;
    return;
  }
  if (!unit->isPlayerCamp() && !unit->m_isPlayerAi) {
    reportFeat(AchievementType::TYPE_LOWER_MORALE_BY_PIECE);
  }
  // The charge depends on the number of foes and the level stored before. It is taken only when
  // jisuanshiqi is set, while the new level is stored either way.
  if (const int charge = encirclementCharge(enemies, unit->m_baoweiShiqi); jisuanshiqi && charge) {
    unit->addShiqi(-charge);
    unit->updateShiqiFlag(false);
  }
  unit->m_baoweiShiqi = encirclementLevel(enemies);
}

void BoardLogic::JisuanAroundEnemyShiqi(const BoardTile& tile) {
  // A unit on this tile can help close a ring around its neighbours, so they are recounted and the
  // tile itself is not.
  for (const BoardTile* neighbour : tile.neighbours()) updateBaoweiShiqi(*neighbour, true);
}

// Every country but the current player's shares one total. When one of them beats another,
// swingMorale adds 5 to m_enemyShiqi and takes 5 off again, which leaves it unchanged.
void BoardLogic::pluseAllShiqi(int countryidx, int sq) {
  (countryidx == m_CurrentPlayerCountry ? m_playerShiqi : m_enemyShiqi) += sq;
}

void BoardLogic::swingMorale(int winningCountry, int losingCountry) {
  pluseAllShiqi(winningCountry, kMoraleSwing);
  // With a negative loser only the winner's total moves; without this test the loss would be
  // booked as if it were a country.
  if (losingCountry >= 0) pluseAllShiqi(losingCountry, -kMoraleSwing);
}

}  // namespace cvn
