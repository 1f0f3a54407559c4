/*
 * Declares the one call that registers the menus' classes.
 */
#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerMenus(engine::Registry& registry);

}  // namespace cvn
