#pragma once

#include <string>
#include <vector>

#include "profile/player_data.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
}

namespace cvn {

class MissionSelected;
class ScrollList;
class TabviewView;

/// The achievements of the selected camp and their rewards. It stands on a child of the mission
/// screen, which it drives. "Prefabs/uiPrefab/ui_AchieveView".
class AchieveView : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  // The list (achieve_view.cpp)

  /// Marks the tabs on which a reward waits.
  void updateLeftPanel();
  /// Turns to that tab.
  void keyTopBtn(int index);
  /// The kinds of achievement on that tab.
  static std::vector<AchievementType> getCanShowTypeList(int index);
  void refreshData();
  void reloadData();
  int ScrollCellNum() const { return static_cast<int>(dataList.size()); }
  engine::Node* scrollListItem(TabviewView& tbv, int idx);
  void setCellData(engine::Node& trans, int curGroupId, int curStep, int curVal);
  /// The picture of a kind of reward; empty for a general whom the table lacks.
  static std::string getRewardImgStr(int type);
  /// Takes the player to where such an achievement is earned.
  void gotoTarget(AchievementType type, int levelType);
  void keyExit();

  // Rewards (achieve_rewards.cpp)

  /// Claims that stage of the group, if the group stands there and has reached it.
  void getReward(const AchieveFrameData& frameData, int curGroupId);
  void getAllReward();
  /// Gathers what can be claimed, on every tab.
  void initAllCanGetList();
  void handleGetAllReward();
  /// Moves the group on to its next stage, or after the last removes its entry.
  static void deleteNoNextStepAchieve(int curGroupId);
  /// Refreshes the mission screen's counters.
  void updateMoney();
  void checkCanGetDic() {}

 protected:
  void onStart() override;

 private:
  /// The entries of both camps and then of the selected one, but for those that the table lacks.
  static std::vector<AchieveItem> entries();
  /// Where the selected camp's progress on the group is kept; null for the other camp's group.
  static AchieveProgress* progressOn(const AchieveGroupData& group);

  void bindButtons(const engine::Node& cell, const AchieveGroupData& group,
                   const AchieveFrameData& stage);
  /// False when that difficulty is still locked.
  bool goToBattle(int levelType);
  void refreshAfterClaim();

  engine::Ref<ScrollList> m_listView;
  engine::Ref<engine::Node> m_bg;
  /// The parent of the tabs.
  engine::Ref<engine::Node> m_leftScroll;
  engine::Ref<engine::Button> m_getAllBtn;

  engine::Ref<MissionSelected> m_ms;
  int m_curSelectIdx = -1;
  /// The tab's entries that can be claimed, are under way and are complete, and all three in turn.
  std::vector<AchieveItem> canGetList;
  std::vector<AchieveItem> gotoList;
  std::vector<AchieveItem> compList;
  std::vector<AchieveItem> dataList;
};

}  // namespace cvn
