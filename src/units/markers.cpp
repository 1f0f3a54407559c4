/*
 * Lends overlay nodes out of named object pools and takes them back. MarkerSet keeps each node
 * with its pool name and any growth tween. Its clear needs all three, to stop the growth and
 * return the node where it came from.
 */
#include "units/markers.h"

#include "board/board_tile.h"
#include "core/object_pool.h"
#include "engine/render/graphic.h"

namespace cvn {

engine::Node* takePooled(std::string_view pool, engine::Node* parent) {
  GameobjectPool& pools = GameobjectPool::getIntance();
  pools.addPools(pool, 0);
  engine::Node* object = pools.getObject(pool);
  if (object) {
    if (parent) object->setParent(parent);
    object->setActive(true);
  }
  return object;
}

void returnPooled(std::string_view pool, engine::Node* object) {
  if (!object || object->isDoomed()) return;
  GameobjectPool::getIntance().recleObject(pool, object);
  if (object->parent()) object->setParent(nullptr);
}

void tintMarker(engine::Node* marker, engine::Color color) {
  if (auto* graphic = marker ? marker->getInChildren<engine::Graphic>() : nullptr) {
    graphic->color = color;
  }
}

engine::Node* MarkerSet::add(const char* pool, const BoardTile& tile, float depth) {
  engine::Node* marker = takePooled(pool, &tile.node());
  if (!marker) return nullptr;
  marker->setLocalPosition(engine::Vec3{0, 0, depth});
  // A pooled node may still have the scale of its last use, such as one cleared halfway through
  // its growth.
  marker->setLocalScale(1);
  m_markers.push_back({pool, marker});
  return marker;
}

engine::Node* MarkerSet::addGrowing(const char* pool, const BoardTile& tile, float seconds,
                                    float delay) {
  engine::Node* marker = add(pool, tile);
  if (!marker) return nullptr;
  marker->setLocalScale(0);
  m_markers.back().growth =
      engine::tween::scale(*marker, 1, seconds).ease(engine::Ease::Linear).delay(delay);
  return marker;
}

void MarkerSet::clear() {
  for (const Marker& marker : m_markers) {
    // A tween left running would go on scaling a node that another overlay may have taken from the
    // pool by then.
    marker.growth.kill();
    returnPooled(marker.pool, marker.node);
  }
  m_markers.clear();
}

}  // namespace cvn
