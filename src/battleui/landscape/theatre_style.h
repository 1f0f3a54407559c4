#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/landscape.h"
#include "engine/render/sprite.h"

namespace cvn {

/// The colours and figures of one theatre, as its template in Prefabs/theatres/ gives them.
struct TheatreLook {
  /// Ids in parts/landscape. One that is listed twice is twice as common.
  using Figures = std::vector<std::string>;

  static std::string templateOf(Theatre theatre);
  /// A missing template is logged, and gives a look without figures.
  static TheatreLook load(Theatre theatre);

  /// A picture of that area of `body`, whose variables are this theatre's.
  std::string svg(const engine::Rect& area, std::string_view body) const;
  /// One of the listed figures, on a canvas around the point on which it stands.
  engine::Sprite figure(const std::string& id, const engine::Rect& canvas) const;

  /// Open ground drifts between these three.
  engine::Color ground;
  engine::Color groundLight;
  engine::Color groundDark;
  /// What slopes that face away from the sun are multiplied by.
  engine::Color shade;
  engine::Color forestFloor;
  engine::Color scree;
  engine::Color sand;
  /// The ground beside fresh water.
  engine::Color lush;
  engine::Color shallows;
  engine::Color sea;
  engine::Color deepSea;
  /// The variables of the figures and lines, as in a `style`.
  std::string palette;

  Figures cover;
  Figures fields;
  Figures dunes;
  Figures waves;
  /// Trees grow in stands of those that are listed near each other.
  Figures trees;
  Figures shrubs;
  Figures mountains;
  Figures peaks;
};

class TheatreStyle final : public engine::Component, public TheatreLook {
 public:
  static void describe(engine::Schema& schema);
};

}  // namespace cvn
