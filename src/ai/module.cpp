#include "ai/module.h"

#include "ai/ai_datas.h"
#include "engine/scene/schema.h"

namespace cvn {

void registerAi(engine::Registry& registry) {
  registry.add<AIDatas>("AIDatas");
}

}  // namespace cvn
