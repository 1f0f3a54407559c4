#pragma once

namespace cvn {
class BoardLogic;
}

/// The steps of the tutorial that follow from what a unit did. Each acts only at its own step.
namespace cvn::tutorial {

void afterAmbush(BoardLogic& board);
/// An attack has been answered by a counter-attack.
void afterExchange(BoardLogic& board);
void afterStandBy(BoardLogic& board);

}  // namespace cvn::tutorial
