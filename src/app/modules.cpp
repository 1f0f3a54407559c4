/*
 * Gathers the registration and the reset of the program's modules into two calls. Registration
 * passes one registry through the engine, then the game's modules, and finally adds two app
 * components itself. The reset takes no registry and covers core, UI, board, units and services.
 */
#include "app/modules.h"

#include "ai/module.h"
#include "app/desktop_host.h"
#include "app/house_adverts.h"
#include "battleui/module.h"
#include "board/module.h"
#include "core/module.h"
#include "engine/module.h"
#include "engine/scene/schema.h"
#include "menus/module.h"
#include "screens/module.h"
#include "services/module.h"
#include "ui/module.h"
#include "units/module.h"

namespace cvn {

void registerComponents(engine::Registry& registry) {
  engine::registerEngine(registry);
  registerCore(registry);
  registerUi(registry);
  registerBoard(registry);
  registerUnits(registry);
  registerAi(registry);
  registerMenus(registry);
  registerScreens(registry);
  registerBattleUi(registry);
  registerServices(registry);
  registry.add<VideoCard>("VideoCard");
  registry.add<HostMessenger>("HostMessenger");
}

void resetProcessState() {
  resetCore();
  resetUi();
  resetBoard();
  resetUnits();
  resetServices();
}

}  // namespace cvn
