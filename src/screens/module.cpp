#include "screens/module.h"

#include "engine/scene/schema.h"
#include "screens/general_detail.h"

namespace cvn {

void registerScreens(engine::Registry& registry) {
  registry.add<dialog_general_detail>("dialog_general_detail");
}

}  // namespace cvn
