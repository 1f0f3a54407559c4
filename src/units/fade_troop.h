#pragma once

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {
class Skeleton;
}

namespace cvn {

/// Fades in, over one second, a unit that a scripted event brings, and then removes itself.
class FadeTroop final : public engine::Component {
 private:
  void onStart() override;
  void onUpdate() override;

  engine::Ref<engine::Skeleton> m_skelAnimation;
  engine::Color c = engine::kWhite;  ///< The colour in which the unit is drawn.
};

}  // namespace cvn
