#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/widgets/image.h"

namespace engine {
class Text;
}

namespace cvn {

/// Darkens its rectangle but for a hole, and lets touches through the hole alone. It follows the
/// hole wherever that moves.
class GuideHighlightMask : public engine::Image {
 public:
  static void describe(engine::Schema& schema);

  /// With no hole, everything is dark and yet every touch passes.
  void setClip(engine::Node* rectclip) { mrectclip = rectclip; }

  void draw(engine::Painter& painter) const override;
  bool isHitAt(engine::Vec2 point) const override;

  /// Touches are disabled in the hole too.
  bool disTouch = false;

 private:
  engine::Ref<engine::Node> mrectclip;
};

/// The scale at which `hole` is as large as `target`.
engine::Vec2 scaleToCover(const engine::Node& hole, const engine::Node& target);

/// The guide of a lesson: it leaves one widget lit and tappable, points at it and gives a hint. The
/// lesson's owner aims it anew or destroys it.
class GuidView : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  /// A new "Prefabs/teachPanel" in the middle of `parent`, a screen's canvas.
  static GuidView& open(engine::Node& parent);

  /// Swallows every touch until the hole has closed in on `obj`, which needs a centred pivot. That
  /// begins as soon as `obj` stands still or, with `hastweener`, when the caller calls
  /// `updateClip`.
  void setTargetObject(engine::Node& obj, bool hastweener = false);
  /// Closes the hole in on the target and sends the arrow there.
  void updateClip();
  /// Sets the description, whose panel opens `delay` seconds after the hole has had its time.
  void setDescrib(std::string msg, float delay);
  void setTextPanelPos(engine::Vec2 pos) { mTxtPanel->setLocalPosition(pos); }

  engine::Ref<engine::Node> mArrow;
  /// The description's label, if there is one.
  engine::Ref<engine::Text> mDescrib;
  engine::Ref<engine::Node> mTxtPanel;
  engine::Ref<engine::Node> mClip;
  engine::Ref<GuideHighlightMask> mMaskPanel;
  engine::Ref<engine::Node> mTarget;
  /// The delay before the hole and the arrow move.
  float delatTime = 0.5f;
  /// The hand comes down on the target from above and to the right, clear of a caption beneath it,
  /// where the screen leaves it room.
  bool mArrowFromAbove = false;

 protected:
  void onCreate() override { mMaskPanel = &node().require<GuideHighlightMask>(); }
  void onStart() override { isstart = true; }

 private:
  void onUpdate() override;
  void stopAiming();
  void sendArrow();
  void clipScaleEnd();

  /// The hole is closing in.
  bool mUpdateclip = false;
  bool isstart = false;
  bool m_waitsForTarget = false;
  /// The hole has closed in and keeps to the target from now on.
  bool m_holdsTarget = false;
  engine::Tween m_zoom;
  engine::Tween m_arrowFlight;
};

}  // namespace cvn
