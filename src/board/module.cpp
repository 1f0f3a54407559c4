/*
 * Registers the board's components with the engine under the names of their classes, and resets
 * the static values of BoardLogic and CinemaView, which do not go away with a board object.
 */
#include "board/module.h"

#include "board/board_logic.h"
#include "board/cinema_view.h"
#include "board/landscape.h"
#include "engine/scene/schema.h"

namespace cvn {

void registerBoard(engine::Registry& registry) {
  registry.add<BoardLogic>("BoardLogic");
  registry.add<BoardTileLogic>("BoardTileLogic");
  registry.add<BoxAttribute>("BoxAttribute");
  registry.add<CinemaView>("CinemaView");
  registry.add<GameEventMsg>("GameEventMsg");
  registry.add<GameTeachData>("GameTeachData");
  registry.add<Landscape>("Landscape");
}

void resetBoard() {
  BoardLogic::clearCurCmd();
  BoardLogic::m_flushMiWu = false;
  CinemaView::m_currentActiveCinemaIdx = -1;
}

}  // namespace cvn
