#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace cvn {

/// A line of arrows that scroll along its x axis: the preview of a flight.
class PlanePathAnima final : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  /// Lays out as many arrows as fit between the two.
  void setTarget(const engine::Node& from, const engine::Node& end);

 private:
  void onUpdate() override;
  engine::Node& createArrow();

  engine::Sprite m_arrow;
  float m_distanceDelta = 0.25f;  ///< From one arrow to the next.
  float m_arrowSpd = 0;           ///< In units a second.
  std::vector<engine::Ref<engine::Node>> m_arrows;
  std::size_t curSize = 0;  ///< The arrows in use.
  float m_maxX = 0;
};

}  // namespace cvn
