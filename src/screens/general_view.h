#pragma once

#include <vector>

#include "engine/scene/prefab.h"
#include "screens/general_card.h"
#include "screens/general_list.h"
#include "screens/portrait_slider.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cvn {

class GuidView;
class TabStrip;
struct OwnedGeneral;

/// The generals screen: a camp's generals in a grid, one general's panel over that, and the three
/// panels of training on top. "Prefabs/uiPrefab/ui_GeneralView".
class GeneralView : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  // The grid and the ways out (general_view.cpp)

  void updateMoney();
  /// Rebuilds both camps' lists and the grid. The camp on show stays.
  void initGeneralData(bool canShowTeach);
  void keyCampGeneral(int camp);
  void keyGeneralCell(engine::Button& btn);
  /// Slides the first of the waiting objects in from the right.
  void excuteAnim();
  void keyShop();
  /// To the shop's medals.
  void ToXzShop();
  void ToMoneyShop();
  /// To the headquarters.
  void keyToUpgradeGeneral();
  void keyExit();

  // One general's panel (general_panel.cpp). "Deltail" is "detail".

  /// An `idx` other than -1 is the general to whom a swipe has led.
  void showGeneralDeltail(bool showanima, int idx, bool showStarEft);
  void keyLeft();
  void keyRight();
  /// A skill is pressed, and let go: 0 to 3, or 100 for the main skill.
  void keyskillDown(int idx);
  void keySkillUp(int idx);
  void keyExitGeneralDeltail();

  // Recruiting and promoting (general_career.cpp)

  void keyBuyGeneral();
  /// Buys a general in the store, for real money.
  void keyBuyGaneralWithRmb(int shopIdx);
  void keyUpgrade();

  // Training (general_training.cpp)

  void keyTrainGeneral();
  /// Opens the list from which the trainee (0) or the instructor is chosen.
  void SelectTrainGeneralView(int index);
  /// Starts the training.
  void StarTrain();
  /// These close the training panel, the list and the result.
  void keyExitSelectGeneralTrainView();
  void keyExitSelectTrainGeneralView();
  void keyExitTrainCompleteView();

  // Lessons (general_lessons.cpp)

  /// Leaves step `idx` of the first visit's lesson for the next; 0 begins it.
  void KyeSkipTeach(int idx);
  void keySkipTeach1() {}
  /// Ends the lesson on troops.
  void keySkipTeach2();

 protected:
  void onStart() override;
  void initView(const ParamBag& param) override;

 private:
  void onUpdate() override;
  void onLateUpdate() override;

  // The grid

  void bindTips(engine::Button& button, PanelTab tour);
  void flushGeneral();
  void addCell(const GeneralData& general);
  void scrollToTop();
  void openShop(int page);

  // One general's panel

  /// Null while none is selected.
  const GeneralData* selectedGeneral() const;
  /// Null unless the player owns the selected general.
  OwnedGeneral* selectedOwned() const;
  engine::Node& card() const { return *m_General_detail->body; }
  GeneralDetailCompoment& slider() const;
  engine::Node& skillCell(int slot) const;
  /// The selected general's skill in that slot.
  ShownSkill skillIn(int slot) const;
  void turnTo(int idx);
  void fadeValues(float alpha);
  engine::Routine cellEnterDelay();
  void setGeneralDetailData(bool showanima, bool showStarEft);
  void showCampColours();
  void showStars(const GeneralData& general, int rank, bool sparkles);
  void showSkills(const GeneralData& general);
  void fadeOutPanel();

  // Recruiting and promoting

  void showButtons(const GeneralData& general);
  void showPromotion(const GeneralData& general, int rank);
  void showOffer(const GeneralData& general);
  /// Rebuilds the lists when a general has joined, and keeps the selected one selected.
  void showNewStaff();
  void raiseSkills(OwnedGeneral& general);
  void showNeedMoreFundDialog();

  // Training

  void showSelectTrainView();
  void refreshTrainSelect();
  void scrollTrainList();
  void addTrainCell(engine::Node& list, const GeneralData& general, const OwnedGeneral& owned);
  void chooseForTraining(const GeneralData& general);
  int trainingPrice() const;
  void ExcuteTrain();
  void flushCompleteView();
  void showPendingSkill(ShownSkill pending);
  void placeSkill(int slot);
  void closeResult();

  // Lessons

  static bool isFirstVisit();
  static bool isTrainingLessonDue();
  void startLessons(bool canShowTeach);
  void continueLessons();
  void pointAtTraining();
  /// A step of the lesson on training whose target is on a panel that may still be moving.
  void teachTraining(engine::Node* target);
  void endTrainingLesson();
  /// Lights the target, without a hint. When it is missing or hidden, the answer is null and the
  /// guide goes, for it would swallow every touch.
  GuidView* pointAt(engine::Node* target, bool waitsForCue = false);
  void updateTeachMask();
  void dismissGuide();

  // What the template sets

  engine::Prefab m_GeneralCell;
  engine::Ref<engine::Image> m_flag;
  /// The grid's panel, and the parent of its cells.
  engine::Ref<engine::Node> m_GeneralView;
  engine::Ref<engine::Node> m_GeneralRoot;
  engine::Ref<TabStrip> m_campTabs;
  engine::Ref<SlidingPanel> m_General_detail;
  engine::Ref<engine::Text> m_money;
  /// The medal counter.
  engine::Ref<engine::Text> m_xunzhang;
  engine::Ref<engine::Node> m_canvas;
  /// The tips buttons of the general's panel, of training and of the grid, and their tours.
  engine::Ref<engine::Button> m_btnTips;
  engine::Ref<engine::Button> m_btnTips2;
  engine::Ref<engine::Button> m_mainBtnTips;
  PanelTab mPanelIndex = PanelTab::GeneralPanel_View;
  PanelTab mPanelIndex2 = PanelTab::GeneralPanel_Train;
  PanelTab mPanelMainIndex = PanelTab::ui_GeneralView;
  engine::Ref<engine::Button> m_leftBtn;
  engine::Ref<engine::Button> m_rightBtn;
  /// The objects that wait for `excuteAnim`.
  std::vector<engine::Ref<engine::Node>> m_animGm;
  /// The training panel, the list of generals for it, one row of that, and the result.
  engine::Ref<SlidingPanel> m_trainViewRoot;
  engine::Ref<SlidingPanel> m_trainRoot;
  engine::Prefab m_trainItem;
  engine::Ref<SlidingPanel> m_completeRoot;

  // State

  PortraitCache m_generalIcon;
  /// The generals of the Axis and of the Allies, the player's own first.
  GeneralList m_generalAsix;
  GeneralList m_generalAllines;
  /// The one of these that is on show.
  const GeneralList* m_curGeneralList = &m_generalAsix;
  /// Those of them who have a cell, and the cells' buttons.
  GeneralList m_list_General;
  std::vector<engine::Ref<engine::Button>> m_listBtn_General;
  int m_curSelectedGeneralIdx = -1;
  engine::Ref<engine::Node> m_skillmsg;
  /// The guide of a running lesson.
  engine::Ref<GuidView> mTeachPanel;

  /// The ids of the trainee and of the instructor; -1 for none.
  int m_trainIdx = -1;
  int m_trainTeachIdx = -1;
  /// The role that the list fills: 0 for the trainee.
  int m_curSelectCmd = -1;
  /// The skill, just learned or just displaced, that still waits for a slot; -1 for none.
  int m_willChangeSkill = -1;
  int m_willChangeSkillLevel = 0;
  /// A skill has been changed since the result opened.
  bool m_chanedSkill = false;
};

}  // namespace cvn
