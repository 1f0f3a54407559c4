#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace cvn {

class BoardTile;

/// Takes an object from its pool and shows it; null when there is no such template.
engine::Node* takePooled(std::string_view pool, engine::Node* parent = nullptr);
/// Detaches an object and returns it to its pool. Null is fine.
void returnPooled(std::string_view pool, engine::Node* object);

/// Colours a marker's picture. Null is fine.
void tintMarker(engine::Node* marker, engine::Color color);

/// The pooled markers of one overlay, such as a unit's move range.
class MarkerSet {
 public:
  /// Markers lie this far in front of their tile.
  static constexpr float kDepth = -2;

  /// Shows a marker on a tile. `pool` is one of the constant names of `Global`.
  engine::Node* add(const char* pool, const BoardTile& tile, float depth = kDepth);
  /// The same, but the marker grows from nothing.
  engine::Node* addGrowing(const char* pool, const BoardTile& tile, float seconds, float delay = 0);
  /// Returns all to their pools.
  void clear();

  std::size_t size() const { return m_markers.size(); }
  bool empty() const { return m_markers.empty(); }

 private:
  struct Marker {
    const char* pool;
    engine::Ref<engine::Node> node;
    engine::Tween growth;
  };

  std::vector<Marker> m_markers;
};

}  // namespace cvn
