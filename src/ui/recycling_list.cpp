/*
 * Shows a long list with objects for just the cells in view. Scrolling leads to updateCellMove,
 * which walks the cell sizes, parks cells that left in a queue and asks fcellAtIndex for those
 * that arrived; that supplier can reuse parked objects through dequeueCell. Starting merely reads
 * the count, so cells first appear on reloadData, setOffSet or a scroll. ScrollList fills in the
 * suppliers from one template.
 */
#include "ui/recycling_list.h"

#include "engine/scene/schema.h"

namespace cvn {

using namespace engine;

namespace {

constexpr Vec2 kParkingPlace{100000, 100000};
constexpr float kPressedScale = 0.9f;

}  // namespace

void TabviewView::describe(Schema& schema) {
  Component::describe(schema);
  schema
      .field("arrangement", &TabviewView::arrangement,
             {"horizontal", "vertical", "vertical-circle", "horizontal-circle"})
      .field("mShowClickEft", &TabviewView::mShowClickEft);
}

void TabviewView::onCreate() {
  mScrollRect = &node().require<ScrollView>();
  // Removes every listener connected so far, so others must connect after this component is
  // created.
  mScrollRect->changed.clear();
  mScrollRect->changed.connect(this, &TabviewView::OnValueChanged);
  content().setPivot(isHorizontal() ? Vec2(0, 0.5f) : Vec2(0, 1));
}

bool TabviewView::isHorizontal() const {
  return arrangement == Arrangement::Horizontal || arrangement == Arrangement::Horizontal_Circle;
}

void TabviewView::countCells() {
  if (fCellNumber) mCellNum = fCellNumber();
}

void TabviewView::reloadData() {
  countCells();
  resizeContent();
  // Parked cells are children of the content too and go with the rest. The map and the queue must
  // be emptied as well, or dequeueCell could hand out a destroyed object.
  content().destroyChildren();
  mCellList.clear();
  unUseItem = {};
  updateCellMove();
}

void TabviewView::resizeContent() {
  if (mCellNum <= 0 || !fCellSize) return;
  float length = 0;
  for (int i = 0; i < mCellNum; ++i) length += fCellSize(i)[axis()];
  Vec2 delta = content().sizeDelta();
  // The horizontal content is stretched to the view's width, so its delta is the difference: 500
  // of cells in a view of 300 gives 200. A vertical list stores the full length.
  delta[axis()] = isHorizontal() ? length - node().size().x : length;
  content().setSizeDelta(delta);
}

void TabviewView::OnValueChanged(Vec2 /*position*/) {
  updateCellMove();
  // Any scrolling cancels the tap, since onPointerUp no longer finds a matching index.
  mPointDownIdx = -1;
}

void TabviewView::updateCellMove() {
  if (!fCellSize || !fcellAtIndex) return;
  const Vec2 offset = content().anchoredPosition();
  // Content moves left or up as the list advances, hence the opposite signs. An x of -250 with a
  // view of 300 shows 250 to 550, which for cells of 100 means indices 2 to 5.
  const float viewStart = isHorizontal() ? -offset.x : offset.y;
  const float viewEnd = viewStart + node().size()[axis()];

  // All that have left are parked first, so that those that arrive can take their objects.
  std::map<int, float> arrivals;
  float start = 0;
  for (int i = 0; i < mCellNum; ++i) {
    const float end = start + fCellSize(i)[axis()];
    // A cell that merely touches the edge of the view counts as outside.
    if (end <= viewStart || start >= viewEnd) {
      park(i);
    } else if (!getCellAtIdx(i)) {
      arrivals[i] = start;
    }
    start = end;
  }
  for (const auto& [index, cellStart] : arrivals) bringIn(index, cellStart);
}

void TabviewView::park(int index) {
  // Cells without an entry yield an empty handle, so parking one that is already out of view does
  // nothing.
  const auto entry = mCellList.extract(index);
  if (!entry || !entry.mapped()) return;
  entry.mapped()->setLocalPosition(kParkingPlace);
  unUseItem.push(entry.mapped());
}

void TabviewView::bringIn(int index, float start) {
  Node* cell = fcellAtIndex(*this, index);
  if (!cell) return;
  // Cells are placed by their middle: a vertical cell of height 100 starting at 200 gets y -250.
  const Vec2 half = fCellSize(index) / 2.0f;
  if (cell->parent() != &content()) cell->setParent(&content());
  cell->setLocalPosition(isHorizontal() ? Vec2(start + half.x, -node().size().y / 2)
                                        : Vec2(half.x, -(start + half.y)));
  mCellList[index] = cell;
}

Node* TabviewView::dequeueCell() {
  if (unUseItem.empty()) return nullptr;
  Node* cell = unUseItem.front();
  unUseItem.pop();
  return cell;
}

Node* TabviewView::getCellAtIdx(int idx) const {
  const auto found = mCellList.find(idx);
  return found == mCellList.end() ? nullptr : found->second.get();
}

void TabviewView::setOffSet(float oft) {
  Vec2 position = content().anchoredPosition();
  // The offset is stored with its sign, so a horizontal list advances with negative values and a
  // vertical one with positive values.
  position[axis()] = oft;
  content().setAnchoredPosition(position);
  updateCellMove();
}

int TabviewView::indexAt(Vec2 screenPoint) const {
  for (const auto& [index, cell] : mCellList) {
    if (cell && cell->containsWorldPoint(screenPoint)) return index;
  }
  return -1;
}

void TabviewView::releaseTouchedCell() {
  if (mTouchedRect) mTouchedRect->setLocalScale(mScrcScale);
  mTouchedRect = nullptr;
}

void TabviewView::onPointerDown(const PointerEvent& event) {
  // Another finger may still hold a cell shrunk.
  releaseTouchedCell();
  mPointDownIdx = indexAt(event.pressPosition);
  mTouchedRect = getCellAtIdx(mPointDownIdx);
  if (!mTouchedRect) return;
  const Vec2 inCell = toLocalPoint(*mTouchedRect, event.pressPosition);
  // Saved before shrinking, so that releaseTouchedCell restores a cell whose scale was not 1.
  mScrcScale = mTouchedRect->localScale();
  if (mShowClickEft) mTouchedRect->setLocalScale(mScrcScale * kPressedScale);
  fCellStartTouch(event.position, inCell, mTouchedRect, mPointDownIdx);
}

void TabviewView::onPointerUp(const PointerEvent& event) {
  // Ends a disAbleScroll made during the touch.
  activeScroll();
  releaseTouchedCell();
  const int index = indexAt(event.pressPosition);
  Node* cell = getCellAtIdx(index);
  fCellEndTouch(event.position, cell ? toLocalPoint(*cell, event.pressPosition) : Vec2(), cell);
  // The null check matters: a press on no cell leaves both indices at -1, which would otherwise
  // match.
  if (cell && index == mPointDownIdx && fcellTouched) fcellTouched(*cell, index);
}

void ScrollList::describe(Schema& schema) {
  TabviewView::describe(schema);
  schema.field("mCellItem", &ScrollList::mCellItem)
      .field("mCellItemSize", &ScrollList::mCellItemSize)
      .field("mCellItemNum", &ScrollList::mCellItemNum);
}

void ScrollList::onCreate() {
  TabviewView::onCreate();
  // Assigned on creation, so an owner's replacements must be set afterwards to last.
  fCellNumber = [this] { return mCellItemNum; };
  fCellSize = [this](int /*index*/) { return mCellItemSize; };
  // The index is ignored, so a reused cell still shows its former content unless the owner refills
  // it.
  fcellAtIndex = [this](TabviewView& /*list*/, int /*index*/) { return &takeCell(); };
}

Node& ScrollList::takeCell() {
  Node* parked = dequeueCell();
  return parked ? *parked : mCellItem.instantiate(mScrollRect->content);
}

}  // namespace cvn
