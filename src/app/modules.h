#pragma once

namespace engine {
class Registry;
}

namespace cvn {

inline constexpr auto kProgram = "harrowmark";
inline constexpr auto kFirstScene = "SceneLogo";
inline constexpr auto kIcon = "texture/icon";

/// Adds every component of the engine and the game.
void registerComponents(engine::Registry& registry);

/// Puts all process-wide state back to what it is when the program starts.
void resetProcessState();

}  // namespace cvn
