/*
 * Moves the building's alpha one small step per update, towards one half while another visible
 * piece tops its tile and towards 1 otherwise.
 */
#include "units/garrison_fade.h"

#include <algorithm>

#include "board/board_tile.h"
#include "engine/motion/skeleton.h"
#include "units/pieces_logic.h"

namespace cvn {
namespace {

constexpr float kGarrisonedOpacity = 0.5f;
// At two units per second, the way from 1 to 0.5 takes a quarter of a second.
constexpr float kOpacityPerFrame = 2 * engine::kFrameSeconds;

}  // namespace

void GarrisonFade::onStart() {
  m_building = &node().require<PiecesLogic>();
  m_houses = &node().require<engine::Skeleton>();
}

void GarrisonFade::onUpdate() {
  float& opacity = m_houses->color.a;
  const float wanted = showsGarrison() ? kGarrisonedOpacity : 1;
  // The clamp lets the last step land on the wanted value instead of swinging around it.
  opacity += std::clamp(wanted - opacity, -kOpacityPerFrame, kOpacityPerFrame);
}

bool GarrisonFade::showsGarrison() const {
  const BoardTile* tile = m_building->tile();
  const PiecesLogic* top = tile ? tile->top() : nullptr;
  // A building must not give away a unit that the fog hides.
  return top && top != m_building.get() && !top->isInMiwu();
}

}  // namespace cvn
