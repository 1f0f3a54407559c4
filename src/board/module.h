/*
 * Declares the registration of the board's components and its static reset.
 */
#pragma once

namespace engine {
class Registry;
}

namespace cvn {

void registerBoard(engine::Registry& registry);
void resetBoard();

}  // namespace cvn
