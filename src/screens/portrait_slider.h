#pragma once

#include <functional>
#include <vector>

#include "core/records.h"
#include "engine/widgets/image.h"
#include "engine/widgets/pointer.h"

namespace cvn {

using GeneralList = std::vector<const GeneralData*>;

/// The portrait on a general's panel, which is swiped aside for the next or the previous general.
/// ("Compoment" is "component".)
class GeneralDetailCompoment : public engine::Component,
                               public engine::PressHandler,
                               public engine::DragHandler {
 public:
  enum class SliderType { Slider_None = -1, Slider_Left, Slider_Right };
  using onSliderEnd = std::function<void(bool showanima, int idx, bool showStarEft)>;

  static void describe(engine::Schema& schema);

  int CurGeneralIdx() const { return m_curGeneralIdx; }
  const GeneralList& CurGeneralList() const { return m_curGeneralList; }
  /// The neighbours of the general on show, round the ends of the list.
  int getLastIdx() const;
  int getNextIdx() const;

  /// Stands on that general of the list, whatever it was doing.
  void standOn(GeneralList list, int idx);
  /// Ends any swipe without a callback, and puts the portrait back.
  void settle();

  void onPointerDown(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;

  onSliderEnd mSliderEndCallback;
  /// The portrait on show, and the one that comes in.
  engine::Ref<engine::Image> imgPanel1;
  engine::Ref<engine::Image> imgPanel2;

 private:
  /// A swipe counts when its length lies between these.
  static constexpr float minDis = 80;
  static constexpr float maxDis = 700;

  /// The general whom the swipe is bringing in.
  int incomingIdx() const;
  void placeIncoming();
  void takeSwipe();

  GeneralList m_curGeneralList;
  int m_curGeneralIdx = 0;
  /// The direction of the finger's last step, and of the one before.
  SliderType m_curSliderType = SliderType::Slider_None;
  SliderType m_beforeSliderType = SliderType::Slider_None;
  engine::Vec2 mTouchStartPos;
  engine::Vec2 mTouchChangedPos;
  bool istouching = false;
  bool needUpdateImg = true;
};

}  // namespace cvn
