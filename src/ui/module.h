#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerUi(engine::Registry& registry);

/// Forgets the screen hand-off and the message box's settings.
void resetUi();

}  // namespace cvn
