#pragma once

namespace engine {
class Registry;
}

namespace cvn {

/// Adds every component of the engine and the game.
void registerComponents(engine::Registry& registry);

/// Puts all process-wide state back to what it is when the program starts.
void resetProcessState();

}  // namespace cvn
