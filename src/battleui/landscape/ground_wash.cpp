/*
 * Mixes the base colours of the country on a coarse lattice and turns the result into one sprite.
 * Each step of Wash blends over what the earlier ones left, so the order of calls decides which
 * colour ends up on top. One mottle field, made in the constructor, frays the rims of stains,
 * banks and beach alike.
 */
#include "battleui/landscape/ground_wash.h"

#include <algorithm>
#include <cmath>

#include "battleui/landscape/noise.h"

namespace cvn {
namespace {

using engine::Vec2;
using engine::Vec3;
using Levels = LatticeField<float>;

/// Blotches of about that size, flattened as the ground is when seen from the side.
struct Blotches {
  float size;
  int salt;

  float at(Vec2 point) const {
    // Askew, so that the lattice of the noise does not show.
    const Vec2 flat = point * Vec2(1, 1.5f) / size;
    return noiseAt({0.8f * flat.x + 0.6f * flat.y, 0.8f * flat.y - 0.6f * flat.x}, salt);
  }
};

constexpr Blotches kRegions{330, 1};
constexpr Blotches kMeadows{105, 2};
constexpr Blotches kClumps{38, 3};
constexpr Blotches kGrain{16, 4};
constexpr Blotches kHills{150, 5};

Vec3 rgbOf(engine::Color color) {
  return {color.r, color.g, color.b};
}

float ramp(float from, float to, float value) {
  return glm::smoothstep(from, to, value);
}

class Wash {
 public:
  Wash(const TerrainGrid& grid, const TheatreLook& look)
      : m_grid(grid), m_look(look), m_colors(grid.countryArea()), m_mottle(grid.countryArea()) {
    m_mottle.edit([](float& value, Vec2 point) {
      value = 0.68f * kClumps.at(point) + 0.32f * kGrain.at(point) - 0.5f;
    });
  }

  void layOpenGround() {
    m_colors.edit([&](Vec3& color, Vec2 point) {
      const float tone =
          0.45f * kRegions.at(point) + 0.55f * kMeadows.at(point) + 0.3f * m_mottle.at(point);
      color = glm::mix(rgbOf(m_look.groundDark), rgbOf(m_look.ground), ramp(0.18f, 0.46f, tone));
      color = glm::mix(color, rgbOf(m_look.groundLight), ramp(0.52f, 0.8f, tone));
    });
  }

  /// Colours the cells of these grounds, with a ragged rim.
  void stain(std::initializer_list<Ground> grounds, engine::Color tint) {
    constexpr float kCellReach = 74;
    const Levels share = shareOf(grounds, kCellReach);
    blend(tint, [&](Vec2 point) {
      const float level = share.at(point);
      // At a share of 0.4 the mottle decides: -0.4 brings it to 0.23, below the ramp, and 0.4 to
      // 0.57, almost full strength.
      return level > 0 ? ramp(0.26f, 0.6f, level + 0.42f * m_mottle.at(point)) : 0;
    });
  }

  void waterBanks(const Bends& freshWater) {
    constexpr float kReach = 52;
    Levels nearness(m_grid.countryArea());
    for (const Bend& bend : freshWater) {
      for (const float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const Vec2 water = bend.at(t);
        nearness.editAround(water, kReach, [&](float& value, Vec2 point) {
          // The greatest value counts, not the sum, so closely spaced samples do not pile up. A
          // point 13 away from the nearest one gets 0.75.
          value = std::max(value, 1 - glm::distance(point, water) / kReach);
        });
      }
    }
    blend(m_look.lush, [&](Vec2 point) {
      const float level = nearness.at(point);
      // Far from water a mottle above 0.3 would by itself pass the 0.15 where the ramp starts, so
      // the check on the level keeps stray lush spots away.
      return level > 0 ? ramp(0.15f, 0.65f, level + 0.5f * m_mottle.at(point)) : 0;
    });
  }

  /// Gentle hills lit from the upper left, and a fine grain.
  void shadeRelief() {
    constexpr Vec2 kTowardsSun{-10, -10};
    Levels height(m_grid.countryArea());
    height.edit([](float& value, Vec2 point) { value = kHills.at(point); });
    m_colors.edit([&](Vec3& color, Vec2 point) {
      // Positive where the ground rises towards the light: that slope faces away from it and takes
      // the shade. A negative value moves the colour the other way.
      const float slope = height.at(point + kTowardsSun) - height.at(point);
      color *= glm::mix(Vec3(1), rgbOf(m_look.shade), 2.6f * slope - 0.42f * m_mottle.at(point));
    });
  }

  // Land only gains sand near the shore, while sea points are replaced outright, which wipes off
  // stains that spilled over the water. With the mottle the ramps end within 55 of the waterline,
  // inside the 70 up to which Coast knows distances.
  void flood(const Coast& coast) {
    constexpr float kOpenSeaReach = 190;
    const Levels openness = shareOf({Ground::Sea}, kOpenSeaReach);
    m_colors.edit([&](Vec3& color, Vec2 point) {
      const float offshore = coast.offshore(point);
      const float mottle = m_mottle.at(point);
      if (offshore < 0) {
        color = glm::mix(color, rgbOf(m_look.sand), 0.6f * ramp(-34, -6, offshore + 22 * mottle));
        return;
      }
      const float depth = openness.at(point) + 0.5f * (kMeadows.at(point) - 0.5f) + 0.14f * mottle;
      const Vec3 open =
          glm::mix(rgbOf(m_look.sea), rgbOf(m_look.deepSea), ramp(0.55f, 1.25f, depth));
      color = glm::mix(rgbOf(m_look.shallows), open, ramp(8, 46, offshore + 18 * mottle));
    });
  }

  Patch finish() const {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(4 * m_colors.values().size());
    for (const Vec3& color : m_colors.values()) {
      // Shading can push a channel out of range, and without the clamp it would not fit the byte.
      for (const float channel : {color.r, color.g, color.b, 1.0f}) {
        rgba.push_back(
            static_cast<std::uint8_t>(std::lround(glm::clamp(channel, 0.0f, 1.0f) * 255)));
      }
    }
    const glm::ivec2 size = m_colors.size();
    // The area is that of the whole lattice, which is rounded up: a country 100 wide takes 15
    // points and covers 105.
    return {engine::Sprite::fromPixels("ground", size.x, size.y, std::move(rgba)), m_colors.area()};
  }

 private:
  /// About the share of these grounds among the cells within `reach` of each point.
  Levels shareOf(std::initializer_list<Ground> grounds, float reach) const {
    // Over the disc (1 - d²)² averages a third, so with the factor 3 a point surrounded by these
    // grounds alone sums to about 1.
    const float weight =
        3 * kCellPitch.x * kCellPitch.y / (std::numbers::pi_v<float> * reach * reach);
    Levels share(m_grid.countryArea());
    for (const Site& site : m_grid.sites()) {
      if (std::ranges::count(grounds, m_grid.at(site)) == 0) continue;
      const Vec2 centre = centreOf(site);
      share.editAround(centre, reach, [&](float& value, Vec2 point) {
        const Vec2 away = (point - centre) / reach;
        // The edit covers a square. Without the floor at zero, squaring would turn the negative
        // values in its corners into false shares.
        const float nearness = std::max(0.0f, 1 - glm::dot(away, away));
        value += weight * nearness * nearness;
      });
    }
    return share;
  }

  /// The alpha of `tint` is its greatest strength.
  void blend(engine::Color tint, const auto& strengthAt) {
    m_colors.edit([&](Vec3& color, Vec2 point) {
      color = glm::mix(color, rgbOf(tint), tint.a * strengthAt(point));
    });
  }

  const TerrainGrid& m_grid;
  const TheatreLook& m_look;
  LatticeField<Vec3> m_colors;
  /// From -0.5 to 0.5; it frays every edge.
  Levels m_mottle;
};

}  // namespace

Patch paintGroundWash(const TerrainGrid& grid, const Coast& coast, const Bends& freshWater,
                      const TheatreLook& look) {
  Wash wash(grid, look);
  wash.layOpenGround();
  wash.waterBanks(freshWater);
  wash.stain({Ground::Sand}, look.sand);
  wash.stain({Ground::Mountains, Ground::Peaks}, look.scree);
  wash.stain({Ground::Forest}, look.forestFloor);
  // After the stains, so that the hills shade them too, and before the sea, which stays flat.
  wash.shadeRelief();
  wash.flood(coast);
  return wash.finish();
}

}  // namespace cvn
