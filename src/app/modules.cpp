#include "app/modules.h"

#include "core/module.h"
#include "engine/module.h"
#include "ui/module.h"

namespace cvn {

void registerComponents(engine::Registry& registry) {
  engine::registerEngine(registry);
  registerCore(registry);
  registerUi(registry);
}

void resetProcessState() {
  resetCore();
  resetUi();
}

}  // namespace cvn
