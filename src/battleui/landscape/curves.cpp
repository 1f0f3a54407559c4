/*
 * Samples and trims quadratic curves, and turns linked knots into smooth lines. On a plain line
 * each bend runs between the middles of two links with the knot as control point, so neighbouring
 * bends meet in the same place and direction. Knots have to be placed before they are linked,
 * since the lookup throws on an unknown key.
 */
#include "battleui/landscape/curves.h"

#include <algorithm>

namespace cvn {
namespace {

using engine::Vec2;

constexpr int kSamples = 24;

float sampleAt(int index) {
  return static_cast<float>(index) / kSamples;
}

/// Brings the two points that lie furthest apart to the front.
void leadWithWidestPair(std::vector<Vec2>& points) {
  std::size_t first = 0;
  std::size_t second = 1;
  for (std::size_t a = 0; a < points.size(); ++a) {
    for (std::size_t b = a + 1; b < points.size(); ++b) {
      if (glm::distance(points[a], points[b]) > glm::distance(points[first], points[second])) {
        first = a;
        second = b;
      }
    }
  }
  // Since second > first, the first swap leaves points[second] alone. With first = 1 and second =
  // 2, A B C becomes B A C and then B C A.
  std::swap(points[0], points[first]);
  std::swap(points[1], points[second]);
}

}  // namespace

engine::Rect Bend::bounds() const {
  return {glm::min(glm::min(from, via), to), glm::max(glm::max(from, via), to)};
}

float Bend::distanceTo(Vec2 point) const {
  float least = glm::distance(from, point);
  for (int i = 1; i <= kSamples; ++i)
    least = std::min(least, glm::distance(at(sampleAt(i)), point));
  return least;
}

// Trims only the ends: points in between may still fail. When fewer than two samples pass, no
// stretch is left and the answer is empty.
std::optional<Bend> Bend::where(const std::function<bool(Vec2)>& passes) const {
  int first = 0;
  int last = kSamples;
  while (first < last && !passes(at(sampleAt(first)))) ++first;
  while (first < last && !passes(at(sampleAt(last)))) --last;
  if (first == last) return std::nullopt;

  const float start = sampleAt(first);
  const float end = sampleAt(last);
  // This control point keeps the piece on the old curve. On one axis, 0, 8, 16 cut from 0.25 to
  // 0.75 gives 4, 8, 12.
  return Bend{at(start), glm::mix(glm::mix(from, via, start), glm::mix(via, to, start), end),
              at(end)};
}

void LineNetwork::link(Key a, Key b) {
  if (areLinked(a, b)) return;
  m_knots.at(a).links.push_back(b);
  m_knots.at(b).links.push_back(a);
}

const std::vector<LineNetwork::Key>& LineNetwork::linksOf(Key key) const {
  static const std::vector<Key> kNone;
  const auto knot = m_knots.find(key);
  return knot == m_knots.end() ? kNone : knot->second.links;
}

bool LineNetwork::areLinked(Key a, Key b) const {
  return std::ranges::count(linksOf(a), b) > 0;
}

bool LineNetwork::shareNeighbour(Key a, Key b) const {
  return std::ranges::any_of(linksOf(a), [&](Key between) { return areLinked(between, b); });
}

// The offsets are worked out from the old places, as moved() changes only its copy. Ends and forks
// stay put.
void LineNetwork::relax(float share) {
  *this = moved([&](Key key) {
    const auto& links = linksOf(key);
    if (links.size() != 2) return Vec2();
    return ((placeOf(links[0]) + placeOf(links[1])) / 2.0f - placeOf(key)) * share;
  });
}

LineNetwork LineNetwork::moved(const std::function<Vec2(Key)>& offset) const {
  LineNetwork copy = *this;
  for (auto& [key, knot] : copy.m_knots) knot.place += offset(key);
  return copy;
}

Bends LineNetwork::bendsAt(Key key) const {
  if (linksOf(key).empty()) return {};
  const Vec2 knot = placeOf(key);
  std::vector<Vec2> ends;
  for (const Key& link : linksOf(key)) ends.push_back((knot + placeOf(link)) / 2.0f);
  if (ends.size() == 1) return {Bend::straight(ends[0], knot)};

  leadWithWidestPair(ends);
  Bends bends{{ends[0], knot, ends[1]}};
  // Branches join at the middle of the through curve, which passes beside the knot when it bends.
  const Vec2 fork = bends[0].at(0.5f);
  for (std::size_t i = 2; i < ends.size(); ++i) {
    bends.push_back({ends[i], (ends[i] + knot) / 2.0f, fork});
  }
  return bends;
}

// Goes through the knots in row order, so a moved copy lists its bends in step with the original;
// Coast pairs them by index.
Bends LineNetwork::bends() const {
  Bends all;
  for (const auto& entry : m_knots) {
    std::ranges::copy(bendsAt(entry.first), std::back_inserter(all));
  }
  return all;
}

}  // namespace cvn
