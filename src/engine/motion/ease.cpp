/*
 * Turns a fraction of time into a fraction of movement by running one of tweeny's curves from 0 to
 * 1.
 */
#include "engine/motion/ease.h"

#include <tweeny/easing.h>

namespace engine {

float eased(Ease ease, float t) {
  // Times outside the range are held at the ends, and rounding inside a curve cannot spoil the
  // exact 0 and 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  using Curves = tweeny::easing;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return Curves::quadraticInEasing::run(t, 0.f, 1.f);
    case Ease::OutQuad:
      return Curves::quadraticOutEasing::run(t, 0.f, 1.f);
    case Ease::InOutSine:
      return Curves::sinusoidalInOutEasing::run(t, 0.f, 1.f);
    // The two back curves leave the range on the way: this one dips below 0 early on, and
    // `OutBack` passes 1 before it settles.
    case Ease::InBack:
      return Curves::backInEasing::run(t, 0.f, 1.f);
    case Ease::OutBack:
      return Curves::backOutEasing::run(t, 0.f, 1.f);
  }
  return t;
}

}  // namespace engine
