/*
 * Lets a finger drag the current portrait aside while a neighbour's portrait follows it in. Each
 * drag step moves and fades imgPanel1 and keeps imgPanel2 exactly maxDis to one side. On release,
 * takeSwipe() slides the newcomer to the middle if the swipe was long enough; otherwise settle()
 * puts everything back. settle() also ends a completed slide, so each path returns to the same
 * resting state.
 */
#include "screens/portrait_slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/motion/tween.h"
#include "engine/scene/schema.h"

namespace cvn {

using namespace engine;
using enum GeneralDetailCompoment::SliderType;

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFaintestAlpha = 0.1f;

}  // namespace

void GeneralDetailCompoment::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("imgPanel1", &GeneralDetailCompoment::imgPanel1)
      .field("imgPanel2", &GeneralDetailCompoment::imgPanel2);
}

// Index 0 wraps to the end: in a list of five it gives 4. An empty list gives -1.
int GeneralDetailCompoment::getLastIdx() const {
  return (m_curGeneralIdx > 0 ? m_curGeneralIdx : static_cast<int>(m_curGeneralList.size())) - 1;
}

int GeneralDetailCompoment::getNextIdx() const {
  return m_curGeneralIdx + 1 < std::ssize(m_curGeneralList) ? m_curGeneralIdx + 1 : 0;
}

int GeneralDetailCompoment::incomingIdx() const {
  if (m_curSliderType == Slider_None) return m_curGeneralIdx;
  return m_curSliderType == Slider_Left ? getNextIdx() : getLastIdx();
}

// Takes idx unchecked and leaves imgPanel1's sprite alone, so the caller supplies a valid index
// and the matching picture.
void GeneralDetailCompoment::standOn(GeneralList list, int idx) {
  settle();
  m_curGeneralList = std::move(list);
  m_curGeneralIdx = idx;
}

void GeneralDetailCompoment::settle() {
  istouching = false;
  // Forces a fresh load on the next swipe, even one in the same direction as the last.
  needUpdateImg = true;
  m_curSliderType = Slider_None;
  // The fade runs on the image and the move on its node, so each needs its own kill.
  tween::kill(*imgPanel2);
  tween::kill(imgPanel2->node());
  imgPanel2->node().setActive(false);
  imgPanel1->node().setActive(true);
  imgPanel1->node().setLocalX(0);
  imgPanel1->color = kWhite;
  node().require<Image>().catchesTouches = true;
}

void GeneralDetailCompoment::onPointerDown(const PointerEvent& event) {
  istouching = true;
  mTouchStartPos = mTouchChangedPos = event.position;
}

void GeneralDetailCompoment::onDrag(const PointerEvent& event) {
  if (!istouching) return;
  const float step = event.position.x - std::exchange(mTouchChangedPos, event.position).x;
  m_curSliderType = step > 0 ? Slider_Right : step < 0 ? Slider_Left : Slider_None;
  if (std::exchange(m_beforeSliderType, m_curSliderType) != m_curSliderType) needUpdateImg = true;

  const float length = std::trunc(std::abs(event.position.x - mTouchStartPos.x));
  // settle() clears istouching, so further drags and the release do nothing until the next press.
  if (length > maxDis) return settle();

  // At 350 of 700 both portraits are half visible; at 700 the old one stays at 0.1 and the new one
  // reaches 0.9.
  const float alpha = std::max((maxDis - length) / maxDis, kFaintestAlpha);
  imgPanel1->node().setLocalX(imgPanel1->node().localPosition().x + step);
  imgPanel1->color = kWhite.withAlpha(alpha);
  imgPanel2->color = kWhite.withAlpha(1 - alpha);
  imgPanel2->node().setActive(true);
  if (m_curSliderType != Slider_None) placeIncoming();
}

void GeneralDetailCompoment::placeIncoming() {
  const float side = m_curSliderType == Slider_Left ? maxDis : -maxDis;
  imgPanel2->node().setLocalX(imgPanel1->node().localPosition().x + side);
  if (!std::exchange(needUpdateImg, false)) return;
  const GeneralData& incoming = *m_curGeneralList.at(static_cast<std::size_t>(incomingIdx()));
  imgPanel2->sprite = Sprite::load(incoming.m_icon);
}

void GeneralDetailCompoment::onPointerUp(const PointerEvent& event) {
  if (!std::exchange(istouching, false)) return;
  const float length = std::abs(event.position.x - mTouchStartPos.x);
  if (length > minDis && length < maxDis) return takeSwipe();
  settle();
}

void GeneralDetailCompoment::takeSwipe() {
  node().require<Image>().catchesTouches = false;
  imgPanel1->node().setActive(false);
  imgPanel1->sprite = imgPanel2->sprite;
  // Must come before settle(), which resets the direction that incomingIdx() reads.
  m_curGeneralIdx = incomingIdx();
  tween::fade(*imgPanel2, 1, kSlideSeconds);
  tween::moveLocalX(imgPanel2->node(), 0, kSlideSeconds).then(this, [this] {
    settle();
    // A copy, because the callback may replace itself.
    if (const onSliderEnd callback = mSliderEndCallback) callback(false, m_curGeneralIdx, false);
  });
}

}  // namespace cvn
