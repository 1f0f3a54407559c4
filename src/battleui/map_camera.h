#pragma once

#include <limits>

#include "board/battle_screen.h"
#include "engine/scene/node.h"

namespace cvn {

/// Keeps the battle's camera, on whose node it stands, within the edges of the map.
class MapCamera final : public engine::Component, public BattleCamera {
 public:
  engine::Camera& camera() const override { return *selfCamera; }
  void setCameraEdge(float minx, float maxx, float miny, float maxy) override;
  engine::Vec3 revisesPos(engine::Vec3 targetp) const override;

  /// Moves the camera back within the edges, unless its view spans the map.
  void revisesPos();
  /// The view reaches beyond both edges of the map along one axis.
  bool isCameraRenderContinuesMaxSize() const;

 private:
  static constexpr float kNoEdge = std::numeric_limits<float>::max();
  /// The top of the battle screen's command bar, in logical pixels from the foot of the screen.
  static constexpr float kCommandBarTop = 78;

  void onCreate() override;

  engine::Ref<engine::Camera> selfCamera;
  float m_minX = -kNoEdge;
  float m_maxX = kNoEdge;
  float m_minY = -kNoEdge;
  float m_maxY = kNoEdge;
};

}  // namespace cvn
