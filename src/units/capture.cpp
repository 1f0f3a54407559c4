// The end of a unit's action on a tile, and the buildings that infantry takes by it.
#include "units/battle.h"
#include "units/tutorial_steps.h"

namespace cvn {

void BoardLogic::standBy(BoardTile& tile) {
  const BoardTile* start = std::exchange(m_cancelTile, nullptr);
  if (!tile.top()) return;
  updateMiWu(tile, start);
  captureInView(tile);
  JisuanAroundEnemyShiqi(tile);
  tutorial::afterStandBy(*this);
  if (Global.m_isInTeach) cheackEndTurnTeach();
  checkStandByEvent(tile);
}

/// Gives the building under infantry to a country, unless it is theirs. The flag is the caller's.
bool BoardLogic::capture(BoardTile& tile, int country, int camp) {
  const PiecesLogic* unit = tile.top();
  PiecesLogic* building = tile.lower();
  if (!unit || !unit->occupyAble()) return false;
  if (!building || !building->canOccupied() || building->countryIdx == country) return false;
  swingMorale(unit->countryIdx, building->countryIdx);
  building->countryIdx = country;
  building->countryCamp = camp;
  UpdateOccupyMiWu(tile);
  return true;
}

/// A capture for the country whose turn it is, with its effect and its events.
void BoardLogic::captureInView(BoardTile& tile) {
  if (!capture(tile, m_trunData.m_curRoundCountry, m_trunData.m_curRoundCounterCamp)) return;
  tile.lower()->updateFlag();
  battleScreen().showOccopyEft(tile);
  if (m_trunData.m_curRoundCountry == m_CurrentPlayerCountry) cheackWin();
  cheackOccupyEvent(tile);
}

/// The computer captures as it sets off, but the flag waits for its unit.
engine::Routine BoardLogic::updateAiOccupiedFlagdelay(float t, PieceRef pl) {
  if (t > 0) co_await engine::Seconds{t};
  if (pl) pl->updateFlag();
}

}  // namespace cvn
