#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/math.h"

namespace cvn {

/// A quadratic Bézier curve.
struct Bend {
  engine::Vec2 from;
  engine::Vec2 via;
  engine::Vec2 to;

  static Bend straight(engine::Vec2 from, engine::Vec2 to) {
    return {from, (from + to) / 2.0f, to};
  }

  engine::Vec2 at(float t) const {
    return glm::mix(glm::mix(from, via, t), glm::mix(via, to, t), t);
  }
  engine::Rect bounds() const;
  float distanceTo(engine::Vec2 point) const;
  /// From the first of its points that passes the test to the last.
  std::optional<Bend> where(const std::function<bool(engine::Vec2)>& passes) const;
};

using Bends = std::vector<Bend>;

/// Knots joined by links, and the smooth lines that run along them.
class LineNetwork {
 public:
  using Key = glm::ivec2;

  struct RowOrder {
    bool operator()(Key a, Key b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
  };

  /// A knot is made where it is first placed.
  void place(Key key, engine::Vec2 point) { m_knots.try_emplace(key, Knot{point}); }
  void link(Key a, Key b);
  /// Empty for a key without a knot.
  const std::vector<Key>& linksOf(Key key) const;
  bool areLinked(Key a, Key b) const;
  bool shareNeighbour(Key a, Key b) const;
  engine::Vec2 placeOf(Key key) const { return m_knots.at(key).place; }

  /// Takes each knot of a plain line that share of the way to between its neighbours, which irons
  /// out the zigzag of the grid.
  void relax(float share);
  /// A copy with each knot moved by `offset(key)`.
  LineNetwork moved(const std::function<engine::Vec2(Key)>& offset) const;

  /// From the middle of each of its links; the straightest way through comes first.
  Bends bendsAt(Key key) const;
  Bends bends() const;

 private:
  struct Knot {
    engine::Vec2 place;
    std::vector<Key> links;
  };

  std::map<Key, Knot, RowOrder> m_knots;
};

}  // namespace cvn
