// The list of achievements, and the ways from it to where they are earned.

#include "screens/achieve_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/text.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "menus/mission_progress.h"
#include "menus/mission_selected.h"
#include "profile/achievements.h"
#include "ui/recycling_list.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;
using enum AchievementType;

namespace {

// The background starts this far off when the view opens, which is the only use onStart makes of
// it.
constexpr float kDropDistance = 600;
constexpr std::string_view UNFINISH_FORMAT = "<color=red>{0}</color>/<color=green>{1}</color>";
constexpr std::string_view FINISH_FORMAT = "<color=green>{0}</color>/<color=green>{1}</color>";

/// The first and the last kind on each tab.
constexpr std::array<std::pair<AchievementType, AchievementType>, 5> kTabs{{
    {TYPE_KILL_ENEMY, TYPE_KILL_ENEMY},
    {TYPE_BUILD_BY_BUILDING_OR_SOLDIER, TYPE_BUILD_BY_BUILDING_OR_SOLDIER},
    {TYPE_UNLOCK_SOLDIER_TECH, TYPE_UNLOCK_BUILD_TECH},
    {TYPE_PASSLEVEL_FIRST, TYPE_PASSLEVEL_FIRST},
    {TYPE_COMPLETE_DAILY_TASK, TYPE_COMBINATION},
}};

// Looks the group's kind up in the table and then in the tab's range. The group must be in the
// table, and a tab outside kTabs has an empty range, so nothing is on it.
bool isOnTab(int groupId, int tab) {
  const AchievementType type = GameData.mAchievementData.at(groupId).m_groupType;
  return std::ranges::count(AchieveView::getCanShowTypeList(tab), type) > 0;
}

// Writes value and target as text and as the filled part of the bar. A value of 3 towards 12 shows
// 3/12 in red and green and fills 0.25; 12 or more turns both numbers green and fills it whole.
void showProgress(const Node& cell, int value, int target) {
  const bool isReached = value >= target;
  cell.at<Text>("progress_txt").text =
      fmt::format(fmt::runtime(isReached ? FINISH_FORMAT : UNFINISH_FORMAT), value, target);
  // Both numbers are cast because integer division would leave the bar empty until the target is
  // reached. A target of 0 counts as reached for a value of 0, so it is not divided by.
  cell.at<Image>("progress_img")
      .setFillAmount(isReached ? 1 : static_cast<float>(value) / static_cast<float>(target));
}

// The pictures are drawn at their native sizes, so money, medals and generals each have a place of
// their own in the cell.
Vec2 placeOfReward(int type) {
  if (type == AchieveFrameData::kRewardMedals) return {121, 4};
  return type == AchieveFrameData::kRewardMoney ? Vec2(130, 5) : Vec2(128, 6);
}

/// A cell has room for the first reward alone.
void showReward(const Node& cell, const AchieveFrameData& stage) {
  // A stage without rewards becomes kind -1, which goes through the same lookups as a real kind.
  // If they find nothing for it, the picture stays empty and the reward is hidden.
  const int type = stage.m_rewardType.empty() ? -1 : stage.m_rewardType.front();
  const std::string picture = AchieveView::getRewardImgStr(type);
  const GeneralData* general = GameData.mGeneralDatas.find(type);
  // A general is shown by name and needs no amount; the other kinds do. This test also makes it
  // sound to take the front of m_rewardNum below, since without a general the list has an entry.
  const bool isShown = !picture.empty() && (general || !stage.m_rewardNum.empty());
  cell.child("general_bg").setActive(general != nullptr);
  cell.child("reward_img").setActive(isShown);
  cell.child("num_txt").setActive(isShown);
  if (!isShown) return;

  auto& icon = cell.at<Image>("reward_img");
  icon.sprite = Sprite::load(picture);
  // The size is taken from the sprite, so it has to be set after the sprite is loaded. Size and
  // place are set each time because the cell may last have shown another kind of reward.
  icon.setNativeSize();
  icon.node().setLocalPosition(placeOfReward(type));
  cell.at<Text>("num_txt").text =
      general ? general->m_name : std::to_string(stage.m_rewardNum.front());
}

}  // namespace

void AchieveView::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_listView", &AchieveView::m_listView)
      .field("m_bg", &AchieveView::m_bg)
      .field("m_leftScroll", &AchieveView::m_leftScroll)
      .field("m_getAllBtn", &AchieveView::m_getAllBtn)
      .handler("keyExit", &AchieveView::keyExit);
}

void AchieveView::onStart() {
  BaseUI::onStart();
  m_ms = node().getInParents<MissionSelected>();
  // Both callbacks have to be in place before keyTopBtn(0), which reloads the list.
  m_listView->fCellNumber = [this] { return ScrollCellNum(); };
  m_listView->fcellAtIndex = [this](TabviewView& list, int idx) {
    return scrollListItem(list, idx);
  };
  updateLeftPanel();
  // m_curSelectIdx starts at -1, so this call isn't taken for a tap on the open tab and fills the
  // list for the first time.
  keyTopBtn(0);
  for (int tab = 0; tab < m_leftScroll->childCount(); ++tab) {
    // The tab number is captured by value, as the loop variable is gone by the time a tap comes.
    m_leftScroll->child(tab).require<Button>().clicked.connect(this,
                                                               [this, tab] { keyTopBtn(tab); });
  }
  m_getAllBtn->clicked.connect(this, &AchieveView::getAllReward);
  dropIn(*m_bg, kDropDistance);
}

void AchieveView::keyExit() {
  playClick();
  node().destroy();
}

// Tabs

std::vector<AchievementType> AchieveView::getCanShowTypeList(int index) {
  std::vector<AchievementType> types;
  // A tab button beyond the table gets an empty list instead of an access past its end.
  if (index < 0 || index >= std::ssize(kTabs)) return types;
  const auto [first, last] = kTabs[static_cast<std::size_t>(index)];
  // The range is walked by enum number with both ends included. A tab therefore holds every kind
  // numbered between its two, and reordering AchievementType or adding a kind in the middle
  // changes what the tabs show.
  for (int type = toInt(first); type <= toInt(last); ++type) {
    types.push_back(static_cast<AchievementType>(type));
  }
  return types;
}

void AchieveView::updateLeftPanel() {
  // Gathered once for all tabs, because entries() copies the items anew on each call.
  const std::vector<AchieveItem> all = entries();
  for (int tab = 0; tab < m_leftScroll->childCount(); ++tab) {
    const bool waits = std::ranges::any_of(all, [tab](const AchieveItem& item) {
      return isOnTab(item.m_groupId, tab) && AchieveUtils::isClaimable(item);
    });
    m_leftScroll->child(tab).child("Warming").setActive(waits);
  }
}

// Changes the tab in a fixed order: the index first, since refreshData filters by it, then the
// data, then the cells that are drawn from it. A tap on the open tab ends at once and keeps the
// scroll position.
void AchieveView::keyTopBtn(int index) {
  if (index == m_curSelectIdx) return;
  m_curSelectIdx = index;
  for (int tab = 0; tab < m_leftScroll->childCount(); ++tab) {
    const Node& button = m_leftScroll->child(tab);
    button.require<Image>().sprite = Sprite::load(
        tab == index ? "texture/UI/Institute/skill_bg_66" : "texture/UI/Institute/skill_bg_65");
    // The open tab's button is locked and the others are released, so the choice shows in both
    // picture and behaviour.
    button.require<Button>().interactable = tab != index;
  }
  refreshData();
  reloadData();
  // A list that is still gliding from a swipe would move on after the tab changed, so it is halted
  // before it goes back to the top.
  m_listView->mScrollRect->stopMovement();
  m_listView->setOffSet(0);
}

// The list

std::vector<AchieveItem> AchieveView::entries() {
  std::vector<AchieveItem> items;
  // The two stores are told apart by address: progressOn returns one of these same pointers, and
  // an item counts only if it is found in the store where its group belongs.
  for (const auto* progress : {&PlayerData.m_achieveDataBoth, &PlayerData.GetCampAchieveData()}) {
    for (const auto& [id, item] : *progress) {
      // An entry that is filed under the wrong camp could never be moved on.
      if (AchieveUtils::stageOf(item) &&
          progressOn(GameData.mAchievementData.at(item.m_groupId)) == progress) {
        // The items are copied, so the view's lists keep the state of the last refreshData even
        // when the player's progress changes.
        items.push_back(item);
      }
    }
  }
  return items;
}

AchieveProgress* AchieveView::progressOn(const AchieveGroupData& group) {
  if (group.m_campType == AchieveCampType::TYPE_ALL) return &PlayerData.m_achieveDataBoth;
  // The two enums are compared by number, so AchieveCampType and Camp must keep the same values
  // for the same camp.
  const bool isOurs = toInt(group.m_campType) == toInt(Global.m_curSelectedCamp);
  return isOurs ? &PlayerData.GetCampAchieveData() : nullptr;
}

// Rebuilds the open tab's lists from the player's progress and the table. Claimable entries come
// first, then those under way, then complete groups, and dataList joins them in that order for the
// cells. The list on screen follows only with reloadData.
void AchieveView::refreshData() {
  for (auto* list : {&canGetList, &gotoList, &compList, &dataList}) list->clear();
  for (const AchieveItem& item : entries()) {
    if (!isOnTab(item.m_groupId, m_curSelectIdx)) continue;
    (AchieveUtils::isClaimable(item) ? canGetList : gotoList).push_back(item);
  }
  // A complete group has no entry any more.
  for (const auto& [id, group] : GameData.mAchievementData) {
    const AchieveProgress* progress = progressOn(group);
    // No entry in the right store is what marks a group as complete. Groups of the other camp have
    // no store here and are passed over, as are groups without stages, whose back() is needed
    // next.
    if (!progress || progress->contains(id) || group.m_frameList.empty()) continue;
    if (!isOnTab(id, m_curSelectIdx)) continue;
    // The step is set to the number of stages, one past the last index. With 3 stages it is 3,
    // which setCellData reads as complete and answers with the stage at index 2.
    compList.push_back(
        {id, static_cast<int>(group.m_frameList.size()), group.m_frameList.back().m_targetNum});
  }
  for (const auto* list : {&canGetList, &gotoList, &compList}) {
    dataList.insert(dataList.end(), list->begin(), list->end());
  }
}

void AchieveView::reloadData() {
  m_listView->reloadData();
}

Node* AchieveView::scrollListItem(TabviewView& /*tbv*/, int idx) {
  // The index counts through dataList, which ScrollCellNum also measures, so the two agree as long
  // as the list is reloaded after each change of the data.
  const AchieveItem& item = dataList.at(static_cast<std::size_t>(idx));
  Node& cell = m_listView->takeCell();
  setCellData(cell, item.m_groupId, item.m_step, item.m_curVal);
  return &cell;
}

// Fills every part of a cell for one stage of a group. Nothing may be left as it was, because a
// cell can come back from another row.
void AchieveView::setCellData(Node& trans, int curGroupId, int curStep, int curVal) {
  const AchieveGroupData& group = GameData.mAchievementData.at(curGroupId);
  const bool isComplete = curStep >= std::ssize(group.m_frameList);
  const AchieveFrameData& stage =
      isComplete ? group.m_frameList.back() : group.m_frameList[static_cast<std::size_t>(curStep)];
  const int target = AchieveUtils::targetOf(group.m_groupType, stage);
  // A complete group shows its target as its value, so the bar is full whatever curVal says.
  const int value = isComplete ? target : curVal;

  trans.at<Text>("name_txt").text = stage.m_name;
  trans.at<Text>("des_txt").text = stage.m_des;
  showProgress(trans, value, target);
  showReward(trans, stage);
  // Exactly one of the three buttons is on. At 7 of 10 it is btn_goto and at 10 of 10 btn_get; a
  // complete group has value equal to target, which rules out both and leaves btn_finished.
  trans.child("btn_finished").setActive(isComplete);
  trans.child("btn_get").setActive(!isComplete && value >= target);
  trans.child("btn_goto").setActive(value < target);
  bindButtons(trans, group, stage);
}

void AchieveView::bindButtons(const Node& cell, const AchieveGroupData& group,
                              const AchieveFrameData& stage) {
  auto& claim = cell.at<Button>("btn_get").clicked;
  // A reused cell still holds the handlers of its earlier row; without the clear, one tap would
  // claim for that row too.
  claim.clear();
  // The captured references lead to the rows in GameData and not to the parameters, so those rows
  // must stay in place for as long as the cell can be tapped.
  claim.connect(this, [this, &group, &stage] {
    playClick();
    getReward(stage, group.m_id);
  });
  auto& go = cell.at<Button>("btn_goto").clicked;
  go.clear();
  go.connect(this, [this, &group, &stage] { gotoTarget(group.m_groupType, stage.m_levelType); });
}

std::string AchieveView::getRewardImgStr(int type) {
  if (type == AchieveFrameData::kRewardMoney) return "texture/UI/troop/troop_money";
  if (type == AchieveFrameData::kRewardMedals) return "texture/UI/troop/bg_9";
  const GeneralData* general = GameData.mGeneralDatas.find(type);
  // A reward kind that is neither money nor medals is a general's index. His battle picture is
  // found by swapping the folder in his icon's path, so that "texture/UI/a" would become
  // "texture/battle/a".
  return general ? replaceAll(general->m_icon, "UI", "battle") : "";
}

// Going to where an achievement is earned

void AchieveView::gotoTarget(AchievementType type, int levelType) {
  // Each kind leads to one page of the mission screen, after which the view closes. Kinds without
  // a page return early and leave it open.
  switch (type) {
    case TYPE_PASSLEVEL_FIRST:
    case TYPE_KILL_ENEMY:
    case TYPE_BUILD_BY_BUILDING_OR_SOLDIER:
    case TYPE_COLLECT_STARS:
    case TYPE_COMBINATION:
      // When no level is open the view stays, so the player keeps his place in the list.
      if (!goToBattle(levelType)) return;
      break;
    case TYPE_UNLOCK_SOLDIER_TECH:
    case TYPE_UNLOCK_TANK_TECH:
    case TYPE_UNLOCK_GUN_TECH:
    case TYPE_UNLOCK_PLANE_TECH:
    case TYPE_UNLOCK_BUILD_TECH:
      // The page is the distance from the first tech kind, so soldiers give page 0. It holds only
      // while the tech kinds are numbered in the order of the tech tree's pages.
      m_ms->keyTectree(pageParam(toInt(type) - toInt(TYPE_UNLOCK_SOLDIER_TECH)));
      break;
    case TYPE_COMPLETE_DAILY_TASK:
      m_ms->keyDailyTaks();
      break;
    case TYPE_HAVE_MORE_TROOP:
      m_ms->keyTroop();
      break;
    case TYPE_BETTER_GENERAL:
      m_ms->keyGeneral();
      break;
    default:
      return;
  }
  node().destroy();
}

bool AchieveView::goToBattle(int levelType) {
  // A stage that asks for no particular difficulty leads to difficulty 0.
  const int difficulty = levelType == kAny || levelType == -1 ? 0 : levelType;
  if (difficulty != toInt(Global.m_diffMode)) m_ms->keySelectedDifMode(difficulty);
  const Camp camp = Global.m_curSelectedCamp;
  // For any other camp no level is picked; the true result closes the view on the mission screen
  // as it stands.
  if (camp != Camp::Camp_Axis && camp != Camp::Camp_Allies) return true;

  const std::optional<int> level = furthestLevelOn(difficulty);
  if (level) {
    m_ms->keySelectedMission(*level);
  } else {
    ShowToast(canvasNode(), tr("key_trs_nolock"), kWhite, kToastFontSize);
  }
  return level.has_value();
}

}  // namespace cvn
