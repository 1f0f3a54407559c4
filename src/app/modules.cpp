#include "app/modules.h"

#include "core/module.h"
#include "engine/module.h"

namespace cvn {

void registerComponents(engine::Registry& registry) {
  engine::registerEngine(registry);
  registerCore(registry);
}

void resetProcessState() {
  resetCore();
}

}  // namespace cvn
