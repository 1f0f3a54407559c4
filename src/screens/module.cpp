/*
 * Enters the five screen components in the engine's registry, each under a string spelled like its
 * class, so both must change together when one is renamed.
 */
#include "screens/module.h"

#include "engine/scene/schema.h"
#include "screens/achieve_view.h"
#include "screens/general_detail.h"
#include "screens/general_view.h"
#include "screens/tech_view.h"

namespace cvn {

void registerScreens(engine::Registry& registry) {
  registry.add<GeneralView>("GeneralView");
  registry.add<GeneralDetailCompoment>("GeneralDetailCompoment");
  registry.add<UI_TechView>("UI_TechView");
  registry.add<AchieveView>("AchieveView");
  registry.add<dialog_general_detail>("dialog_general_detail");
}

}  // namespace cvn
