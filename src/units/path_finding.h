#pragma once

#include <span>
#include <vector>

namespace cvn {

class BoardTile;

/// A node of the path search.
struct Point {
  explicit Point(Point* parent = nullptr) : Parent(parent) {}

  void UpdateParent(Point* parent, float g) {
    Parent = parent;
    G = g;
    F = g + H;
  }

  Point* Parent;
  BoardTile* m_curSelf = nullptr;
  float F = 0;
  float G = 0;  ///< The cost from the start.
  float H = 0;  ///< The estimate to the goal.
};

/// The steps of the A* search. It likes roads a little and shuns enemy mines that are in sight.
struct AStarFindPath {
  using Points = std::vector<Point*>;

  /// The cost of the step from `t2` into `t1`, and the estimate from `t1` to a goal `t2`.
  static float getH(const BoardTile& t1, const BoardTile& t2);
  /// The first node with the smallest `F`, or null.
  static Point* FindMinfPoint(const Points& openList);
  /// The nodes next to `point` that are not closed, in the order of `nodes`.
  static Points GetSurroundPoints(const Points& closeList, const Point& point,
                                  std::span<Point> nodes);
  static void CalcF(Point& now, const Point& end);
};

}  // namespace cvn
