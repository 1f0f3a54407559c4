/*
 * Declares the function that registers the battle interface's component types.
 */
#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerBattleUi(engine::Registry& registry);

}  // namespace cvn
