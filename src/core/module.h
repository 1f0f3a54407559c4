#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerCore(engine::Registry& registry);

/// Puts the game-wide state, the tables, the profile, the pool and the sound player back to how a
/// new process finds them.
void resetCore();

}  // namespace cvn
