// Claiming the rewards of achievements.

#include <fmt/format.h>

#include "core/game_data.h"
#include "menus/mission_selected.h"
#include "profile/achievements.h"
#include "screens/achieve_view.h"
#include "services/purchase.h"
#include "ui/advisor.h"
#include "ui/tr.h"

namespace cvn {

namespace {

/// Hands over the stage's rewards, and answers them in words.
std::string grant(const AchieveFrameData& stage) {
  std::vector<std::string> granted;
  // The two lists run side by side. A type that is neither money nor medals is passed on as a
  // general to enlist and needs no number; money or medals without one are skipped.
  for (std::size_t i = 0; i < stage.m_rewardType.size(); ++i) {
    const int type = stage.m_rewardType[i];
    const bool isMoney = type == AchieveFrameData::kRewardMoney;
    if (!isMoney && type != AchieveFrameData::kRewardMedals) {
      if (enlistGeneral(type)) granted.push_back(tr("key_trs_generalx") + "1");
    } else if (i < stage.m_rewardNum.size()) {
      const int amount = stage.m_rewardNum[i];
      (isMoney ? PlayerData.Money : PlayerData.xuanzhang) += amount;
      granted.push_back(isMoney ? moneyText(amount) : medalsText(amount));
    }
  }
  return fmt::to_string(fmt::join(granted, ","));
}

}  // namespace

// Granting, moving on and saving are one step, so that no stage can be claimed twice.
void AchieveView::getReward(const AchieveFrameData& frameData, int curGroupId) {
  const AchieveProgress* progress = progressOn(GameData.mAchievementData.at(curGroupId));
  const AchieveItem* item = progress ? progress->find(curGroupId) : nullptr;
  // Stages are compared by address, so `frameData` must be the table's own entry, not a copy.
  // After a claim the achievement has moved on or is gone, and a repeated call stops here.
  if (!item || AchieveUtils::stageOf(*item) != &frameData || !AchieveUtils::isClaimable(*item)) {
    return;
  }
  std::string rewards = grant(frameData);
  // This may erase the entry behind `item`, which must not be used afterwards.
  deleteNoNextStepAchieve(curGroupId);
  PlayerData.saveToFile();
  ncpPanel::say(std::move(rewards), engine::whileAlive(this, &AchieveView::refreshAfterClaim));
}

void AchieveView::getAllReward() {
  initAllCanGetList();
  if (canGetList.empty()) return;
  handleGetAllReward();
  PlayerData.saveToFile();
  refreshAfterClaim();
}

void AchieveView::initAllCanGetList() {
  canGetList = entries();
  std::erase_if(canGetList, std::not_fn(AchieveUtils::isClaimable));
}

// A count may be past several stages at once.
void AchieveView::handleGetAllReward() {
  // The caller fills the list first. Each pass grants one stage per achievement, then looks again:
  // with stages at 10, 20 and 30 and a kept count of 25, two passes grant and the list then comes
  // back empty.
  for (; !canGetList.empty(); initAllCanGetList()) {
    for (const AchieveItem& item : canGetList) {
      grant(*AchieveUtils::stageOf(item));
      deleteNoNextStepAchieve(item.m_groupId);
    }
  }
}

void AchieveView::deleteNoNextStepAchieve(int curGroupId) {
  const AchieveGroupData& group = GameData.mAchievementData.at(curGroupId);
  const AchievementType type = group.m_groupType;
  AchieveProgress& progress = *progressOn(group);
  AchieveItem& item = progress.at(curGroupId);
  // These types start their next stage from 0; the others carry the count over.
  if (AchieveUtils::isOneValueAchievement(type) || type == AchievementType::TYPE_COMBINATION) {
    item.m_curVal = 0;
  }
  // With three stages, going from step 2 to 3 ends the achievement. Erasing it leaves `item`
  // dangling, so nothing below may use it.
  if (++item.m_step >= std::ssize(group.m_frameList)) {
    progress.erase(curGroupId);
  } else if (type == AchievementType::TYPE_PASSLEVEL_FIRST) {
    AchieveUtils::refreshPlayerPassLevelData();
  }
}

void AchieveView::updateMoney() {
  m_ms->updateXunzhang();
}

// Expects the claim to be complete: `getAllReward` calls it directly, `getReward` hands it to the
// panel.
void AchieveView::refreshAfterClaim() {
  updateMoney();
  updateLeftPanel();
  refreshData();
  reloadData();
  m_ms->checkAchieveRedDot();
}

}  // namespace cvn
