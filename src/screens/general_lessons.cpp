// The generals screen's two lessons: the first visit, and the first training.

#include <fmt/core.h>

#include "core/global.h"
#include "core/host_bridge.h"
#include "profile/player_data.h"
#include "screens/general_view.h"
#include "ui/guide.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr Vec2 kFirstHintPlace{150, 100};
constexpr Vec2 kLaterHintPlace{-200, 0};
constexpr float kHintDelay = 0.3f;

int staffSize() {
  return PlayerData.getGeneralCountByCamp(Global.m_curSelectedCamp);
}

}  // namespace

// The lesson begins with a tap on a general, so it waits until the selected camp has one.
bool GeneralView::isFirstVisit() {
  return !PlayerData.m_isteachGeneralView && staffSize() > 0;
}

bool GeneralView::isTrainingLessonDue() {
  return !PlayerData.m_isteachGeneralTrain && staffSize() >= 2;
}

// Both begin with a tap on the first general.
void GeneralView::startLessons(bool canShowTeach) {
  // canShowTeach holds back only the first visit's lesson; the training lesson starts without it.
  if (!(canShowTeach && isFirstVisit()) && !isTrainingLessonDue()) return;
  Node& anchor = m_GeneralView->child("teachimg");
  // With an empty list the anchor stays hidden, and pointAt then closes the guide instead of
  // pointing at nothing.
  anchor.setActive(!m_list_General.empty());
  // The list goes to its top before the guide is aimed, because the lesson points at the first
  // general.
  scrollToTop();
  pointAt(&anchor);
}

void GeneralView::continueLessons() {
  m_GeneralView->child("teachimg").setActive(false);
  if (isFirstVisit()) KyeSkipTeach(0);
  pointAtTraining();
}

void GeneralView::KyeSkipTeach(int idx) {
  // The lesson's steps are the nodes teach0, teach1 and so on. Moving on from step 0 hides teach0
  // and shows teach1 with text 1; the first number without a node ends the lesson and saves that
  // it is done.
  const auto anchorOf = [this](int step) {
    return m_General_detail->node().find(fmt::format("teach{}", step));
  };
  if (Node* left = anchorOf(idx)) left->setActive(false);
  Node* anchor = anchorOf(idx + 1);
  if (!anchor) {
    dismissGuide();
    PlayerData.m_isteachGeneralView = true;
    PlayerData.saveToFile();
    return;
  }

  // The anchor must be active before pointAt, which turns away a hidden target.
  anchor->setActive(true);
  GuidView* guide = pointAt(anchor);
  if (!guide) return;
  // pointAt hides the text panel each time, so it is shown again after it.
  guide->mTxtPanel->setActive(true);
  guide->setDescrib(tr(fmt::format("key_trs_teachgeneralview{}", idx + 1)), kHintDelay);
  guide->setTextPanelPos(idx == 0 ? kFirstHintPlace : kLaterHintPlace);
}

void GeneralView::keySkipTeach2() {
  playClick();
  dismissGuide();
  PlayerData.m_isteachTroop = true;
  PlayerData.saveToFile();
  androidMethd::onEvent("teach_troop_2");
}

void GeneralView::pointAtTraining() {
  if (!isTrainingLessonDue()) return;
  // The hint on the first general gives way to the one on the training button.
  m_GeneralView->child("teachimg").setActive(false);
  pointAt(&card().child("trainBut"));
}

void GeneralView::teachTraining(Node* target) {
  if (isTrainingLessonDue() && pointAt(target, true)) {
    // The target may still be dropping in, so the guide's clip is brought up to date once that
    // time has passed.
    callLater(kDropSeconds, &GeneralView::updateTeachMask);
  }
}

void GeneralView::endTrainingLesson() {
  // The flag is set in memory only; writing it to the file is left to a later save.
  PlayerData.m_isteachGeneralTrain = true;
  dismissGuide();
}

// Aims the one guide at a target, opening it on first need and reusing it for later steps. A
// missing or hidden target closes the guide and gives null, so callers must check before they add
// text.
GuidView* GeneralView::pointAt(Node* target, bool waitsForCue) {
  if (!target || !target->isActiveInTree()) {
    dismissGuide();
    return nullptr;
  }
  if (!mTeachPanel) mTeachPanel = &GuidView::open(*m_canvas);
  mTeachPanel->setTargetObject(*target, waitsForCue);
  mTeachPanel->mTxtPanel->setActive(false);
  return mTeachPanel;
}

void GeneralView::updateTeachMask() {
  // The call comes after a delay, and the guide may have been dismissed by then.
  if (mTeachPanel) mTeachPanel->updateClip();
}

void GeneralView::dismissGuide() {
  if (mTeachPanel) mTeachPanel->node().destroy();
  // Cleared so that the next pointAt opens a new guide instead of using the destroyed one.
  mTeachPanel = nullptr;
}

}  // namespace cvn
