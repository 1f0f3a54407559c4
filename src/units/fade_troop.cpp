/*
 * Adds one frame's seconds to the alpha per update, and destroys the component at 1 even without a
 * skeleton.
 */
#include "units/fade_troop.h"

#include <algorithm>

#include "engine/motion/skeleton.h"

namespace cvn {

void FadeTroop::onStart() {
  m_skelAnimation = node().get<engine::Skeleton>();
  c.a = 0;
}

void FadeTroop::onUpdate() {
  c.a = std::min(c.a + engine::kFrameSeconds, 1.0f);
  if (m_skelAnimation) m_skelAnimation->color = c;
  if (c.a >= 1) destroyComponent();
}

}  // namespace cvn
