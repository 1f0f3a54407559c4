#include "app/modules.h"

#include "engine/module.h"

namespace cvn {

void registerComponents(engine::Registry& registry) {
  engine::registerEngine(registry);
}

void resetProcessState() {}

}  // namespace cvn
