/*
 * Cuts the outline of an SVG shape into dashes by geometry. One function rewrites a shape as path
 * data; the other parses such data into subpaths of straight and cubic pieces, measures the pieces
 * and writes the stretches that fall under the pattern's even entries. Quadratic curves and arcs
 * are turned into cubics while parsing, so the cutting code meets only two kinds of piece.
 * Positions are absolute from the parser onwards, whatever the commands were.
 */
#include "engine/render/svg_dashes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace engine {
namespace {

using Point = glm::vec2;

/// A stretch of an outline as a cubic curve, or a straight line between its ends.
struct Piece {
  // A straight piece fills only the first and last point; the two between stay zero and must not
  // be read.
  std::array<Point, 4> points;
  bool straight = false;

  Point at(float t) const {
    if (straight) return glm::mix(points[0], points[3], t);
    const float u = 1 - t;
    return u * u * u * points[0] + 3 * u * u * t * points[1] + 3 * u * t * t * points[2] +
           t * t * t * points[3];
  }

  /// The part between two times, as a piece of its own.
  Piece between(float t0, float t1) const {
    if (straight) return {{at(t0), {}, {}, at(t1)}, true};
    // The first cut keeps the times up to t1, where the old t0 lies at t0 / t1: for 0.25 and 0.75
    // the second cut falls at a third. The check avoids dividing by zero.
    return splitAt(t1).first.splitAt(t1 > 0 ? t0 / t1 : 0).second;
  }

  // De Casteljau's construction: mixing neighbouring points again and again gives the control
  // points of both halves, which trace the same curve. It needs real inner points, so it is for
  // cubics only.
  std::pair<Piece, Piece> splitAt(float t) const {
    const Point a = glm::mix(points[0], points[1], t);
    const Point b = glm::mix(points[1], points[2], t);
    const Point c = glm::mix(points[2], points[3], t);
    const Point ab = glm::mix(a, b, t);
    const Point bc = glm::mix(b, c, t);
    const Point middle = glm::mix(ab, bc, t);
    return {{{points[0], a, ab, middle}}, {{middle, bc, c, points[3]}}};
  }
};

using Subpath = std::vector<Piece>;

Piece line(Point from, Point to) {
  return {{from, {}, {}, to}, true};
}

/// Reads the numbers, flags and letters of path data.
class PathReader {
 public:
  explicit PathReader(std::string_view text) : m_text(text) {}

  bool atEnd() {
    // The readers below rely on this to land on a character that matters before they index the
    // text.
    skipSeparators();
    return m_at == m_text.size();
  }

  std::optional<char> letter() {
    if (atEnd() || !std::isalpha(static_cast<unsigned char>(m_text[m_at]))) return std::nullopt;
    return m_text[m_at++];
  }

  std::optional<float> number() {
    if (atEnd()) return std::nullopt;
    // from_chars takes a minus sign but no plus. It stops where the number ends, so "10-5" reads
    // as 10 and then -5.
    if (m_text[m_at] == '+') ++m_at;
    float value = 0;
    const auto [end, error] =
        std::from_chars(m_text.data() + m_at, m_text.data() + m_text.size(), value);
    if (error != std::errc{}) return std::nullopt;
    m_at = static_cast<std::size_t>(end - m_text.data());
    return value;
  }

  /// A flag of an arc, which may stand without a separator before the next number.
  std::optional<bool> flag() {
    if (atEnd() || (m_text[m_at] != '0' && m_text[m_at] != '1')) return std::nullopt;
    // Takes a single character, so "0110" gives the flags 0 and 1 and then the number 10.
    return m_text[m_at++] == '1';
  }

  std::optional<Point> point() {
    const auto x = number();
    const auto y = x ? number() : std::nullopt;
    if (!y) return std::nullopt;
    return Point(*x, *y);
  }

 private:
  void skipSeparators() {
    while (m_at < m_text.size() &&
           (std::isspace(static_cast<unsigned char>(m_text[m_at])) || m_text[m_at] == ',')) {
      ++m_at;
    }
  }

  std::string_view m_text;
  std::size_t m_at = 0;
};

/// Cubic pieces that follow an elliptical arc, each turning through at most a quarter.
void addArc(Point from, Point radii, float degrees, bool large, bool sweep, Point to,
            Subpath& pieces) {
  radii = glm::abs(radii);
  // Equal ends would make the spread below zero and divide by it.
  if (from == to) return;
  if (radii.x == 0 || radii.y == 0) {
    pieces.push_back(line(from, to));
    return;
  }
  const float turn = degrees * std::numbers::pi_v<float> / 180;
  const Point axisX(std::cos(turn), std::sin(turn));
  const Point axisY(-axisX.y, axisX.x);
  const Point half = (from - to) / 2.0f;
  // Half the chord along the ellipse's own axes. Seen from the middle of the chord, the arc starts
  // at own and ends at -own.
  const Point own(glm::dot(half, axisX), glm::dot(half, axisY));
  const float excess = own.x * own.x / (radii.x * radii.x) + own.y * own.y / (radii.y * radii.y);
  // Radii too small to reach both ends grow together until they just do: radii of 5 with ends 20
  // apart give an excess of 4 and become 10.
  if (excess > 1) radii *= std::sqrt(excess);

  const float rx2 = radii.x * radii.x;
  const float ry2 = radii.y * radii.y;
  const float spread = rx2 * own.y * own.y + ry2 * own.x * own.x;
  // After such growth rounding can push the difference just below zero, which the root could not
  // take. Zero puts the centre in the middle of the chord.
  const float reach = std::sqrt(std::max(0.0f, (rx2 * ry2 - spread) / spread));
  // Two ellipses of this size pass through both ends, and the flags choose between their centres.
  const Point centreOwn = (large == sweep ? -reach : reach) *
                          Point(radii.x * own.y / radii.y, -radii.y * own.x / radii.x);
  const Point centre = centreOwn.x * axisX + centreOwn.y * axisY + (from + to) / 2.0f;

  // Dividing by the radii maps the ellipse to a circle, so this is the parameter that pointAt
  // takes and not the angle seen from the centre.
  const auto angleOf = [&](Point p) { return std::atan2(p.y / radii.y, p.x / radii.x); };
  const float start = angleOf(own - centreOwn);
  float sweepAngle = angleOf(-own - centreOwn) - start;
  constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
  // The difference can have the wrong sign for the wanted direction: from 170 to -170 degrees it
  // is -340, and a full turn makes it 20.
  if (sweep && sweepAngle < 0) sweepAngle += kFullTurn;
  if (!sweep && sweepAngle > 0) sweepAngle -= kFullTurn;

  // An arc of 200 degrees takes three pieces. At least one is needed because the step divides by
  // the count.
  const int count =
      std::max(1, static_cast<int>(std::ceil(std::abs(sweepAngle) / (kFullTurn / 4))));
  const float step = sweepAngle / static_cast<float>(count);
  // The usual handle length for a cubic that follows an arc, about 0.552 of the radius for a
  // quarter turn. It is negative for a negative step, which turns the slopes round.
  const float handle = 4.0f / 3.0f * std::tan(step / 4);
  const auto pointAt = [&](float a) {
    return centre + radii.x * std::cos(a) * axisX + radii.y * std::sin(a) * axisY;
  };
  const auto slopeAt = [&](float a) {
    return -radii.x * std::sin(a) * axisX + radii.y * std::cos(a) * axisY;
  };
  Point last = from;
  for (int i = 1; i <= count; ++i) {
    const float a0 = start + step * static_cast<float>(i - 1);
    const float a1 = start + step * static_cast<float>(i);
    // The last piece ends on the given point itself, so rounding leaves no gap before the next
    // command.
    const Point end = i == count ? to : pointAt(a1);
    pieces.push_back({{last, last + handle * slopeAt(a0), end - handle * slopeAt(a1), end}});
    last = end;
  }
}

std::optional<std::vector<Subpath>> subpathsOf(std::string_view data) {
  // Walks the commands with one current point and gives up at the first that cannot be read,
  // without returning what was parsed so far.
  PathReader reader(data);
  std::vector<Subpath> subpaths;
  Point current{};
  Point start{};
  // The last control point of a curve, kept for the smooth commands S and T to mirror.
  Point control{};
  char command = 0;
  char previous = 0;
  // While this is set, the next drawn piece opens a new subpath, so a move that draws nothing
  // leaves none behind.
  bool closed = true;

  const auto add = [&](const Piece& piece) {
    if (closed) {
      subpaths.emplace_back();
      closed = false;
    }
    subpaths.back().push_back(piece);
    current = piece.points[3];
  };

  while (!reader.atEnd()) {
    if (const auto given = reader.letter()) {
      command = *given;
    } else if (command == 0 || command == 'Z' || command == 'z') {
      return std::nullopt;
    }
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const Point base = relative ? current : Point{};
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const bool smooth = (kind == 'S' && (previous == 'C' || previous == 'S')) ||
                        (kind == 'T' && (previous == 'Q' || previous == 'T'));
    // With the current point at 10,0 and the last control at 8,3 this gives 12,-3. After a command
    // of another family there is nothing to mirror and the current point stands in.
    const Point mirrored = smooth ? 2.0f * current - control : current;
    switch (kind) {
      case 'M': {
        const auto to = reader.point();
        if (!to) return std::nullopt;
        current = start = base + *to;
        closed = true;
        // Further pairs draw lines.
        command = relative ? 'l' : 'L';
        break;
      }
      case 'L':
      case 'H':
      case 'V': {
        Point to = current;
        if (kind == 'L') {
          const auto given = reader.point();
          if (!given) return std::nullopt;
          to = base + *given;
        } else {
          const auto given = reader.number();
          if (!given) return std::nullopt;
          (kind == 'H' ? to.x : to.y) =
              *given + (relative ? (kind == 'H' ? current.x : current.y) : 0);
        }
        add(line(current, to));
        break;
      }
      case 'C':
      case 'S': {
        // The base is taken off the mirrored point because it is added back below, as for a point
        // that was read.
        const auto first = kind == 'C' ? reader.point() : std::optional<Point>(mirrored - base);
        const auto second = first ? reader.point() : std::nullopt;
        const auto to = second ? reader.point() : std::nullopt;
        if (!to) return std::nullopt;
        control = base + *second;
        add({{current, base + *first, control, base + *to}});
        break;
      }
      case 'Q':
      case 'T': {
        const auto bend = kind == 'Q' ? reader.point() : std::optional<Point>(mirrored - base);
        const auto to = bend ? reader.point() : std::nullopt;
        if (!to) return std::nullopt;
        control = base + *bend;
        const Point end = base + *to;
        // A quadratic equals the cubic whose inner points lie two thirds of the way from each end
        // to the bend: from 0,0 with the bend at 3,6 the first is 2,4.
        add({{current, current + (control - current) * (2.0f / 3),
              end + (control - end) * (2.0f / 3), end}});
        break;
      }
      case 'A': {
        const auto radii = reader.point();
        const auto turn = radii ? reader.number() : std::nullopt;
        const auto large = turn ? reader.flag() : std::nullopt;
        const auto sweep = large ? reader.flag() : std::nullopt;
        const auto to = sweep ? reader.point() : std::nullopt;
        if (!to) return std::nullopt;
        // The arc's pieces go straight into the subpath and not through add, so opening it and
        // moving the current point are done here.
        if (closed) {
          subpaths.emplace_back();
          closed = false;
        }
        addArc(current, *radii, *turn, *large, *sweep, base + *to, subpaths.back());
        current = base + *to;
        break;
      }
      case 'Z':
        // The closing side becomes a real line so that it is dashed like the others, unless the
        // outline is already back at its start.
        if (!closed && current != start) add(line(current, start));
        current = start;
        closed = true;
        break;
      default:
        return std::nullopt;
    }
    previous = kind;
  }
  return subpaths;
}

/// Lengths along a piece at even steps of its time, for finding the time at a length.
class Measure {
 public:
  // Sums the chords between evenly spaced times, which comes close to the length of a curve
  // without solving for it.
  explicit Measure(const Piece& piece) : m_piece(piece) {
    for (int i = 1; i <= kSteps; ++i) {
      const float t = static_cast<float>(i) / kSteps;
      m_lengths[i] = m_lengths[i - 1] +
                     glm::distance(piece.at(t), piece.at(static_cast<float>(i - 1) / kSteps));
    }
  }

  float length() const { return m_lengths.back(); }

  float timeAt(float length) const {
    if (m_piece.straight) return this->length() > 0 ? length / this->length() : 0;
    // Finds the first step that reaches the length and interpolates within it; the clamp keeps
    // rounding inside the step.
    int i = 1;
    while (i < kSteps && m_lengths[i] < length) ++i;
    const float span = m_lengths[i] - m_lengths[i - 1];
    const float within = span > 0 ? (length - m_lengths[i - 1]) / span : 0;
    return (static_cast<float>(i - 1) + std::clamp(within, 0.0f, 1.0f)) / kSteps;
  }

 private:
  static constexpr int kSteps = 16;
  // Held by reference, so the piece must outlive the measure.
  const Piece& m_piece;
  std::array<float, kSteps + 1> m_lengths{};
};

std::string written(Point point) {
  // Fixed decimals keep exponents out of the path data and round to a thousandth.
  return fmt::format("{:.3f},{:.3f}", point.x, point.y);
}

// Text after the number, such as a unit, is ignored; an absent or unreadable value counts as zero.
float numberOf(std::string_view text) {
  float value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::optional<std::string> outlineOf(
    std::string_view shape, const std::function<std::string_view(std::string_view)>& attribute) {
  const auto number = [&](std::string_view name) { return numberOf(attribute(name)); };
  if (shape == "path") return std::string(attribute("d"));
  if (shape == "line") {
    return fmt::format("M{},{}L{},{}", number("x1"), number("y1"), number("x2"), number("y2"));
  }
  if (shape == "polyline" || shape == "polygon") {
    // Pairs after the first one of a move draw lines, so the list of points can follow the M as it
    // stands.
    return fmt::format("M{}{}", attribute("points"), shape == "polygon" ? "Z" : "");
  }
  if (shape == "rect") {
    if (number("rx") != 0 || number("ry") != 0) return std::nullopt;
    return fmt::format("M{},{}h{}v{}h{}Z", number("x"), number("y"), number("width"),
                       number("height"), -number("width"));
  }
  if (shape == "circle" || shape == "ellipse") {
    const float rx = number(shape == "circle" ? "r" : "rx");
    const float ry = number(shape == "circle" ? "r" : "ry");
    const float cx = number("cx");
    const float cy = number("cy");
    // Two half turns, because an arc back to its own start draws nothing. With centre 10,10 and
    // radius 5 it runs from 15,10 to 5,10 and back.
    return fmt::format("M{},{}A{},{} 0 1 1 {},{}A{},{} 0 1 1 {},{}Z", cx + rx, cy, rx, ry, cx - rx,
                       cy, rx, ry, cx + rx, cy);
  }
  return std::nullopt;
}

std::optional<std::string> dashesOf(std::string_view pathData, std::span<const float> pattern,
                                    float offset) {
  std::vector<float> lengths(pattern.begin(), pattern.end());
  // Doubled so that even entries are dashes and odd ones gaps on every round: 5 3 2 becomes 5 3 2
  // 5 3 2.
  if (lengths.size() % 2 == 1) lengths.insert(lengths.end(), pattern.begin(), pattern.end());
  float period = 0;
  for (const float length : lengths) {
    // Written as a negation so that NaN is turned away along with negative lengths.
    if (!(length >= 0)) return std::string(pathData);
    period += length;
  }
  // A pattern that is empty or all zeros would never advance the loops below.
  if (period <= 0) return std::string(pathData);
  const auto subpaths = subpathsOf(pathData);
  if (!subpaths) return std::nullopt;

  std::string dashes;
  for (const Subpath& subpath : *subpaths) {
    std::size_t index = 0;
    float left = lengths[0];
    // The two remainders bring a negative offset into range, so -3 in a period of 8 becomes 5. The
    // loop then spends that on entries to find where in the pattern the subpath starts.
    for (float skipped = std::fmod(std::fmod(offset, period) + period, period); skipped > 0;) {
      const float step = std::min(skipped, left);
      skipped -= step;
      left -= step;
      if (left <= 0) left = lengths[index = (index + 1) % lengths.size()];
    }
    // Kept across pieces, so a dash that runs round a corner goes on as one subpath and keeps its
    // join.
    bool drawing = false;
    for (const Piece& piece : subpath) {
      const Measure measure(piece);
      for (float done = 0; done < measure.length();) {
        // Each step ends at the end of the entry or of the piece, whichever comes first. The
        // pattern 4 2 on a line of 10 draws 0 to 4 and 6 to 10.
        const float step = std::min(left, measure.length() - done);
        if (index % 2 == 0 && step > 0) {
          const float t0 = measure.timeAt(done);
          const float t1 = measure.timeAt(done + step);
          const Piece part = piece.between(t0, t1);
          if (!drawing) dashes += 'M' + written(part.points[0]);
          dashes += part.straight ? 'L' + written(part.points[3])
                                  : fmt::format("C{} {} {}", written(part.points[1]),
                                                written(part.points[2]), written(part.points[3]));
          drawing = true;
        }
        done += step;
        left -= step;
        // The next dash must begin with a move of its own, even when the same piece goes on.
        if (left <= 0) {
          index = (index + 1) % lengths.size();
          left = lengths[index];
          drawing = false;
        }
      }
    }
  }
  return dashes;
}

}  // namespace engine
