#pragma once

#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Channels from 0 to 1, kept exactly as given.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// An upright rectangle.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool empty() const { return max.x <= min.x || max.y <= min.y; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Rect united(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

/// A map of the plane: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns anticlockwise, then moves.
  static Affine of(Vec2 position, Vec2 scale, float degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 axis{std::cos(radians), std::sin(radians)};
    return {axis * scale.x, Vec2{-axis.y, axis.x} * scale.y, position};
  }

  Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator()(Vec2 point) const { return direction(point) + origin; }
  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const {
    return {direction(inner.x), direction(inner.y), (*this)(inner.origin)};
  }
  float determinant() const { return x.x * y.y - y.x * x.y; }

  /// A map that flattens the plane has no inverse; everything then goes to the origin.
  Affine inverse() const {
    const float d = determinant();
    if (d == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine back{Vec2{y.y, -x.y} / d, Vec2{-y.x, x.x} / d, {0, 0}};
    back.origin = -back.direction(origin);
    return back;
  }

  /// The smallest upright rectangle around the image of `rect`.
  Rect bounds(const Rect& rect) const {
    const Vec2 half = rect.size() * 0.5f;
    const Vec2 reach = glm::abs(x * half.x) + glm::abs(y * half.y);
    const Vec2 center = (*this)(rect.center());
    return {center - reach, center + reach};
  }

  bool operator==(const Affine&) const = default;
};

}  // namespace engine
