#include "battleui/map_camera.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace cvn {

using namespace engine;

void MapCamera::onCreate() {
  selfCamera = &node().require<Camera>();
  takeRole();
}

void MapCamera::setCameraEdge(float minx, float maxx, float miny, float maxy) {
  m_minX = minx;
  m_maxX = maxx;
  m_minY = miny;
  m_maxY = maxy;
}

// The command bar covers the foot of the view, so the lower edge of the map may rise to its top:
// otherwise the last row's units and their bars would stay under it.
Vec3 MapCamera::revisesPos(Vec3 targetp) const {
  const Vec2 centre = targetp;
  const Vec2 reach = selfCamera->view().size() / 2.0f;
  const Vec2 covered{0, 2 * reach.y * kCommandBarTop / screenSize().y};
  const Vec2 beyondMin = glm::max(Vec2(m_minX, m_minY) - (centre - reach + covered), 0.0f);
  const Vec2 beyondMax = glm::max(centre + reach - Vec2(m_maxX, m_maxY), 0.0f);
  return {centre + beyondMin - beyondMax, targetp.z};
}

void MapCamera::revisesPos() {
  if (!isCameraRenderContinuesMaxSize()) node().setPosition(revisesPos(node().position()));
}

bool MapCamera::isCameraRenderContinuesMaxSize() const {
  const Rect view = selfCamera->view();
  return (view.min.x < m_minX && view.max.x > m_maxX) ||
         (view.min.y < m_minY && view.max.y > m_maxY);
}

}  // namespace cvn
