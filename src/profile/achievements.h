#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/records.h"

namespace cvn {

struct AchieveItem;
struct Profile;

/// The announcement of a reached stage.
struct TopToastItem {
  TopToastItem() = default;
  explicit TopToastItem(std::string text) : m_curVal(1), m_targetVal(1), m_des(std::move(text)) {}
  TopToastItem(int value, int target, std::string text, AchievementType type)
      : m_curVal(value), m_targetVal(target), m_des(std::move(text)), m_type(type) {}

  int m_curVal = 0;  ///< An entry with 0 or less is not shown.
  int m_targetVal = 0;
  std::string m_des;
  AchievementType m_type{};
};

/// Recounts and questions about the achievements of `PlayerData`.
struct AchieveUtils {
  static constexpr int kTechCategories = 5;

  /// Where toasts go. The toast widget sets it while it lives; without it they are dropped.
  static inline std::function<void(const TopToastItem&)> toastSink;
  /// The burst of toasts from `initData` is pending; the toast widget clears it.
  static inline bool isFirst = false;
  static inline bool isFirstFinish = false;

  /// Credits a profile that has no progress yet with what it has already achieved.
  static void initData(Profile& profile);
  /// Recounts both camps' techs in one category: soldiers, tanks, guns, planes or buildings.
  static void refreshPlayerTechData(int selectType);
  /// Recounts both camps' passed levels.
  static void refreshPlayerPassLevelData();
  /// A combination group is waiting for this event.
  static bool needSaveSpecial(AchievementType curType);
  /// The stage at which the entry stands; null when the table no longer has that group or stage.
  static const AchieveFrameData* stageOf(const AchieveItem& item);
  /// The value that completes a stage of that kind of group.
  static int targetOf(AchievementType type, const AchieveFrameData& stage);
  static bool isClaimable(const AchieveItem& item);
  /// Some reward can be claimed.
  static bool showMissionSelectRedDot();
  /// The progress of this kind is a flag, not a count.
  static bool isOneValueAchievement(AchievementType type);
  /// The last stage that the value reaches; 0 when it reaches none.
  static int getToastShowStep(const std::vector<AchieveFrameData>& stages, int curVal);

  /// Back to how a new process finds it.
  static void reset();
};

}  // namespace cvn
