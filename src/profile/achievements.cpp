/*
 * Tracks how far the player has come in each achievement group and announces the stages reached.
 * An event is packed into a report and offered to the groups of its type in one progress map; each
 * group updates its value and may answer with a stage to announce. Progress lives in three maps,
 * one for each camp and one shared, while the targets stay in the game's table. Techs, levels,
 * troops and generals can also be recounted from the profile. The maps must be filled by
 * initAchievementData before any report, because reports only change entries that exist.
 */
#include "profile/achievements.h"

#include <algorithm>
#include <optional>

#include "core/game_data.h"
#include "core/global.h"
#include "profile/deed.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

using enum AchievementType;

constexpr std::array kBothCamps{Camp::Camp_Axis, Camp::Camp_Allies};

/// The first tech id of each category, and the end of the last.
constexpr std::array<int, AchieveUtils::kTechCategories + 1> kCategoryStart{0, 22, 45, 66, 84, 95};

/// A unit type must be loaded more often than this.
constexpr int kFewLoads = 5;

/// An event, with the camp whose groups hear of it.
struct Report {
  // For a kill or a build the amount is an increase, but for techs and stars it is the new total.
  Deed deed;
  int level = 0;
  Camp camp{};
};

/// A group's row and the stage at which it stands.
struct Standing {
  // Both members refer into the game's table, so a standing is meant for use on the spot and not
  // for keeping.
  const AchieveGroupData& group;
  const AchieveFrameData& stage;
};

/// None when the table no longer has that group or stage.
std::optional<Standing> standingOf(int groupId, const AchieveItem& item) {
  const AchieveGroupData* group = GameData.mAchievementData.find(groupId);
  // The range is checked before the cast to an unsigned index. A step equal to the number of
  // stages also gives none, so a group past its last stage takes no more reports.
  if (!group || item.m_step < 0 || item.m_step >= std::ssize(group->m_frameList)) {
    return std::nullopt;
  }
  return Standing{*group, group->m_frameList[static_cast<std::size_t>(item.m_step)]};
}

template <class Test>
bool anyStanding(const AchieveProgress& progress, Test passes) {
  return std::ranges::any_of(progress, [&](const auto& entry) {
    // Entries without a valid stage are passed over, so the test can use the stage without
    // checking.
    const std::optional<Standing> standing = standingOf(entry.first, entry.second);
    return standing && passes(*standing, entry.second);
  });
}

AchieveProgress& progressOf(Profile& profile, Camp camp) {
  return camp == Camp::Camp_Allies ? profile.m_achieveDataAllines : profile.m_achieveDataAxis;
}

/// Extra levels have high ids but open early, so they say nothing about how far the player is.
bool isExtraLevel(int levelId, Camp camp) {
  // An id that the table does not know counts as a main level.
  const LevelData* level = GameData.levelsOf(camp).find(levelId);
  return level && !GlobalState::isMainLevel(*level, camp);
}

/// Some general of the camp scores at least `target`, where one with a skill in every slot after
/// the first scores 1 and any other 0.
bool hasGeneralScoring(const Profile& profile, Camp camp, int target) {
  return std::ranges::any_of(profile.m_Generals, [camp, target](const auto& entry) {
    const GeneralData* record = entry.second.record();
    if (!record || record->m_camp != toInt(camp)) return false;
    // The value -1 marks an empty skill slot, and the first slot is ignored. A target of 0 is met
    // by any general of the camp, 1 needs a fully trained one, and 2 or more cannot be met.
    const std::array<int, kSkillSlots> skills = entry.second.getSkillIndex();
    const bool isFullyTrained = std::find(skills.begin() + 1, skills.end(), -1) == skills.end();
    return target <= (isFullyTrained ? 1 : 0);
  });
}

/// Whether the event that a combination's stage waits for has now happened often enough.
bool advanceCombination(const Profile& profile, const AchieveFrameData& stage, int& value) {
  // The report carries no event kind, so the case is chosen by what the stage waits for. Loading
  // needs some unit type with at least 6 loads, then is marked done like a supply. The counting
  // cases raise the value even when the target is still ahead: with a target of 3, a value of 2
  // becomes 3 and completes the stage.
  const auto isOften = [](const auto& loads) { return loads.second > kFewLoads; };
  switch (stage.m_childType) {
    case TYPE_CAR_LOAD_PIECE:
      if (!std::ranges::any_of(profile.m_specialAchieve, isOften)) return false;
      [[fallthrough]];
    case TYPE_CAR_TO_SUPPLY:
      value = 1;
      return true;
    case TYPE_LOWER_MORALE_BY_PIECE:
    case TYPE_BUILD_AIR_SOLDIER:
      return ++value >= stage.m_targetNum;
    default:
      return false;
  }
}

/// Applies the report to a group. Answers the stage to announce, if one has been reached.
std::optional<int> advance(const Profile& profile, const Standing& standing, const Report& report,
                           AchieveItem& item) {
  const AchieveFrameData& stage = standing.stage;
  const Deed& deed = report.deed;
  // The value is stored before the target is checked, so partial progress is kept. With a target
  // of 10, a value of 7 is recorded and nothing is announced.
  const auto countTo = [&](int value) -> std::optional<int> {
    item.m_curVal = value;
    if (value < stage.m_targetNum) return std::nullopt;
    return AchieveUtils::getToastShowStep(standing.group.m_frameList, value);
  };
  // Stores the flag 1, not the measure, which serves only to pick the stage to announce. The
  // target in targetOf is 1 to match.
  const auto doneIf = [&](bool done, int measure) -> std::optional<int> {
    if (!done) return std::nullopt;
    item.m_curVal = 1;
    return AchieveUtils::getToastShowStep(standing.group.m_frameList, measure);
  };

  switch (standing.group.m_groupType) {
    case TYPE_PASSLEVEL_FIRST:
      // Level ids start at 0, so level 4 counts as five levels. When no level was passed the id is
      // -1, which makes the measure 0.
      return doneIf(report.level + 1 >= stage.m_targetNum && stage.m_levelType == deed.difficulty &&
                        !isExtraLevel(report.level, report.camp),
                    report.level + 1);
    case TYPE_KILL_ENEMY:
      // Kills and builds add to the value, so reporting one twice counts it twice.
      return deed.isKillFor(stage) ? countTo(item.m_curVal + deed.amount) : std::nullopt;
    case TYPE_BUILD_BY_BUILDING_OR_SOLDIER:
      return deed.isBuildFor(stage) ? countTo(item.m_curVal + deed.amount) : std::nullopt;
    case TYPE_UNLOCK_SOLDIER_TECH:
    case TYPE_UNLOCK_TANK_TECH:
    case TYPE_UNLOCK_GUN_TECH:
    case TYPE_UNLOCK_PLANE_TECH:
    case TYPE_UNLOCK_BUILD_TECH:
    case TYPE_COLLECT_STARS:
      // The amount replaces the value, which lets a recount run repeatedly without inflating it.
      return countTo(deed.amount);
    case TYPE_COMPLETE_DAILY_TASK:
      return countTo(item.m_curVal + 1);
    case TYPE_HAVE_MORE_TROOP:
      return doneIf(std::ssize(profile.m_troopDatas) >= stage.m_targetNum, 1);
    case TYPE_BETTER_GENERAL:
      return doneIf(hasGeneralScoring(profile, report.camp, stage.m_targetNum), 1);
    case TYPE_COMBINATION:
      if (!advanceCombination(profile, stage, item.m_curVal)) return std::nullopt;
      return item.m_step;
    default:
      return std::nullopt;
  }
}

/// Queues the toast of a reached stage, once. While catching up, the stages before it get theirs.
void announce(const Standing& standing, std::size_t reached, AchieveItem& item) {
  const std::vector<AchieveFrameData>& stages = standing.group.m_frameList;
  // Progress may have fewer flags than the table has stages; the added ones start as not yet
  // announced.
  if (item.m_canShowList.size() < stages.size()) item.m_canShowList.resize(stages.size(), true);
  if (!item.m_canShowList[reached]) return;

  // The flags are cleared even when no sink is set, so a toast dropped here does not appear later.
  // During the catch-up, reaching stage 2 queues stages 0, 1 and 2.
  for (std::size_t step = AchieveUtils::isFirst ? 0 : reached; step <= reached; ++step) {
    item.m_canShowList[step] = false;
    if (!AchieveUtils::toastSink) continue;
    AchieveUtils::toastSink({item.m_curVal, standing.stage.m_targetNum, stages[step].m_des,
                             standing.group.m_groupType});
  }
}

void recountTechs(Profile& profile, int category) {
  if (category < 0 || category >= AchieveUtils::kTechCategories) return;
  const auto place = static_cast<std::size_t>(category);
  const auto isInCategory = [place](int id) {
    // Each category runs up to the start of the next: category 1 covers ids 22 to 44.
    return id >= kCategoryStart[place] && id < kCategoryStart[place + 1];
  };
  // This needs the five tech types to have consecutive values in the order of the categories.
  const auto type = static_cast<AchievementType>(toInt(TYPE_UNLOCK_SOLDIER_TECH) + category);
  for (const Camp camp : kBothCamps) {
    const auto owned = std::ranges::count_if(profile.getUnLockTechs(camp), isInCategory);
    profile.updatDicData(progressOf(profile, camp), type, static_cast<int>(owned));
  }
}

/// The last level of the main campaign that was passed on that difficulty, or -1.
int lastPassedLevel(const std::vector<int>& openedModes, Camp camp, int difficulty) {
  // The index is the level id, and the search runs down from the highest. At difficulty 0, the
  // values {1, 1, 0} give level 1 if it is a main level. Values above the number of difficulties
  // are ignored.
  for (int id = static_cast<int>(openedModes.size()) - 1; id >= 0; --id) {
    const int passed = openedModes[static_cast<std::size_t>(id)];
    if (passed > difficulty && passed <= kDifficultyCount && !isExtraLevel(id, camp)) return id;
  }
  return -1;
}

void recountPassedLevels(Profile& profile) {
  // Each camp gets one report for each difficulty, since a stage accepts only its own. Reporting
  // the furthest level is enough, as it covers the lower targets too.
  for (const Camp camp : kBothCamps) {
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
      const int level = lastPassedLevel(profile.openedModes(camp), camp, difficulty);
      profile.updatDicData(progressOf(profile, camp), TYPE_PASSLEVEL_FIRST, 1, difficulty, -1, -1,
                           level);
    }
  }
}

}  // namespace

void Profile::initAchievementData() {
  m_achieveDataBoth.clear();
  m_achieveDataAxis.clear();
  m_achieveDataAllines.clear();
  for (const auto& [id, group] : GameData.mAchievementData) {
    // A group without stages has nothing to stand at. Each other group goes into the map of its
    // camp type, with no stage announced yet.
    if (group.m_frameList.empty()) continue;
    const AchieveItem fresh{.m_groupId = id,
                            .m_canShowList = std::vector<bool>(group.m_frameList.size(), true)};
    if (group.m_campType == AchieveCampType::TYPE_ALL) m_achieveDataBoth.add(id, fresh);
    if (group.m_campType == AchieveCampType::TYPE_AXIS) m_achieveDataAxis.add(id, fresh);
    if (group.m_campType == AchieveCampType::TYPE_ALLINES) m_achieveDataAllines.add(id, fresh);
  }
}

AchieveProgress& Profile::GetCampAchieveData() {
  return progressOf(*this, Global.m_curSelectedCamp);
}

void Profile::refreshAchievementData(AchievementType type, int num, int levelType, int excuteMber,
                                     int tarMber, int level) {
  // The shared groups and those of the selected camp hear of the event; the other camp's do not.
  updatDicData(m_achieveDataBoth, type, num, levelType, excuteMber, tarMber, level);
  updatDicData(GetCampAchieveData(), type, num, levelType, excuteMber, tarMber, level);
}

void Profile::updatDicData(AchieveProgress& curDic, AchievementType type, int num, int levelType,
                           int excuteMber, int tarMber, int level) {
  // The camp is recognised by the address of the map, so callers must pass the profile's own map
  // and not a copy. This lets a recount address either camp whichever is selected. For the shared
  // map the selected camp is used.
  const Report report{
      .deed = {.amount = num, .difficulty = levelType, .actor = excuteMber, .target = tarMber},
      .level = level,
      .camp = &curDic == &m_achieveDataAxis      ? Camp::Camp_Axis
              : &curDic == &m_achieveDataAllines ? Camp::Camp_Allies
                                                 : Global.m_curSelectedCamp};
  for (auto& [groupId, item] : curDic) {
    const std::optional<Standing> standing = standingOf(groupId, item);
    // A group whose stage has been reached goes on taking reports; its flag in announce prevents a
    // second toast.
    if (!standing || standing->group.m_groupType != type) continue;
    if (const std::optional<int> reached = advance(*this, *standing, report, item)) {
      announce(*standing, static_cast<std::size_t>(*reached), item);
    }
  }
}

void AchieveUtils::initData(Profile& profile) {
  // The flag must be set before the recounts, because announce reads it to add the earlier stages.
  // It stays set afterwards, until the toast widget clears it.
  isFirst = true;
  for (int category = 0; category < kTechCategories; ++category) recountTechs(profile, category);
  for (const AchievementType type : {TYPE_HAVE_MORE_TROOP, TYPE_BETTER_GENERAL}) {
    for (const Camp camp : kBothCamps) profile.updatDicData(progressOf(profile, camp), type);
  }
  recountPassedLevels(profile);
  isFirstFinish = true;
}

void AchieveUtils::refreshPlayerTechData(int selectType) {
  recountTechs(PlayerData, selectType);
}

void AchieveUtils::refreshPlayerPassLevelData() {
  recountPassedLevels(PlayerData);
}

bool AchieveUtils::needSaveSpecial(AchievementType curType) {
  // Only the shared progress is searched, and only the stage at which a group now stands counts,
  // not its later ones.
  return anyStanding(PlayerData.m_achieveDataBoth, [&](const Standing& now, const AchieveItem&) {
    return now.group.m_groupType == TYPE_COMBINATION && now.stage.m_childType == curType;
  });
}

const AchieveFrameData* AchieveUtils::stageOf(const AchieveItem& item) {
  const std::optional<Standing> standing = standingOf(item.m_groupId, item);
  return standing ? &standing->stage : nullptr;
}

int AchieveUtils::targetOf(AchievementType type, const AchieveFrameData& stage) {
  // One-value groups store just 0 or 1, so comparing them with a target such as level 10 would
  // never succeed.
  return isOneValueAchievement(type) ? 1 : stage.m_targetNum;
}

bool AchieveUtils::isClaimable(const AchieveItem& item) {
  const std::optional<Standing> now = standingOf(item.m_groupId, item);
  // An entry without a valid stage is not claimable.
  return now && item.m_curVal >= targetOf(now->group.m_groupType, now->stage);
}

bool AchieveUtils::showMissionSelectRedDot() {
  const auto waits = [](const auto& entry) { return isClaimable(entry.second); };
  return std::ranges::any_of(PlayerData.m_achieveDataBoth, waits) ||
         std::ranges::any_of(PlayerData.GetCampAchieveData(), waits);
}

bool AchieveUtils::isOneValueAchievement(AchievementType type) {
  return type == TYPE_PASSLEVEL_FIRST || type == TYPE_HAVE_MORE_TROOP ||
         type == TYPE_BETTER_GENERAL;
}

int AchieveUtils::getToastShowStep(const std::vector<AchieveFrameData>& stages, int curVal) {
  // The targets must be in ascending order, as the search stops at the first one above the value.
  // With targets 5, 10 and 20, a value of 12 stops at index 2 and gives 1, and 25 gives 2. A value
  // of 3 would give -1, which is raised to 0.
  const auto beyond = std::ranges::find_if(
      stages, [curVal](const AchieveFrameData& stage) { return stage.m_targetNum > curVal; });
  return std::max(static_cast<int>(beyond - stages.begin()) - 1, 0);
}

void AchieveUtils::reset() {
  toastSink = nullptr;
  isFirst = isFirstFinish = false;
}

}  // namespace cvn
