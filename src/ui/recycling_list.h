#pragma once

#include <functional>
#include <map>
#include <queue>

#include "engine/scene/prefab.h"
#include "engine/widgets/scroll_view.h"

namespace cvn {

/// A table view: a list, beside a scroll view, that keeps objects only for the cells in sight and
/// hands those that scroll out to the cells that scroll in. The scroll view's content is anchored
/// "fill-top", and for a horizontal list has no height.
class TabviewView : public engine::Component,
                    public engine::PressHandler,
                    public engine::DragHandler {
 public:
  /// The circles are laid out as the straight ones.
  enum class Arrangement { Horizontal, Vertical, Vertical_Circle, Horizontal_Circle };

  static void describe(engine::Schema& schema);

  /// Asks for the count again and rebuilds every cell. The scroll position stays.
  void reloadData();
  /// A parked cell for `fcellAtIndex` to refill, or null.
  engine::Node* dequeueCell();
  /// Null unless that cell is in sight.
  engine::Node* getCellAtIdx(int idx) const;
  void setOffSet(float oft);

  void disAbleScroll() { mScrollRect->setEnabled(false); }
  void activeScroll() { mScrollRect->setEnabled(true); }
  bool isScrollEnable() const { return mScrollRect->isEnabled(); }

  void onPointerDown(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override { fCellDrag(event.position); }
  void onPointerUp(const engine::PointerEvent& event) override;

  // What the owner supplies.
  std::function<int()> fCellNumber;
  std::function<engine::Vec2(int index)> fCellSize;
  std::function<engine::Node*(TabviewView& list, int index)> fcellAtIndex;
  /// A cell was pressed and let go with no scrolling in between.
  std::function<void(engine::Node& cell, int index)> fcellTouched;

  /// The point on the screen, the point in the cell, the cell and its index.
  engine::Signal<engine::Vec2, engine::Vec2, engine::Node*, int> fCellStartTouch;
  engine::Signal<engine::Vec2> fCellDrag;
  /// The cell is null when the press was on none.
  engine::Signal<engine::Vec2, engine::Vec2, engine::Node*> fCellEndTouch;

  engine::Ref<engine::ScrollView> mScrollRect;
  Arrangement arrangement = Arrangement::Vertical;
  /// The click effect: a pressed cell shrinks.
  bool mShowClickEft = true;

 protected:
  void onCreate() override;
  void onStart() override { countCells(); }

 private:
  bool isHorizontal() const;
  int axis() const { return isHorizontal() ? 0 : 1; }
  engine::Node& content() const { return *mScrollRect->content; }
  void countCells();
  void resizeContent();
  void OnValueChanged(engine::Vec2 position);
  void updateCellMove();
  void park(int index);
  /// `start` is the length of all cells before it.
  void bringIn(int index, float start);
  /// -1 when there is none.
  int indexAt(engine::Vec2 screenPoint) const;
  void releaseTouchedCell();

  int mCellNum = 0;
  std::map<int, engine::Ref<engine::Node>> mCellList;
  /// The parked cells.
  std::queue<engine::Ref<engine::Node>> unUseItem;

  engine::Ref<engine::Node> mTouchedRect;
  /// The pressed cell's own scale.
  engine::Vec2 mScrcScale{1, 1};
  int mPointDownIdx = -1;
};

/// A list of equal cells made from one template. An owner may replace any of the three suppliers.
class ScrollList : public TabviewView {
 public:
  static void describe(engine::Schema& schema);

  /// A parked cell, or else a new one.
  engine::Node& takeCell();

  engine::Prefab mCellItem;
  engine::Vec2 mCellItemSize;
  int mCellItemNum = 0;

 protected:
  void onCreate() override;
};

}  // namespace cvn
