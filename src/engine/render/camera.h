#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A cheap blur of all that a camera shows under its overlay layer.
struct RapidBlurEffect {
  bool enabled = false;
  /// The picture is shrunk by 2 to this power first.
  int DownSampleNum = 2;
  float BlurSpreadSize = 3;
  int BlurIterations = 3;

  bool operator==(const RapidBlurEffect&) const = default;
};

/// Looks straight at the world from its node's position. Canvases are drawn over what it shows.
class Camera final : public Component {
 public:
  static void describe(Schema& schema);

  /// The first running camera of the scene, or null.
  static Camera* main();

  /// Half the height of the view, in world units.
  float orthographicSize = 2.7f;
  Color background = kBlack;
  /// Shifts the picture by these fractions of the screen, to shake it.
  Vec2 viewportOffset;
  /// Nodes on this layer, with all below them, are drawn over the rest of the world and stay sharp.
  std::string overlayLayer = "baattleview";

  RapidBlurEffect blur;

  // The screen is measured in logical pixels from its bottom left.

  Affine worldToScreen() const;
  Vec2 worldToScreen(Vec2 point) const { return worldToScreen()(point); }
  Vec2 screenToWorld(Vec2 point) const { return worldToScreen().inverse()(point); }
  /// The part of the world that is in view.
  Rect view() const;
};

}  // namespace engine
