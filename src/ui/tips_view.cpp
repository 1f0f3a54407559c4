/*
 * Leads the player through a screen, stop by stop. onStart launches begin, which waits a frame,
 * fills three queues with texts, places and controls, and shows the first stop. The entries at the
 * same position in the queues belong together, so they are cut and popped in step. While the tour
 * runs, nextTips uses up one stop per call, until a queue is empty and finish fades the view out
 * and destroys it. m_target and m_place outlive the popped entries, because onUpdate places the
 * frame and the box from them again.
 */
#include "ui/tips_view.h"

#include "core/global.h"
#include "engine/io/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "ui/guide.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kBlinkSeconds = 1;

constexpr std::string_view kMainSkillPath = "GeneralPanel_View/bg/skillbg/Activeskbg";
constexpr std::string_view kGeneralListPath = "bg/General/m_generalList/Content";

template <class List>
void dropSecond(List& list) {
  if (list.size() > 1) list.erase(list.begin() + 1);
}

void fadeIn(Graphic& graphic) {
  // The player may go on before the 1 second fade is over, and the old tween must not run beside
  // the new one.
  tween::kill(graphic);
  graphic.color = kWhite.withAlpha(0);
  tween::fade(graphic, 1, kFadeInSeconds);
}

/// The first general, or the one below him when he has scrolled under the title bar.
Node* generalInSight(const Node& list, float viewScale) {
  // Needs at least six children; with fewer, the first general is used even when hidden.
  constexpr int kFirstOfSecondRow = 5;
  constexpr float kTitleBarHeight = 55;
  if (list.childCount() == 0) return nullptr;
  Node& first = list.child(0);
  // Half the scaled height is added to the centre. With scale 0.5, height 100 and centre 650, the
  // top is 675; on a screen 720 high the limit is 665, so he counts as hidden.
  const float top = first.position().y + viewScale * first.size().y / 2;
  const bool hidden = top > screenSize().y - kTitleBarHeight;
  return hidden && list.childCount() > kFirstOfSecondRow ? &list.child(kFirstOfSecondRow) : &first;
}

}  // namespace

Vec2 lineStart(LinePosType startPos, Vec2 boxSize) {
  constexpr float kCornerInset = 10;
  const Vec2 half = boxSize / 2.0f;
  // Corner starts sit 10 below or above the box's edge. A box of 200 by 100 gives (-100, 40) for
  // top_left and (100, -40) for bottom_right.
  const float corner = half.y - kCornerInset;
  switch (startPos) {
    using enum LinePosType;
    case top_left:
      return {-half.x, corner};
    case top_mid:
      return {0, half.y};
    case top_right:
      return {half.x, corner};
    case mid_right:
      return {half.x, 0};
    case bottom_right:
      return {half.x, -corner};
    case bottom_mid:
      return {0, -half.y};
    case bottom_left:
      return {-half.x, -corner};
    case mid_left:
      return {-half.x, 0};
  }
  // A value outside the enumerators starts the line at the centre.
  return {0, 0};
}

void TipsView::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("m_TxtBg", &TipsView::m_TxtBg)
      .field("m_Text", &TipsView::m_Text)
      .field("m_Image", &TipsView::m_Image)
      .field("m_ClickText", &TipsView::m_ClickText)
      .field("m_Line", &TipsView::m_Line)
      .field("mClip", &TipsView::mClip)
      .handler("nextTips", &TipsView::nextTips)
      .handler("closeView", &TipsView::closeView);
}

void TipsView::onCreate() {
  mMaskPanel = &node().at<GuideHighlightMask>("maskFunc");
  m_Text->text.clear();
  m_TxtBg->color = m_Image->color = m_Line->require<Image>().color = kWhite.withAlpha(0);
  m_ClickText->node().setActive(false);
}

Routine TipsView::begin() {
  // The panel and the target view are read after this wait, so they can still be set until then.
  co_await NextFrame{};
  // Without an active place node the tour does not begin: the view stays transparent and nextTips
  // does nothing.
  if (!gatherStops()) co_return;
  m_touring = true;
  nextTips();
  m_Image->node().setActive(true);
  m_ClickText->node().setActive(true);
  m_ClickText->color.a = 0;
  tween::fade(*m_ClickText, 1, kBlinkSeconds).loops(Tween::kForever, Tween::Loop::BackAndForth);
}

bool TipsView::gatherStops() {
  const int panel = static_cast<int>(m_PanelIndex);
  const Node* places = scene().findActive(fmt::format("posPanel_{}", panel));
  if (!places) return false;
  for (Node* place : places->children()) positionList.emplace_back(place);

  // A panel without a row, or without tips below, leaves its queue empty, and the first nextTips
  // then ends the tour.
  if (const auto row = Global.panelObjNames.find(m_PanelIndex); row != Global.panelObjNames.end()) {
    dataList.assign(row->second.begin(), row->second.end());
  }
  if (const TipsData* tips = GameData.mTips.find(panel)) {
    for (const TipsFrameData& frame : tips->mFrames) tipsList.push_back(frame.m_content);
  }
  // Cutting the same position from all three keeps each text with its own place and control.
  if (cutTips()) {
    dropSecond(positionList);
    dropSecond(dataList);
    dropSecond(tipsList);
  }
  return true;
}

bool TipsView::cutTips() const {
  if (m_PanelIndex != PanelTab::GeneralPanel_View || !m_targetView) return false;
  const Node* mainSkill = m_targetView->find(kMainSkillPath);
  // The node must exist and be inactive; if it is not found, nothing is cut.
  return mainSkill && !mainSkill->isActive();
}

void TipsView::nextTips() {
  // Ignores taps before the first stop and during the closing fade.
  if (!m_touring) return;
  // The shortest queue sets the length: four texts, three places and four controls make three
  // stops.
  if (tipsList.empty() || positionList.empty() || dataList.empty()) {
    finish();
    return;
  }
  m_Text->text = withLineBreaks(tipsList.front());
  // Has to follow the new text, whose height it measures, and precede setLine, which starts from
  // the box's new size.
  setTxtBg();
  m_place = positionList.front();
  if (m_place) m_TxtBg->node().setPosition(m_place->position());
  setTarget(dataList.front().name);
  setLine(dataList.front());
  fadeIn(*m_TxtBg);
  fadeIn(*m_Text);
  fadeIn(*m_Image);
  fadeIn(m_Line->require<Image>());

  tipsList.pop_front();
  positionList.pop_front();
  dataList.pop_front();
  // The hint goes with the last control; one more call then ends the tour.
  if (dataList.empty()) m_ClickText->node().setActive(false);
}

void TipsView::finish() {
  m_touring = false;
  tween::fade(*m_TxtBg, 0, kFadeOutSeconds);
  tween::fade(m_Line->require<Image>(), 0, kFadeOutSeconds);
  tween::fade(*m_Image, 0, kFadeOutSeconds).then(this, &TipsView::closeView);
}

// The box keeps whatever margin the template leaves round the text.
void TipsView::setTxtBg() {
  Node& box = m_TxtBg->node();
  const float height = std::ceil(m_Text->preferredHeight());
  logInfo("Tip text: {} x {}", m_Text->preferredWidth(), height);
  // Only the difference is added: a box 120 high round a text node of 80 becomes 140 when the text
  // needs 100.
  box.setSize(box.size() + Vec2(0, height - m_Text->node().size().y));
}

Node* TipsView::findTarget(const std::string& name) const {
  Node* target = m_targetView ? m_targetView->find(name) : nullptr;
  if (target && m_PanelIndex == PanelTab::ui_GeneralView && name == kGeneralListPath) {
    return generalInSight(*target, m_targetView->localScale().x);
  }
  return target;
}

void TipsView::setTarget(const std::string& name) {
  Node* target = findTarget(name);
  // If the control is not found, the previous one stays framed while the text moves on.
  if (!target) return;
  m_target = target;
  frame(*target);
  mMaskPanel->setClip(mClip);
}

void TipsView::frame(const Node& target) {
  m_Image->node().setPosition(target.position());
  m_Image->node().setSize(target.size());
  updateClip(target);
}

// Controls anchored to the screen's edges move when the window is resized; the frame, the clear
// rectangle and the text box stay with them.
void TipsView::onUpdate() {
  if (m_target) frame(*m_target);
  if (m_place) m_TxtBg->node().setPosition(m_place->position());
}

void TipsView::updateClip(const Node& target) {
  mClip->setPosition(target.position());
  mClip->setLocalScale(scaleToCover(*mClip, target));
}

void TipsView::setLine(const LineData& stop) {
  // Without a matching "demo" node the line keeps its last rotation.
  if (const Node* direction = node().find(fmt::format("demo{}", stop.demoId))) {
    m_Line->setRotation(direction->rotation());
  }
  m_Line->setLocalPosition(lineStart(stop.startPos, m_TxtBg->node().size()));
}

}  // namespace cvn
