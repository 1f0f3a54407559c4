/*
 * Declares the module's two entry points: component registration and state reset.
 */
#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerServices(engine::Registry& registry);
void resetServices();

}  // namespace cvn
