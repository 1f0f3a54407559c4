#include "ui/guide.h"

#include "engine/io/log.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "ui/panel_motion.h"

namespace cvn {

using namespace engine;

namespace {

/// Lets a new overlay's screen lay itself out before the target is measured.
constexpr float kSettleSeconds = 0.1f;
constexpr float kZoomSeconds = 0.5f;
constexpr float kZoomStartFactor = 15;
constexpr float kHintSeconds = 0.3f;
constexpr float kHintWaitBeforeZoom = 1;
/// Swings the hanging hand round its fingertip until it reaches up and to the right.
constexpr float kTurnFromAbove = 105;

}  // namespace

void GuideHighlightMask::describe(Schema& schema) {
  Image::describe(schema);
  schema.field("disTouch", &GuideHighlightMask::disTouch);
}

void GuideHighlightMask::draw(Painter& painter) const {
  const Rect whole = node().rect();
  const Rect hole =
      mrectclip ? node().toWorld().inverse().bounds(mrectclip->worldRect()).intersection(whole)
                : Rect{};
  if (hole.empty()) {
    painter.rectangle(whole);
    return;
  }
  painter.rectangle({{whole.min.x, hole.max.y}, whole.max});
  painter.rectangle({{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
  painter.rectangle({whole.min, {whole.max.x, hole.min.y}});
  painter.rectangle({{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}});
}

bool GuideHighlightMask::isHitAt(Vec2 point) const {
  return disTouch || (mrectclip && !mrectclip->worldRect().contains(point));
}

Vec2 scaleToCover(const Node& hole, const Node& target) {
  return target.size() / hole.size();
}

void GuidView::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("mArrow", &GuidView::mArrow)
      .field("mDescrib", &GuidView::mDescrib)
      .field("mTxtPanel", &GuidView::mTxtPanel)
      .field("mClip", &GuidView::mClip)
      .field("delatTime", &GuidView::delatTime);
}

GuidView& GuidView::open(Node& parent) {
  auto& guide = instantiate<GuidView>("Prefabs/teachPanel", &parent);
  guide.node().setLocalPosition(Vec2(0, 0));
  return guide;
}

void GuidView::setTargetObject(Node& obj, bool hastweener) {
  stopAiming();
  mTarget = &obj;
  mMaskPanel->disTouch = true;
  mMaskPanel->setClip(mClip);
  if (hastweener) return;

  if (tween::isTweening(obj)) {
    m_waitsForTarget = true;
  } else if (isstart) {
    updateClip();
  } else {
    callLater(kSettleSeconds, &GuidView::updateClip);
  }
}

// What is left of an earlier aim must not open the hole to touches too soon.
void GuidView::stopAiming() {
  cancelCalls(&GuidView::updateClip);
  m_zoom.kill();
  m_arrowFlight.kill();
  m_waitsForTarget = false;
  mUpdateclip = false;
  m_holdsTarget = false;
}

void GuidView::updateClip() {
  stopAiming();
  if (!mTarget) return;
  const Vec2 scale = scaleToCover(*mClip, *mTarget);
  mClip->setPosition(mTarget->position());
  mClip->setLocalScale(scale * kZoomStartFactor);
  m_zoom = tween::scale(*mClip, scale, kZoomSeconds)
               .delay(delatTime)
               .then(this, &GuidView::clipScaleEnd);
  mUpdateclip = true;
  sendArrow();
}

void GuidView::sendArrow() {
  // The hand reaches down and to the right from its fingertip, so near those edges it turns round.
  // From above it is turned, not mirrored, so that it still looks like the same hand.
  const Vec2 place = mTarget->position();
  const Vec2 reach = mArrow->size();
  const Vec2 screen = screenSize();
  const float across = place.x + reach.x > screen.x ? -1 : 1;
  if (mArrowFromAbove && place.y + reach.y <= screen.y) {
    mArrow->setLocalScale({across, 1});
    mArrow->setLocalRotation(across * kTurnFromAbove);
  } else {
    mArrow->setLocalScale({across, place.y < reach.y ? -1 : 1});
    mArrow->setLocalRotation(0);
  }
  m_arrowFlight = tween::move(*mArrow, place, kZoomSeconds).delay(delatTime).then(this, [this] {
    if (mTarget) mArrow->setPosition(mTarget->position());
  });
}

void GuidView::clipScaleEnd() {
  mUpdateclip = false;
  m_holdsTarget = true;
  mMaskPanel->disTouch = false;
  if (mTarget) engine::logInfo("The guide lets {} be tapped", mTarget->name());
}

void GuidView::onUpdate() {
  if (!mTarget) return;
  if (m_waitsForTarget && !tween::isTweening(*mTarget)) updateClip();
  if (mUpdateclip) mClip->setPosition(mTarget->position());
  // A resized window moves and stretches the target; the hole and the hand go with it.
  if (m_holdsTarget) {
    mClip->setPosition(mTarget->position());
    mClip->setLocalScale(scaleToCover(*mClip, *mTarget));
    if (!m_arrowFlight.isRunning()) mArrow->setPosition(mTarget->position());
  }
}

void GuidView::setDescrib(std::string msg, float delay) {
  if (!mDescrib) return;
  mDescrib->text = std::move(msg);
  tween::kill(*mTxtPanel);
  unfold(*mTxtPanel, kHintSeconds,
         delatTime + (mUpdateclip ? kZoomSeconds : kHintWaitBeforeZoom) + delay);
}

}  // namespace cvn
