#pragma once

#include "engine/scene/component.h"

namespace engine {
class Skeleton;
}

namespace cvn {

class PiecesLogic;

/// Fades a building while a unit can be seen in it, so that the figure stands out from the houses.
class GarrisonFade final : public engine::Component {
 private:
  void onStart() override;
  void onUpdate() override;

  bool showsGarrison() const;

  engine::Ref<PiecesLogic> m_building;
  engine::Ref<engine::Skeleton> m_houses;
};

}  // namespace cvn
