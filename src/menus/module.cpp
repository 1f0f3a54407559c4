/*
 * Adds the menu classes to the engine's registry, each under a string equal to its class name.
 */
#include "menus/module.h"

#include "engine/scene/schema.h"
#include "menus/headquarters.h"
#include "menus/loading_view.h"
#include "menus/logo_view.h"
#include "menus/mian_camera.h"
#include "menus/mian_view.h"
#include "menus/mission_selected.h"
#include "menus/selected_troop.h"
#include "menus/troop_help.h"
#include "menus/troop_name_dialog.h"
#include "menus/unit_type_dialog.h"

namespace cvn {

// The strings repeat the classes' odd spellings, as in "MianView". Renaming a class does not
// change its string, so the two have to be kept in step by hand.
void registerMenus(engine::Registry& registry) {
  registry.add<MianCamera>("MianCamera");
  registry.add<LogoView>("LogoView");
  registry.add<LoadingView>("LoadingView");
  registry.add<MianView>("MianView");
  registry.add<MissionSelected>("MissionSelected");
  registry.add<selectedTroop>("selectedTroop");
  registry.add<HeadQuarters>("HeadQuarters");
  registry.add<dialog_troopList>("dialog_troopList");
  registry.add<settingTroopName>("settingTroopName");
  registry.add<troopHelp>("troopHelp");
}

}  // namespace cvn
