/*
 * Finds a unit's path by a best-first search over the tiles in canmoveTile, and draws it with
 * pooled markers. showMovePath makes one node for each of those tiles, FindPath links the nodes
 * through Parent and reads the path off them, and showMoveAlonePath draws the result. The nodes
 * point at one another inside m_finPoint, so that vector must not grow or shrink during a search.
 */
#include "units/path_finding.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "units/battle.h"
#include "units/plane_path_anima.h"

namespace cvn {
namespace {

constexpr float kKnownMineCost = 1000;
constexpr float kRoadSaving = 0.1f;
constexpr float kFlightLineDepth = -6;

// Only a mine that is being shown counts, so a path can run over a hidden one.
bool hasKnownEnemyMine(const BoardTile& tile) {
  const PiecesLogic* mine = tile.mine();
  return mine && mine->isRenderShow() &&
         mine->countryCamp != battle().m_trunData.m_curRoundCounterCamp;
}

bool holds(const AStarFindPath::Points& points, const Point* point) {
  return std::ranges::find(points, point) != points.end();
}

}  // namespace

// Serves both as the estimate to the goal and as the price of one step. Stepping onto a road next
// door costs 1 - 0.1 = 0.9, which favours roads between routes of equal length; a known mine at
// either end makes it 1000.
float AStarFindPath::getH(const BoardTile& t1, const BoardTile& t2) {
  if (hasKnownEnemyMine(t2) || hasKnownEnemyMine(t1)) return kKnownMineCost;
  const auto steps = static_cast<float>(BoardLogic::getDistanceByTile(t1, t2));
  const bool isRoad = t1.top() && t1.top()->is(pieces_type::pieces_type_gonglu);
  return isRoad ? steps - kRoadSaving : steps;
}

Point* AStarFindPath::FindMinfPoint(const Points& openList) {
  const auto best = std::ranges::min_element(openList, {}, &Point::F);
  return best == openList.end() ? nullptr : *best;
}

AStarFindPath::Points AStarFindPath::GetSurroundPoints(const Points& closeList, const Point& point,
                                                       std::span<Point> nodes) {
  Points around;
  for (Point& node : nodes) {
    if (BoardLogic::getDistanceByTile(*node.m_curSelf, *point.m_curSelf) == 1 &&
        !holds(closeList, &node)) {
      around.push_back(&node);
    }
  }
  return around;
}

void AStarFindPath::CalcF(Point& now, const Point& end) {
  now.H = getH(*now.m_curSelf, *end.m_curSelf);
  now.G = now.Parent ? getH(*now.m_curSelf, *now.Parent->m_curSelf) + now.Parent->G : 0;
  now.F = now.G + now.H;
}

void PiecesLogic::showMovePath(BoardTile& tar) {
  m_aloneMovePath.clear();
  // Fresh nodes drop the Parent links of the last search.
  m_finPoint.assign(canmoveTile.size(), Point());
  for (std::size_t i = 0; i < canmoveTile.size(); ++i) m_finPoint[i].m_curSelf = canmoveTile[i];

  const auto goal = std::ranges::find(m_finPoint, &tar, &Point::m_curSelf);
  if (m_tileObject && goal != m_finPoint.end() && &tar != m_tileObject) {
    // The start joins no list of nodes, but outlives the search as the root of their parents.
    m_pathStart = Point();
    m_pathStart.m_curSelf = m_tileObject;
    m_pathStart.H = AStarFindPath::getH(*m_tileObject, tar);
    m_pathStart.UpdateParent(nullptr, AStarFindPath::getH(*m_tileObject, *m_tileObject));
    FindPath(m_pathStart, *goal);
  }
  showMoveAlonePath();
}

void PiecesLogic::FindPath(Point& start, Point& end) {
  AStarFindPath::Points open{&start};
  AStarFindPath::Points closed;
  // The first way to the goal is good enough.
  while (!open.empty() && !end.Parent) {
    Point* point = AStarFindPath::FindMinfPoint(open);
    std::erase(open, point);
    closed.push_back(point);
    for (Point* next : AStarFindPath::GetSurroundPoints(closed, *point, m_finPoint)) {
      // A null Parent marks a node as not yet opened, and giving the goal one ends the search.
      if (!next->Parent) {
        next->Parent = point;
        AStarFindPath::CalcF(*next, end);
        open.push_back(next);
      } else if (const float g =
                     AStarFindPath::getH(*next->m_curSelf, *point->m_curSelf) + point->G;
                 g <= next->G) {
        next->UpdateParent(point, g);
      }
    }
  }
  m_aloneMovePath.clear();
  if (!end.Parent) return;
  for (const Point* point = &end; point; point = point->Parent) {
    // Filled from the goal back to the start, so front is the target and back the unit's own tile.
    m_aloneMovePath.push_back(point->m_curSelf);
  }
}

void PiecesLogic::showMoveAlonePath() {
  disAloneMoveAblePath();
  // The path itself stays filled for the computer's moves; just the markers are left out.
  if (Global.m_isAiContral || m_aloneMovePath.empty()) return;
  if (!isPlane()) {
    for (const BoardTile* step : m_aloneMovePath) {
      mAloneMoveFlag.add(Global.m_AloneMoveFlag, *step, 0);
    }
    return;
  }
  const BoardTile& from = *m_aloneMovePath.back();
  const BoardTile& to = *m_aloneMovePath.front();
  if (engine::Node* line = mAloneMoveFlag.add(Global.m_planeRouteFlag, from, kFlightLineDepth)) {
    line->require<PlanePathAnima>().setTarget(from.node(), to.node());
    const engine::Vec3 way = to.position() - from.position();
    // The line starts at the departure tile and is turned towards the target: a way of (2, 2)
    // gives 45 degrees.
    line->setLocalRotation(glm::degrees(std::atan2(way.y, way.x)));
  }
}

}  // namespace cvn
