#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/pointer.h"

namespace cvn {

/// Pages side by side, each as wide as the node. They follow the finger, and turn by one when it
/// has come a third of that width.
class PageView : public engine::Component, public engine::PressHandler, public engine::DragHandler {
 public:
  static void describe(engine::Schema& schema);

  void addPage(engine::Node& obj);
  void insertPageAtIndex(engine::Node& page, int idx);
  void removeAllPage();

  /// Jumps there.
  void setCurrentPage(int idx);
  /// Slides there, if there is such a page, with the pages `m_pageLength` apart.
  void toPage(int page);

  /// The current page's index.
  int getCuuentPageIdx() const { return mCurPageIdx; }
  engine::Node* getCurrentPage() const { return PageAtIndex(mCurPageIdx); }
  /// Null when there is none.
  engine::Node* PageAtIndex(int idx) const;
  /// -1 when it is no page.
  int getPageIndex(const engine::Node& page) const;

  void onPointerDown(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;

  int m_pageLength = 0;
  float pagesPosY = 0;
  /// Hides the other pages while a finger is down.
  bool mBlackCover = false;

  std::function<void(engine::Vec2)> StartTouchCallBack;
  std::function<void(engine::Vec2)> DragCallBack;
  /// The drag is cancelled: the finger has lifted.
  std::function<void()> dragCalcel;
  /// The pages have come to rest.
  std::function<void()> ScrollCompleteCallBack;

 protected:
  void onCreate() override { setCurrentPage(mCurPageIdx); }

 private:
  int pageCount() const { return static_cast<int>(mPages.size()); }
  float pageWidth() const { return node().size().x; }
  void lineUp(float firstX);
  void slide(int index, float x, float seconds);
  void snap(float dragged);
  void coverOtherPages();
  void uncoverPages();

  std::vector<engine::Ref<engine::Node>> mPages;
  int mCurPageIdx = 0;

  bool istouching = false;
  engine::Vec2 mTouchStartPos;
  engine::Vec2 mTouchChangedPos;
  /// Where each page stood at the press; emptied when the pages change.
  std::vector<engine::Vec2> mTouchDownPos;
  std::vector<engine::Ref<engine::Node>> m_coveredPages;
  std::vector<engine::Ref<engine::Node>> m_hiddenChildren;
};

}  // namespace cvn
