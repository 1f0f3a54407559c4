/*
 * Declares the one call that enters the screen components in a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerScreens(engine::Registry& registry);

}  // namespace cvn
