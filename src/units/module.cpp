/*
 * Ties the unit components to their registry names, and clears the static state that units share:
 * the piece manager and the guid counter.
 */
#include "units/module.h"

#include "engine/scene/schema.h"
#include "units/garrison_fade.h"
#include "units/piece_manager.h"
#include "units/pieces_child_data.h"
#include "units/pieces_logic.h"
#include "units/plane_path_anima.h"

namespace cvn {

void registerUnits(engine::Registry& registry) {
  registry.add<PiecesLogic>("PiecesLogic");
  registry.add<PiecesChildData>("PiecesChildData");
  registry.add<GarrisonFade>("GarrisonFade");
  registry.add<PlanePathAnima>("PlanePathAnima");
}

void resetUnits() {
  PieceManager::Destory();
  PiecesLogic::m_maxpGuid = 0;
}

}  // namespace cvn
