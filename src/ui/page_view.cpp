/*
 * Keeps pages in a row and moves them with the finger. A press stops running slides and records
 * where each page stands, a drag shifts all pages by the finger's latest step, and the release
 * works out targets from the recorded places. That record also serves as a flag: inserting or
 * removing pages empties it, and the release then skips the snap.
 */
#include "ui/page_view.h"

#include <algorithm>
#include <utility>

#include "engine/motion/tween.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kTurnSeconds = 0.3f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kUncoverSeconds = 0.1f;

}  // namespace

void PageView::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("mPages", &PageView::mPages)
      .field("mCurPageIdx", &PageView::mCurPageIdx)
      .field("m_pageLength", &PageView::m_pageLength)
      .field("pagesPosY", &PageView::pagesPosY)
      .field("mBlackCover", &PageView::mBlackCover)
      .handler("toPage", &PageView::toPage);
}

void PageView::addPage(Node& obj) {
  insertPageAtIndex(obj, pageCount());
}

void PageView::insertPageAtIndex(Node& page, int idx) {
  // The row keeps its scroll position: a page inserted at 0 takes the old first page's place and
  // the others move right by one width.
  const float firstX = mPages.empty() ? 0 : mPages.front()->localPosition().x;
  page.setParent(&node());
  mPages.insert(mPages.begin() + std::clamp(idx, 0, pageCount()), &page);
  mTouchDownPos.clear();
  lineUp(firstX);
}

void PageView::removeAllPage() {
  // The list is emptied before the first page is destroyed, so nothing reached from there sees
  // half of it.
  for (Node* page : std::exchange(mPages, {})) {
    if (page) page->destroy();
  }
  mTouchDownPos.clear();
}

void PageView::setCurrentPage(int idx) {
  mCurPageIdx = idx;
  // With a width of 300 and index 2, the first page goes to -600 and page 2 to 0.
  lineUp(-pageWidth() * static_cast<float>(idx));
}

void PageView::lineUp(float firstX) {
  for (int i = 0; i < pageCount(); ++i) {
    PageAtIndex(i)->setLocalPosition(Vec2(firstX + pageWidth() * static_cast<float>(i), pagesPosY));
  }
}

void PageView::toPage(int page) {
  if (!PageAtIndex(page)) return;
  mCurPageIdx = page;
  for (int i = 0; i < pageCount(); ++i) {
    slide(i, static_cast<float>(m_pageLength * (i - page)), kSlideSeconds);
  }
}

void PageView::slide(int index, float x, float seconds) {
  const Tween movement = tween::moveLocalX(*PageAtIndex(index), x, seconds);
  // Pages slide together for the same time, so page 0 alone reports the end and the callback is
  // not repeated for each page.
  if (index > 0) return;
  movement.then(this, [this] {
    if (ScrollCompleteCallBack) ScrollCompleteCallBack();
  });
}

Node* PageView::PageAtIndex(int idx) const {
  return idx >= 0 && idx < pageCount() ? mPages[static_cast<std::size_t>(idx)].get() : nullptr;
}

int PageView::getPageIndex(const Node& page) const {
  const auto found = std::ranges::find(mPages, &page, &Ref<Node>::get);
  return found == mPages.end() ? -1 : static_cast<int>(found - mPages.begin());
}

void PageView::onPointerDown(const PointerEvent& event) {
  istouching = true;
  mTouchStartPos = mTouchChangedPos = event.position;
  mTouchDownPos.clear();
  for (const Ref<Node>& page : mPages) {
    tween::kill(*page);
    mTouchDownPos.emplace_back(page->localPosition());
  }
  if (mBlackCover) coverOtherPages();
  if (StartTouchCallBack) StartTouchCallBack(mTouchStartPos);
}

void PageView::onDrag(const PointerEvent& event) {
  if (!istouching) return;
  // The exchange stores the new position and yields the previous one: moving from 120 to 135 gives
  // a step of 15.
  const float step = event.position.x - std::exchange(mTouchChangedPos, event.position).x;
  for (const Ref<Node>& page : mPages) page->setLocalX(page->localPosition().x + step);
  if (DragCallBack) DragCallBack(event.position);
}

void PageView::onPointerUp(const PointerEvent& event) {
  uncoverPages();
  if (!mTouchDownPos.empty() && dragCalcel) dragCalcel();
  // The callback may have changed the pages.
  if (!mTouchDownPos.empty()) snap(event.position.x - mTouchStartPos.x);
  istouching = false;
  mTouchDownPos.clear();
}

void PageView::snap(float dragged) {
  // At a width of 300, a drag of 100 turns the page and one of 99 slides back.
  const bool turns = std::abs(dragged) >= pageWidth() / 3;
  float shift = 0;
  if (turns && dragged < 0) {
    // Limited so that the last page stops at 0. At a width of 300, a last page pressed at 300
    // gives -300, one caught at 120 gives -120, and one at 0 gives no shift.
    shift = -std::min(pageWidth(), mTouchDownPos.back().x);
    mCurPageIdx = std::min(mCurPageIdx + 1, pageCount() - 1);
  } else if (turns) {
    shift = std::min(pageWidth(), -mTouchDownPos.front().x);
    mCurPageIdx = std::max(mCurPageIdx - 1, 0);
  }
  for (int i = 0; i < pageCount(); ++i) {
    const float pressedAt = mTouchDownPos[static_cast<std::size_t>(i)].x;
    slide(i, pressedAt + shift, turns ? kTurnSeconds : kSlideSeconds);
  }
}

void PageView::coverOtherPages() {
  for (const Ref<Node>& page : mPages) {
    if (page == getCurrentPage()) continue;
    m_coveredPages.push_back(page);
    if (auto* image = page->get<Image>()) {
      // A fade still running from the previous release would make the cleared image visible again.
      tween::kill(*image);
      image->color = kClear;
    }
    for (Node* child : page->children()) {
      // Children that were already inactive are not recorded, so uncoverPages does not switch them
      // on.
      if (child->isActive()) m_hiddenChildren.emplace_back(child);
      child->setActive(false);
    }
  }
}

void PageView::uncoverPages() {
  for (const Node* page : std::exchange(m_coveredPages, {})) {
    if (auto* image = page ? page->get<Image>() : nullptr) {
      // The fade changes alpha, so the image ends opaque white whatever its colour was before
      // covering.
      image->color = kWhite.withAlpha(0);
      tween::fade(*image, 1, kUncoverSeconds);
    }
  }
  for (Node* child : std::exchange(m_hiddenChildren, {})) {
    if (child) child->setActive(true);
  }
}

}  // namespace cvn
