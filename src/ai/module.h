/*
 * Declares the function that adds the AI components to a registry.
 */
#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerAi(engine::Registry& registry);

}  // namespace cvn
