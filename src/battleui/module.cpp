/*
 * Makes the battle interface's component types known to the engine's registry, each under a fixed
 * name.
 */
#include "battleui/module.h"

#include "battleui/battle_view.h"
#include "battleui/build_view.h"
#include "battleui/fight_overlay.h"
#include "battleui/finger_contral.h"
#include "battleui/general_picker.h"
#include "battleui/landscape/landscape_painter.h"
#include "battleui/landscape/theatre_style.h"
#include "battleui/map_camera.h"
#include "battleui/settlement.h"
#include "engine/scene/schema.h"

namespace cvn {

// Each type is paired with a string that equals its class name. A type that is renamed in code
// should keep its string if existing scenes or prefabs refer to it by that name.
void registerBattleUi(engine::Registry& registry) {
  registry.add<BattleView>("BattleView");
  registry.add<BuildView>("BuildView");
  registry.add<FingerContral>("FingerContral");
  registry.add<LandscapePainter>("LandscapePainter");
  registry.add<MapCamera>("MapCamera");
  registry.add<TheatreStyle>("TheatreStyle");
  registry.add<GeneralSelected>("GeneralSelected");
  registry.add<Settlement>("Settlement");
  registry.add<SettlementFailed>("SettlementFailed");
  registry.add<zhandouView>("zhandouView");
}

}  // namespace cvn
