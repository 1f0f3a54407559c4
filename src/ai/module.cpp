/*
 * Adds three AI component types to a registry, each under its class name.
 */
#include "ai/module.h"

#include "ai/ai_datas.h"
#include "ai/ai_logic.h"
#include "engine/scene/schema.h"

namespace cvn {

void registerAi(engine::Registry& registry) {
  registry.add<AI>("AI");
  registry.add<AIDatas>("AIDatas");
  registry.add<AILogic>("AILogic");
}

}  // namespace cvn
